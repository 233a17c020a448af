#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/crushing_game/LevelRun.h"

namespace Testing {

/// A line of play: which blocks are tapped, and when.
struct Play {
    struct TimedTap {
        std::string Block;
        float Time = 0;  ///< Seconds from the level's start.
    };

    std::vector<TimedTap> Taps;

    /// The entry `kind` of Plays/Level<number>.yaml, which maps block names to times; none when it has no such entry.
    static std::optional<Play> Stored(int number, std::string_view kind);

    /// Plays a level that has just started until it is decided or has long been left alone. A tap that cannot be made
    /// is an Engine::Error, unless the level is over by then.
    LevelRun::Outcomes PlayOut(LevelRun& run) const;
};

}  // namespace Testing
