#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "ball_game/Components.h"
#include "ball_game/Game/ZepGame.h"
#include "engine/Rendering/Camera.h"
#include "engine/Widgets/RectTransform.h"
#include "framework/Components.h"
#include "framework/Panel/PanelCanvas.h"
#include "tests/Support/Stage.h"

namespace Testing {

/// The first thing found wrong with the game's grid, items or ball; empty when all is sound.
inline std::string FindFlaw(const Zep::ZepGame& game) {
    std::ptrdiff_t owned = 0;
    for (const auto& item : game.Items()) {
        if (!item || item->GetObject().IsDoomed()) return "a deleted item is listed";
        const std::string& name = item->GetObject().Name();
        if (!std::isfinite(item->FallingY) || item->FallingY < 0) return name + " is drawn below its cells";
        for (int y = item->GridPos.y; y < item->Top(); ++y) {
            for (int x = item->GridPos.x; x < item->Right(); ++x, ++owned) {
                if (game.GetItemAt(x, y) != item) return fmt::format("{} does not own its cell {}, {}", name, x, y);
            }
        }
    }
    if (std::ranges::count_if(game.GridItems(), &Engine::Handle<Zep::ZepItem>::Get) != owned) {
        return "a cell points at an item that does not cover it";
    }

    const Zep::ZepPlayer* ball = game.Player();
    if (!ball) return game.Level() ? "the level has no ball" : "";
    if (!Engine::IsFinite(ball->GridPos) || !std::isfinite(ball->GridSpeedY)) return "the ball is not finite";
    const int leftColumn = Engine::TruncateToInt(ball->GridPos.x - ball->Radius);
    const int rightColumn = Engine::TruncateToInt(ball->GridPos.x + ball->Radius);
    if (leftColumn + 1 <= game.GridInPlayX0() || rightColumn >= game.GridInPlayX0() + game.GridInPlayWidth()) {
        return "the ball is in a side border, at " + Engine::ToString(ball->GridPos);
    }
    return "";
}

/// How far the ball reaches into the item that it overlaps most, in cells; 0 when it overlaps none.
inline float BallDepthInItems(const Zep::ZepGame& game) {
    const Zep::ZepPlayer& ball = *game.Player();
    float depth = 0;
    for (int y = Engine::FloorToInt(ball.GridPos.y - ball.Radius); y < ball.GridPos.y + ball.Radius; ++y) {
        for (int x = Engine::FloorToInt(ball.GridPos.x - ball.Radius); x < ball.GridPos.x + ball.Radius; ++x) {
            if (!game.GetItemAt(x, y)) continue;
            const Engine::Vec2 nearest = glm::clamp(ball.GridPos, Engine::Vec2(x, y), Engine::Vec2(x + 1, y + 1));
            depth = std::max(depth, ball.Radius - glm::distance(nearest, ball.GridPos));
        }
    }
    return depth;
}

/// Starts the shipped scene on a Stage("ball_game"), and works it through the pointer alone, as a player does.
/// Whatever cannot be done throws.
class BallGameDriver {
public:
    static constexpr int LevelCount = 10;

    explicit BallGameDriver(Stage& stage) : mStage(stage) {}

    /// Returns once the level selector is open. Set the screen and the seed before.
    void Start() {
        Corvand::RegisterComponents(mStage.Scene().Components());
        Zep::RegisterComponents(mStage.Scene().Components());
        mStage.Scene().Load("Main");
        WaitForPage("LevelSelector");
    }

    Zep::ZepGame& Game() { return mStage.ComponentAt<Zep::ZepGame>("Game"); }
    Corvand::Panel::PanelCanvas& Canvas() { return mStage.ComponentAt<Corvand::Panel::PanelCanvas>("Interface"); }

    /// "LevelSelector", or "Level1" and so on; empty while pages change.
    std::string PageName() { return Canvas().ActivePage() ? Canvas().ActivePage()->GetObject().Name() : ""; }

    void WaitForPage(const std::string& name) {
        if (!mStage.RunUntil([&] { return PageName() == name; })) throw Engine::Error(name + " did not open");
    }

    /// On the open page: "Level3" and "Play" on the selector, "Menu" and "Refresh" on a level.
    Engine::SceneObject& Widget(const std::string& name) {
        const auto* page = Canvas().ActivePage();
        Engine::SceneObject* widget = page ? page->GetObject().FindDescendant(name) : nullptr;
        if (!widget) throw Engine::Error("No open page has a widget named " + name);
        return *widget;
    }

    /// In screen pixels.
    Engine::Rect RectOf(const std::string& widgetName) {
        const auto corners = Widget(widgetName).GetComponent<Engine::RectTransform>()->WorldCorners();
        return Engine::Rect::FromMinMax(PixelOf(corners[0]), PixelOf(corners[2]));
    }
    /// Of a place in the level, which is given in cells.
    Engine::Vec2 PixelOfPlace(const Engine::Vec2& place) { return PixelOf(Game().ItemsT->PointToWorld({place, 0})); }

    void Click(const std::string& widgetName) {
        LetGo();
        mStage.Tap(RectOf(widgetName).Center());
    }

    /// From the selector; levels count from 1.
    void OpenLevel(int number) {
        const std::string name = fmt::format("Level{}", number);
        mStage.RunFor(0.5f);  // The tiles are still popping up.
        Click(name);
        Click("Play");
        WaitForPage(name);
    }

    void LeaveLevel() {
        Click("Menu");
        WaitForPage("LevelSelector");
    }

    /// Holds the pointer where it sends the ball to `x`, in cells, from the next frame on.
    void SteerTo(float x) {
        const float middle = Game().GridWidth() / 2.0f;
        const Engine::Vec2 pixel{PixelOfPlace({middle + (x - middle) / 1.4f, 0}).x, mStage.Device().ScreenHeight() / 2};
        if (mStage.Device().Input().Button(0).IsHeld) {
            mStage.Device().Input().MovePointer(pixel);
        } else {
            mStage.Device().Input().Press(pixel);
        }
    }

    void LetGo() {
        if (!mStage.Device().Input().Button(0).IsHeld) return;
        mStage.Device().Input().Release();
        mStage.Step();
    }

    /// One frame of a simple player, who aims for the middle of the widest open stretch of the ball's colour.
    void StepBot() {
        if (const std::optional<float> x = BestLanding()) SteerTo(AroundLedges(*x));
        mStage.Step();
    }

    std::ptrdiff_t BaseCount() {
        return std::ranges::count(Game().Items(), Zep::ZepItem::Types::Base, [](auto item) { return item->Type; });
    }

    /// Where the main camera shows a world point.
    static Engine::Vec2 PixelOf(const Engine::Vec3& world) { return Engine::Camera::Main()->WorldToScreenPoint(world); }

private:
    std::optional<float> BestLanding() {
        const Zep::ZepGame& game = Game();
        std::optional<float> best;
        std::pair<int, int> bestScore;
        for (const Zep::ZepItem* item : game.GetTopItems(3, true)) {
            if (item->ColourIndex != game.Player()->ColourIndex) continue;
            for (int x = item->GridPos.x, width = 0; x < item->Right(); ++x) {
                width = game.GetTopItem(x, 1) == item ? width + 1 : 0;
                const std::pair score{std::min(width, 3), item->Top()};
                if (score <= bestScore) continue;
                bestScore = score;
                // A sliver is best met from its open side.
                const bool isOpenOnLeft = x - width + 1 == item->GridPos.x;
                best = x + 1 - width / 2.0f + (width > 1 ? 0 : isOpenOnLeft ? -0.4f : 0.4f);
            }
        }
        return best;
    }

    /// As near to `goal` as the ball can go with open sky above it; from under a ledge, the nearest way out.
    float AroundLedges(float goal) {
        const Zep::ZepGame& game = Game();
        const Engine::Vec2 ball = game.Player()->GridPos;
        // The ball needs the two columns that meet at x.
        const auto isOpen = [&](int x) {
            const Zep::ZepItem* top = game.GetTopItem(x - 1, 2);
            return x >= 2 && x <= game.GridWidth() && (!top || top->GridPos.y < ball.y);
        };

        int x = Engine::RoundToInt(ball.x);
        if (!isOpen(x)) {
            for (int distance = 1; distance < game.GridWidth(); ++distance) {
                if (isOpen(x - distance)) return x - distance;
                if (isOpen(x + distance)) return x + distance;
            }
        }
        for (const int step = goal > x ? 1 : -1; std::abs(goal - x) > 1; x += step) {
            if (!isOpen(x + step)) return x;
        }
        return goal;
    }

    Stage& mStage;
};

}  // namespace Testing
