#include "engine/Rendering/SpriteRenderer.h"
#include "framework/Visuals/Sprites/PureSprite.h"
#include "tests/Support/AllocationCounter.h"
#include "tests/Support/Drawing.h"
#include "tests/framework/Visuals/CameraSceneTest.h"

namespace Corvand::Visuals {
namespace {

using namespace Testing;

class AnySpriteTest : public CameraSceneTest {
protected:
    AnySprite& At(std::string_view path) { return ComponentAt<AnySprite>(path); }
    Engine::Vec4 Paint(std::string_view path) { return ComponentAt<Engine::SpriteRenderer>(path).Color.ToVec4(); }
};

const std::string Family = R"(
  - name: Top
    PureSprite: { TransparencyFirst: 0.5, Color: [1, 1, 1, 0.5] }
    children:
      - name: Child
        SpriteRenderer: { Color: [1, 0, 0, 0.8] }
        PureSprite: {}
        children: [{ name: Leaf, SpriteRenderer: {}, PureSprite: { IsActiveByTransparency: true } }]
      - name: Gap
        children: [{ name: Cut, PureSprite: { TransparencyFirst: 0.5, TransparencyExp: 1, Color: [1, 1, 1, 0] } }]
)";

TEST_F(AnySpriteTest, TransparencyAndAlphaMultiplyDownTheTreeWhoeverLoadsFirst) {
    Build(Family);
    EXPECT_FLOAT_EQ(At("Top/Child/Leaf").Transparency(), 0.2f);
    Step();
    EXPECT_THAT(Paint("Top/Child"), IsNear(1, 0, 0, 0.2f));
    EXPECT_THAT(Paint("Top/Child/Leaf"), IsNear(1, 1, 1, 0.2f));
    EXPECT_FLOAT_EQ(At("Top/Gap/Cut").Transparency(), 0.25f) << "a tree of its own, squared";
    EXPECT_EQ(At("Top/Gap/Cut").Color().A, 1);

    At("Top/Child").SetTransparency(0.2f);
    EXPECT_FLOAT_EQ(At("Top/Child").LocalTransparency(), 0.8f);
    At("Top").SetColor(Engine::Color::White());
    EXPECT_THAT(Paint("Top/Child/Leaf"), IsNear(1, 1, 1, 0.32f));

    const AllocationCounter allocations;
    At("Top").SetLocalTransparency(1.7f);
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(At("Top").LocalTransparency(), 1);
}

TEST_F(AnySpriteTest, FadingOutSwitchesOffAndFadingInBackOn) {
    Start(Family);
    At("Top").SetLocalTransparency(-3);
    EXPECT_FALSE(ObjectAt("Top/Child/Leaf").IsActiveSelf());
    At("Top/Child").SetTransparency(0.3f);
    EXPECT_EQ(At("Top/Child").LocalTransparency(), 0.3f);
    At("Top").SetLocalTransparency(1);
    EXPECT_TRUE(ObjectAt("Top/Child/Leaf").IsActiveSelf());
}

TEST_F(AnySpriteTest, TheTreeFollowsChangesOfTheHierarchy) {
    Start(Family);
    AnySprite& late = ObjectAt("Top/Gap").AddComponent<PureSprite>();
    AnySprite& leaf = At("Top/Child/Leaf");
    leaf.GetTransform().SetParent(nullptr);
    At("Top").SetLocalTransparency(1);
    EXPECT_EQ(late.GetTransparencyValue(), 0.5f);
    EXPECT_EQ(At("Top/Gap/Cut").Parent(), &late);

    leaf.RefreshTransparency();
    EXPECT_EQ(leaf.Transparency(), 1);
}

TEST_F(AnySpriteTest, ASpriteThatHasNeverBeenActiveKeepsWhatItIsGiven) {
    Start("  - { name: Asleep, active: false, SpriteRenderer: {}, PureSprite: {} }");
    At("Asleep").SetLocalTransparency(0);
    Step();
    EXPECT_EQ(At("Asleep").LocalTransparency(), 0);
    EXPECT_EQ(Paint("Asleep").a, 0);
}

TEST_F(AnySpriteTest, CopiesAndReusedSpritesStartAfresh) {
    Start(
        "  - { name: Used, SpriteRenderer: {}, PureSprite: { TransparencyFirst: 0.8, Color: [0, 1, 0], BlendAlpha: 0.5 "
        "} }");
    At("Used").SetLocalTransparency(0.1f);
    Scene().Copy(ObjectAt("Used")).SetName("Copy");
    Step();
    EXPECT_THAT(Paint("Copy"), IsNear(0, 1, 0, 0.8f));
    EXPECT_EQ(At("Copy").GetShaderFloat(ShaderProps::BlendAlpha), 0.5f);

    At("Used").OnRecyclerIsReused();
    EXPECT_THAT(Paint("Used"), IsNear(0, 1, 0, 0.8f));
}

TEST_F(AnySpriteTest, BluringNeedsTheBlurCamera) {
    LoadText(R"(
children:
  - { from: Visuals/Globals }
  - { name: Camera, tag: MainCamera, Camera: { IsOrthographic: true }, FocusBlurCamera: {} }
  - { name: Sprite, PureSprite: { IsBluring: true } }
)");
    Step();
    At("Sprite").UpdateCamera();
    EXPECT_TRUE(At("Sprite").IsBluring);

    Scene().Assets().AddFile("Plain.yaml", "children: [{ from: Visuals/Camera }, { name: Sprite, PureSprite: {} }]");
    Scene().Load("Plain");
    At("Sprite").SetBluring(true);
    EXPECT_FALSE(At("Sprite").IsBluring);
}

/// Two units wide and high, about (1, 0).
const std::string Picture = "  - { from: Visuals/Badge, name: Picture, position: [1, 0] }\n";

TEST_F(AnySpriteTest, AClipKeepsTheVisiblePartInPlace) {
    Drawing drawing;
    Start(Picture);
    const Engine::Image whole = drawing.Draw();
    At("Picture").SetClipOnViewRect({0.5f, -5, 5, 5});
    EXPECT_THAT(Numbers(At("Picture").Sprite()->Rect()), IsNear(50, 0, 150, 100));

    const Engine::Image clipped = drawing.Draw();
    const Engine::Color32 kept = whole.At(112, 45);
    EXPECT_THAT(clipped.At(112, 45), IsColor(kept.R, kept.G, kept.B));
    EXPECT_THAT(clipped.At(112, 53), IsColor(45, 42, 110));

    At("Picture").SetClipOnViewRect({6, 0, 1, 1});
    EXPECT_THAT(drawing.Draw().At(112, 45), IsColor(45, 42, 110)) << "wholly outside";
    At("Picture").SetClipOnViewRect({-5, -5, 10, 10});
    EXPECT_EQ(drawing.Draw().Pixels, whole.Pixels);
}

TEST_F(AnySpriteTest, AClipCanFitAlignAndCopy) {
    Start(Picture + "  - { from: Visuals/Square, name: Other }");
    At("Other").CopySpriteClippedOnView(&At("Picture"), {0.5f, -0.5f, 1, 1}, true, 0.5f, -1);
    EXPECT_THAT(Numbers(At("Other").Sprite()->Rect()), IsNear(25, 100, 100, 100));
    EXPECT_EQ(At("Other").SpriteTexture(), At("Picture").SpriteTexture());

    At("Picture").SetClipOnViewRect({-3, -1, 6, 2}, true);
    EXPECT_THAT(ObjectAt("Picture").GetTransform().LocalScale(), IsNear(4, 4, 1));
    EXPECT_THAT(Numbers(At("Picture").Sprite()->Rect()), IsNear(0, 75, 150, 50));
}

}  // namespace
}  // namespace Corvand::Visuals
