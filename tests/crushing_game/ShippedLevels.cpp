/*
 * Finds the level names by parsing the world file directly and taking them from the first child
 * with a TavGame. The parsed list is then kept for the whole process.
 */
#include "tests/crushing_game/ShippedLevels.h"

#include <fstream>
#include <sstream>

#include "crushing_game/Game/TavGame.h"
#include "engine/Scene/AssetStore.h"
#include "engine/Scene/DataNode.h"

namespace Testing {

namespace {

constexpr const char* WorldFile = "Templates/World.yaml";

std::vector<std::string> ReadLevelNames() {
    std::ifstream file(Engine::StandardAssetFolders("crushing_game").front() / WorldFile);
    std::ostringstream text;
    text << file.rdbuf();
    // A file that did not open leaves its stream failed, so this one check after the copy covers
    // that too.
    if (!file) throw Engine::Error(std::string("Cannot read the crushing game's ") + WorldFile);

    const Engine::DataNode world = Engine::DataNode::Parse(text.str(), WorldFile);
    for (const Engine::DataNode& child : world.Get("children").AsList()) {
        if (const Engine::DataNode* game = child.Find("TavGame"))
            return Tav::TavGame::SplitLevelNames(game->Get("LevelNames").AsText());
    }
    world.Fail("no object has a TavGame");
}

}  // namespace

const std::vector<std::string>& ShippedLevelNames() {
    // Read on the first call only. If the read throws, the static stays uninitialised and the next
    // call tries again.
    static const std::vector<std::string> names = ReadLevelNames();
    return names;
}

int ShippedLevelCount() {
    return static_cast<int>(ShippedLevelNames().size());
}

}  // namespace Testing
