#include "ball_game/Game/ZepShaft.h"

#include "ball_game/Game/ZepGame.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Scene.h"

namespace Zep {
namespace {

/// Cells by which the scenery goes on above and below the grid, so that its ends stay off even a very tall screen.
constexpr float Overshoot = 40;

void Cover(Engine::SpriteRenderer& sprite, const Engine::Vec2& min, const Engine::Vec2& max) {
    sprite.GetTransform().SetLocalPosition({(min + max) / 2.0f, 0});
    sprite.SetSize(max - min);
}

}  // namespace

void ZepShaft::Describe(Engine::Fields<ZepShaft>& fields) {
    fields.Add("Game", &ZepShaft::Game);
    fields.Add("Back", &ZepShaft::Back);
    fields.Add("LeftWall", &ZepShaft::LeftWall);
    fields.Add("RightWall", &ZepShaft::RightWall);
    fields.Add("Ground", &ZepShaft::Ground);
}

void ZepShaft::OnAfterUpdate() {
    const bool hasLevel = Game->Level() != nullptr;
    for (const auto& sprite : {Back, LeftWall, RightWall, Ground}) sprite->SetEnabled(hasLevel);
    if (!hasLevel) return;

    // Only cells that lie wholly outside the window stop the ball.
    const float left = std::floor(Game->GridInPlayX0());
    const float right = std::ceil(Game->GridInPlayX0() + Game->GridInPlayWidth());
    const float ground = std::max(std::floor(Game->GridInPlayLowestY0), -Overshoot);
    const float top = Game->GridHeight() + Overshoot;

    Cover(*Back, {left, ground}, {right, top});
    Cover(*LeftWall, {left - LeftWall->Size().x, -Overshoot}, {left, top});
    Cover(*RightWall, {right, -Overshoot}, {right + RightWall->Size().x, top});
    Cover(*Ground, {left, -Overshoot}, {right, ground});
}

}  // namespace Zep
