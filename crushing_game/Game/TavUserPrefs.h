#pragma once

#include <string>

#include "framework/Common/UserPrefs.h"

namespace Tav {

/// The player's place in the game. Setting does not save; see Globals::SavePrefs.
class TavUserPrefs : public Corvand::Common::UserPrefs {
public:
    /// Which pass through the levels this is, from 1.
    int NextLoop() const { return GetInt("NextLoop", 1); }
    void SetNextLoop(int loop) { SetInt("NextLoop", loop); }

    /// The level page to open at the next start; empty when none is stored.
    std::string NextLevelName() const { return GetString("NextLevelName"); }
    void SetNextLevelName(std::string_view name) { SetString("NextLevelName", name); }
};

}  // namespace Tav
