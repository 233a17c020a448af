#pragma once

#include "engine/Scene/Component.h"

namespace Engine {
class SpriteRenderer;
}

namespace Zep {

class ZepGame;

/// The scenery around a level: it lays its sprites along the borders that stop the ball, and hides them while there is
/// no level. Its object lies below the game's ItemsT, and its sprites are sliced or tiled.
class ZepShaft : public Engine::Component {
public:
    Engine::Handle<ZepGame> Game;
    Engine::Handle<Engine::SpriteRenderer> Back;
    Engine::Handle<Engine::SpriteRenderer> LeftWall;  ///< The walls keep the width that the scene gives them.
    Engine::Handle<Engine::SpriteRenderer> RightWall;
    Engine::Handle<Engine::SpriteRenderer> Ground;  ///< Its top is the lowest floor; see ZepGame::GridInPlayLowestY0.

    static void Describe(Engine::Fields<ZepShaft>& fields);

protected:
    void OnAfterUpdate() override;
};

}  // namespace Zep
