#pragma once

#include <fmt/ranges.h>

#include "ball_game/Game/ZepGame.h"
#include "tests/Support/SceneTest.h"
#include "tests/ball_game/BallGameDriver.h"

namespace Zep {

/// A game with the default settings and no outfit, which its tests step by hand.
class RulesTest : public Testing::SceneTest {
protected:
    RulesTest() {
        game.ItemsT = &Scene().CreateObject("Items").GetTransform();
        game.LoadComponent();
        level.ColourNumber = 9;
    }

    void LoadMapText(std::string_view text) {
        level.Map = std::make_shared<Engine::ByteAsset>(std::vector<std::uint8_t>(text.begin(), text.end()));
        game.LoadLevel(&level);
    }

    /// Rows from the top down, a character to a cell.
    void Load(const std::vector<std::string>& rows) {
        std::string text = "header" + std::string(rows.front().size() - 1, ',');
        for (const std::string& row : rows) text += fmt::format("\n{}", fmt::join(row, ","));
        LoadMapText(text);
    }

    /// "1-0x0 2x1@0,0": the name, the size and the present place.
    static std::string Describe(const ZepItem& item) {
        return fmt::format("{} {}x{}@{},{}", item.GetObject().Name(), item.GridSize.x, item.GridSize.y, item.GridPos.x,
                           item.GridPos.y);
    }

    std::vector<std::string> Items() const {
        std::vector<std::string> items;
        for (const auto& item : game.Items()) items.push_back(Describe(*item));
        return items;
    }

    void Delete(int x, int y) { game.ItemDelete(game.GetItemAt(x, y), true); }

    ZepGame& game = Create<ZepGame>("Game");
    ZepLevel& level = Create<ZepLevel>("Level");
};

}  // namespace Zep
