#pragma once

#include <string_view>

namespace Engine {
class Animator;
}

namespace Corvand::Common::Toolkit {

/// The animator is in that state (in any, for an empty name), which loops or has not yet played through.
bool IsAnimatorPlaying(const Engine::Animator* animator, std::string_view stateName = {});

}  // namespace Corvand::Common::Toolkit
