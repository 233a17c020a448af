/*
 * Loads a stored line of play by level number and kind, and plays it out against a LevelRun by
 * running the clock to each tap in stored order.
 */
#include "tests/crushing_game/Levels/Play.h"

#include <fmt/format.h>

namespace Testing {

std::optional<Play> Play::Stored(int number, std::string_view kind) {
    Engine::AssetStore files(Engine::Scene::Current(), Engine::StandardAssetFolders("tests"));
    const Engine::DataNode* taps = files.FindData(fmt::format("crushing_game/Levels/Plays/Level{}/{}", number, kind));
    if (!taps) return std::nullopt;

    Play play;
    for (const Engine::DataNode& tap : taps->AsMap()) play.Taps.push_back({tap.Key(), tap.AsFloat()});
    return play;
}

LevelRun::Outcomes Play::PlayOut(LevelRun& run) const {
    constexpr float SecondsToSettle = 15;

    for (const auto& [name, time] : Taps) {
        run.RunTo(time);
        // Asked after the clock moves but before the block is looked up, so a level decided early
        // ends the play instead of throwing over a block that is gone.
        if (run.Outcome() != LevelRun::Outcomes::Undecided) break;

        const Tav::TavCrushItem* block = run.FindBlock(name);
        if (!block || !run.Tap(*block)) throw Engine::Error(fmt::format("{} cannot be tapped at {} s", name, time));
        run.Step();
    }
    // The last balls may still be in the air here. A level undecided even after this wait is
    // returned as such.
    run.RunFor(SecondsToSettle);
    return run.Outcome();
}

}  // namespace Testing
