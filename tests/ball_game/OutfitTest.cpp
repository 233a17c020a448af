/*
 * Checks the visuals that an outfit gives to the items and the ball: their tint, size and place,
 * and when they are built anew. The fixture sets up a scene with two templates, one with a sliced
 * sprite and one with a plain one, and hands its outfit to the game. Each test then loads a map
 * and looks at the visuals through the items that hold them.
 */
#include "ball_game/Game/ZepOutfit_PlaceHolder.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "framework/Visuals/Sprites/AnySprite.h"
#include "tests/ball_game/RulesTest.h"

namespace Zep {
namespace {

using Engine::Color;
using Engine::Vec2;
using Engine::Vec3;

class OutfitTest : public RulesTest {
protected:
    // The order matters: the scene text names component types and templates, so both must be known
    // before it is loaded.
    OutfitTest() {
        Corvand::RegisterComponents(Scene().Components());
        RegisterComponents(Scene().Components());
        Scene().Assets().AddFile("Look.yaml", R"(
Sliced: { position: [1, 2], ZepOutfitItem: {}, PureSprite: {}, SpriteRenderer: { DrawMode: Sliced }, BoxCollider2D: {} }
Plain: { scale: 2, ZepOutfitItem: {}, PureSprite: {}, SpriteRenderer: {} }
)");
        LoadText(R"(
children:
  - { name: Globals, tag: Globals, Globals: {}, children: [{ PlatformGlobals: {} }] }
  - { tag: MainCamera, Camera: {}, PureCamera: {} }
  - name: Outfit
    ZepOutfit_PlaceHolder:
      { BaseSource: "template:Look/Sliced", PlayerSource: "template:Look/Plain", BaseColours: [[0, 1, 0]], PlayerRadius: 0.6,
        Offset: [10, 20], Scale: 3 }
)");
        game.Outfit = outfit = &ComponentAt<ZepOutfit_PlaceHolder>("Outfit");
    }

    // Only for a cell with an item that has a visual, as both pointers are followed unchecked.
    ZepOutfitItem& VisualAt(int x, int y) { return *game.GetItemAt(x, y)->Outfit; }

    ZepOutfit_PlaceHolder* outfit = nullptr;
};

TEST_F(OutfitTest, TintsSizesAndPlacesTheVisuals) {
    Load({"112BX"});
    EXPECT_EQ(VisualAt(0, 0).Sprite->Color(), (Color{0, 1, 0, 1}));
    // BaseColours has a single entry, so the second colour has none and stays white.
    EXPECT_EQ(VisualAt(2, 0).Sprite->Color(), Color::White());
    EXPECT_EQ(VisualAt(3, 0).Sprite->Color(), (Color{0, 0, 0, 1}));
    EXPECT_EQ(VisualAt(4, 0).Sprite->Color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(VisualAt(0, 0).Sprite->SpriteRenderer()->Size(), Vec2(2, 1));
    EXPECT_EQ(VisualAt(0, 0).GetObject().GetComponent<Engine::BoxCollider2D>()->Size, Vec2(2, 1));
    // The sum of the item's middle (1, 0.5), the template's own position (1, 2) and the Offset
    // (10, 20); Scale does not enter into it.
    EXPECT_EQ(VisualAt(0, 0).GetTransform().Position(), Vec3(12, 22.5f, 0));
    EXPECT_EQ(game.Player()->Radius, 0.6f);

    outfit->BaseSource = outfit->PlayerSource;
    game.ResetLevel();
    // Width 2 times the template's scale 2 times the outfit's 3 is 12, and half of that for the
    // height of 1.
    EXPECT_EQ(VisualAt(0, 0).GetTransform().LocalScale(), Vec3(12, 6, 0)) << "a plain sprite is scaled instead";

    outfit->BaseSource = outfit->PlayerSource = nullptr;
    game.ResetLevel();
    EXPECT_FALSE(game.GetItemAt(0, 0)->Outfit);
}

TEST_F(OutfitTest, RebuildsOnlyWhatHasMovedAndDrawsItOnItsWayDown) {
    Load({"3-", "21"});
    const Engine::Handle<ZepOutfitItem> still = &VisualAt(1, 0);
    const Engine::Handle<ZepOutfitItem> falling = &VisualAt(0, 1);
    Delete(0, 0);
    Step();
    EXPECT_EQ(&VisualAt(1, 0), still.Get());
    // A handle turns null once its object is destroyed, so this shows that the visual was replaced
    // and not moved.
    EXPECT_FALSE(falling);
    // The item's middle at 0.5 and the one cell that it has yet to fall, less the little it covers
    // in one step.
    EXPECT_NEAR(game.GetItemAt(0, 0)->GetTransform().LocalPosition().y, 1.5f, 0.02);
}

}  // namespace
}  // namespace Zep
