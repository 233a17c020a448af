#pragma once

namespace Tav {

/// The place for settings that all of the game's pages share. There are none so far.
class TavUISettings {};

}  // namespace Tav
