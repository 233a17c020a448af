/*
 * Sprites are built from scene text, driven frame by frame, and then read back from the engine
 * components they feed. Start builds the scene, ComponentAt fetches a sprite or its engine
 * component by path, and Step advances frames, so a value that a sprite pushes on update must be
 * read after a Step. Colours are checked on the text, image or particle component itself, as that
 * is where a sprite's own colour and the fades above it meet. The projection is checked twice, as
 * transform values and as lit pixels of a drawn image.
 */
#include <fmt/format.h>

#include "engine/Particles/ParticleSystem.h"
#include "engine/Text/TextMesh.h"
#include "engine/Widgets/CanvasImage.h"
#include "framework/Visuals/Sprites/FaderSprite.h"
#include "framework/Visuals/Sprites/LettraSprite.h"
#include "framework/Visuals/Sprites/LettraSpriteAnimator.h"
#include "framework/Visuals/Sprites/PlanSprite.h"
#include "tests/Support/Drawing.h"
#include "tests/framework/Visuals/CameraSceneTest.h"

namespace Corvand::Visuals {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

using SpriteVariantsTest = CameraSceneTest;

// Formatting joins double spaces and raises the first letter. Text found in the component stays as
// authored until RefreshText, while TextDefault is formatted at the start. Empty
// TextFormattingTags turn this off for plain text, yet a tag written in the text itself, such as
// [up], still works.
TEST_F(SpriteVariantsTest, TextsAreFormattedWhenGivenButNotWhenFound) {
    Start(R"(
  - { name: Found, WorldText: { Text: "as  it is" }, LettraSprite: {} }
  - { name: Default, WorldText: { Text: old }, LettraSprite: { TextDefault: "new  text" } }
  - { name: Plain, WorldText: {}, LettraSprite: { TextFormattingTags: "" } }
)");
    auto& found = ComponentAt<LettraSprite>("Found");
    EXPECT_EQ(found.Text(), "as  it is");
    // A refresh has to work on an inactive object without waking it.
    found.GetObject().SetActive(false);
    found.RefreshText();
    EXPECT_EQ(found.Text(), "As it is");
    EXPECT_EQ(found.UnformatedText(), "as  it is");
    EXPECT_FALSE(found.GetObject().IsActive());
    EXPECT_EQ(ComponentAt<LettraSprite>("Default").Text(), "New text");

    auto& plain = ComponentAt<LettraSprite>("Plain");
    plain.SetText("a  b");
    EXPECT_EQ(plain.Text(), "a  b");
    plain.SetText("[up]a");
    EXPECT_EQ(plain.Text(), "A");
}

// Without text both rectangles are the default one. Letter indexes out of range are clamped: -5
// gives the first letter and 1000 the last.
TEST_F(SpriteVariantsTest, TextsAreMeasured) {
    Start("  - { name: Text, WorldText: {}, LettraSprite: {} }");
    auto& text = ComponentAt<LettraSprite>("Text");
    EXPECT_EQ(text.GetTextRect(), Engine::Rect());
    EXPECT_EQ(text.GetLetterRect(0), Engine::Rect());

    // The second line is the wider one, so its last letter touches both the right and the bottom
    // edge of the whole text, while the first letter touches the top.
    text.SetText("a[n]wide");
    EXPECT_NEAR(text.GetLetterRect(-5).YMax(), text.GetTextRect().YMax(), 1e-4);
    EXPECT_NEAR(text.GetLetterRect(1000).XMax(), text.GetTextRect().XMax(), 1e-4);
    EXPECT_NEAR(text.GetLetterRect(1000).Y, text.GetTextRect().Y, 1e-4);
    for (const char32_t code : {U'\t', U'\n', U'é'}) EXPECT_TRUE(text.IsValidChar(code));
    for (const char32_t code : {U'\x7f', U'漢'}) EXPECT_FALSE(text.IsValidChar(code));
}

// The group's 0.5 replaces the text's own alpha of 0 but multiplies the image's: 0.5 * 0.5 = 0.25.
TEST_F(SpriteVariantsTest, TextsAndImagesKeepTheirOwnColourUnderAFade) {
    Start(R"(
  - name: Group
    PureSprite: { TransparencyFirst: 0.5 }
    children:
      - { name: Text, CanvasText: { Color: [1, 0, 0, 0] }, LettraSprite: {} }
      - { name: Image, CanvasImage: { Color: [0, 1, 0, 0.5] }, UImageSprite: {} }
)");
    EXPECT_THAT(ComponentAt<Engine::TextMesh>("Group/Text").Color.ToVec4(), IsNear(1, 0, 0, 0.5f));
    EXPECT_THAT(ComponentAt<Engine::CanvasImage>("Group/Image").Color.ToVec4(), IsNear(0, 1, 0, 0.25f));
}

TEST_F(SpriteVariantsTest, TextsAreOfTheTextFamilyAndGetNoShaderProperties) {
    Start(R"(
  - { name: World, WorldText: {}, LettraSprite: {} }
  - { name: Canvas, CanvasText: {}, LettraSprite: {} }
)");
    for (const char* name : {"World", "Canvas"}) {
        auto& text = ComponentAt<LettraSprite>(name);
        EXPECT_EQ(text.ShaderType(), ShaderTypes::Lettra) << name;
        text.SetColor({1, 0, 0});
        EXPECT_THAT(ComponentAt<Engine::TextMesh>(name).Color.ToVec4(), IsNear(1, 0, 0, 1)) << name;
    }
    // The colour reaches the text through TextMesh, so the renderer's property block must stay
    // empty.
    EXPECT_TRUE(ComponentAt<Engine::Renderer>("World").Properties().IsEmpty());
}

TEST_F(SpriteVariantsTest, AMissingTextOrImageIsReported) {
    Start("  - { LettraSprite: {} }\n  - { UImageSprite: {} }");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("There is no lettra (normal or GUI) attached!"),
                                          HasSubstr("There is no UI image attached!")));
}

// Both component orders are tried, because the animator's first push must arrive whether it is
// listed before or after its sprite.
TEST_F(SpriteVariantsTest, TheTextAnimatorPushesAtTheStartAndThenOnlyChanges) {
    Start(R"(
  - { name: Before, WorldText: {}, LettraSpriteAnimator: { Color: [0, 0, 1], Transparency: 0.5 }, LettraSprite: {} }
  - { name: After, WorldText: {}, LettraSprite: {}, LettraSpriteAnimator: { Color: [0, 0, 1], Transparency: 0.5 } }
)");
    for (const char* name : {"Before", "After"}) {
        const Engine::Color& shown = ComponentAt<Engine::TextMesh>(name).Color;
        EXPECT_THAT(shown.ToVec4(), IsNear(0, 0, 1, 0.5f)) << name;
        // The red is set behind the animator's back. Its own blue has not changed since the last
        // push, so the step sends the new transparency alone and the red survives.
        ComponentAt<LettraSprite>(name).SetColor({1, 0, 0});
        ComponentAt<LettraSpriteAnimator>(name).Transparency = 0.25f;
        Step();
        EXPECT_THAT(shown.ToVec4(), IsNear(1, 0, 0, 0.25f)) << name;
    }
}

// IsFading reads true at rest, at either end, and false halfway through a fade. The object is
// inactive while faded out.
TEST_F(SpriteVariantsTest, AFaderReportsWhatWasShownAndSwitchesItselfOff) {
    Start("  - { name: Fader, FaderSprite: { FadeInTime: 0.4, FadeOutTime: 0 } }");
    auto& fader = ComponentAt<FaderSprite>("Fader");
    EXPECT_FALSE(fader.GetObject().IsActive());
    EXPECT_TRUE(fader.IsFadedOut() && fader.IsFading());

    FrameSeconds = 0.3f;
    fader.SetIsFadeIn(true);
    EXPECT_FALSE(fader.IsFadedOut());
    Step();
    // The 0.3 second frame moves the fade by 0.25, which is 0.1 of its 0.4 seconds, and not by
    // 0.75. Three more steps complete it.
    EXPECT_FLOAT_EQ(fader.Transparency(), 0.25f);
    EXPECT_FALSE(fader.IsFading());
    Step(3);
    EXPECT_TRUE(fader.IsFadedIn() && fader.IsFading());

    // With a FadeOutTime of 0 a single step ends the fade and deactivates the object.
    fader.SetIsFadeOut(true);
    Step();
    EXPECT_FALSE(fader.GetObject().IsActive());
    // SetFadeNow changes the transparency at once, but IsFadedIn follows only after the next step.
    fader.SetFadeNow(true);
    EXPECT_EQ(fader.Transparency(), 1);
    EXPECT_FALSE(fader.IsFadedIn());
    Step();
    EXPECT_TRUE(fader.IsFadedIn());
}

TEST_F(SpriteVariantsTest, APlanSpriteProjectsItsFaceAndShadow) {
    Start(R"(
  - name: Card
    position: [1, 0]
    PlanSprite: { ForwardSprite: /Front, BackSprite: /Back, ShadowContainerSprite: /Shadow, IsPositionProjected: true,
      IsScaleProjected: true, ShadowOffsetByZ: [0, -2, 1], ShadowFadeZMin: -1, ShadowFadeTransparencyAtZMin: 0.2 }
  - { name: Front, position: [1, 1], scale: 3, PureSprite: {} }
  - { name: Back, position: [1, 0], PureSprite: {} }
  - { name: Shadow, position: [1, 0], PureSprite: { TransparencyFirst: 0.6 } }
)");
    auto& card = ComponentAt<PlanSprite>("Card");
    // A second argument of 1 returns the value unchanged. At -1 the result is a tiny positive
    // number, so a projected size never turns negative or zero here.
    EXPECT_EQ(card.ProjectValue(7, 1), 7);
    EXPECT_EQ(card.ProjectValue(7, -1), 1e-5f);

    // At z -0.5 the projection factor is 2. The card's (1, 0) becomes (2, 0), and Front keeps its
    // unscaled offset of (0, 1), giving (2, 1); its scale goes from 3 to 6. The shadow is moved by
    // the offset times the height of 0.5, so y is -2 * 0.5 = -1 and z is -0.5 + 0.5 = 0. Its
    // transparency is halfway between 0.6 and 0.2, which is 0.4.
    card.GetTransform().SetPosition({1, 0, -0.5f});
    Step();
    EXPECT_FALSE(ObjectAt("Back").IsActive());
    EXPECT_THAT(ObjectAt("Front").GetTransform().Position(), IsNear(2, 1, -0.5f));
    EXPECT_THAT(ObjectAt("Front").GetTransform().LocalScale(), IsNear(6, 6, 1));
    EXPECT_THAT(ObjectAt("Shadow").GetTransform().Position(), IsNear(2, -1, 0));
    EXPECT_THAT(ObjectAt("Shadow").GetTransform().LocalScale(), IsNear(0.5f, 0.5f, 0));
    EXPECT_FLOAT_EQ(ComponentAt<AnySprite>("Shadow").Transparency(), 0.4f);

    // Half a turn swaps the face for the back. The zero x scale must not leave an infinite or NaN
    // shadow scale.
    card.GetTransform().SetEulerAngles({0, 180, 0});
    card.GetTransform().SetLocalScale({0, 1, 1});
    Step();
    EXPECT_TRUE(ObjectAt("Back").IsActive());
    EXPECT_FALSE(ObjectAt("Front").IsActive());
    EXPECT_TRUE(Engine::IsFinite(ObjectAt("Shadow").GetTransform().LocalScale()));
}

// The face is drawn at the object's size, which the projection grows by Focus / (Focus - height): 2 at half a unit
// in front of the plane.
TEST_F(SpriteVariantsTest, APlanSpritesFaceGrowsFromTheObjectsSizeWhateverItsScale) {
    // Each scale gets a restarted scene, so the components and the screen size are set up again
    // before Start. The last scale is uneven, to catch an axis being mixed up.
    for (const char* scale : {"1", "2", "[0.5, 1.5, 1]"}) {
        Restart();
        Corvand::RegisterComponents(Scene().Components());
        Device().SetScreenSize({200, 100});
        Drawing drawing;
        Start(fmt::format(R"(
  - {{ name: Card, scale: {}, PlanSprite: {{ ForwardSprite: /Front, IsScaleProjected: true }} }}
  - {{ name: Front, from: Visuals/Square }}
  - {{ name: Still, position: [6, 0], scale: {}, children: [{{ from: Visuals/Square }}] }}
)",
                          scale, scale));
        // Size of the box around the lit pixels between two columns. The far corner is x + 1, y +
        // 1, so one lit pixel measures 1 by 1. If nothing is lit the size is infinite, and the
        // comparisons below fail instead of passing by accident.
        const auto litSize = [](const Engine::Image& image, int fromX, int toX) {
            Engine::Vec2 min(Engine::Infinity);
            Engine::Vec2 max(-Engine::Infinity);
            for (int y = 0; y < image.Height; ++y) {
                for (int x = fromX; x < toX; ++x) {
                    if (image.At(x, y).R < 128) continue;
                    min = glm::min(min, Engine::Vec2(x, y));
                    max = glm::max(max, Engine::Vec2(x + 1, y + 1));
                }
            }
            return max - min;
        };
        // Beside it, the same square under an object of the same scale, which nothing projects.
        const Engine::Vec2 still = litSize(drawing.Draw(), 130, 200);
        // A lit box may take a pixel more or less at each edge.
        EXPECT_LT(glm::distance(litSize(drawing.Draw(), 0, 130), still), 2.9f) << scale << " on the plane";

        ComponentAt<PlanSprite>("Card").GetTransform().SetPosition({0, 0, -0.5f});
        Step();
        // Two pixels off on both axes is a distance of about 2.83, which is why the limit is 2.9.
        EXPECT_LT(glm::distance(litSize(drawing.Draw(), 0, 130), still * 2.0f), 2.9f)
            << scale << " half a unit before it";
    }
}

// With All, the start colour is the mean of the system's red and the sprite's blue, and its alpha
// is 0.8 * 0.5 = 0.4. The new 0.5 replaces TransparencyFirst instead of multiplying it. The rate
// of 10 is 0.5 times 20, the middle of 10 to 30. With EmissionRate, the rate alone is scaled, 10 *
// 0.5 = 5, and the colour stays as it was.
TEST_F(SpriteVariantsTest, AParticleSpriteScalesWhatItIsConnectedTo) {
    Start(R"(
  - name: Particles
    ParticleSystem: { EmissionRate: [10, 30], StartColor: { Between: [[1, 0, 0, 0.8], [0, 1, 0]] } }
    ParticleSprite: { Color: [0, 0, 1], TransparencyConnection: All, TransparencyFirst: 0.1 }
  - name: Rate
    ParticleSystem: { EmissionRate: 10, StartColor: [1, 0, 0] }
    ParticleSprite: { TransparencyConnection: EmissionRate, TransparencyFirst: 0.5 }
)");
    ComponentAt<AnySprite>("Particles").SetLocalTransparency(0.5f);
    EXPECT_THAT(ComponentAt<Engine::ParticleSystem>("Particles").StartColor.First().ToVec4(),
                IsNear(0.5f, 0, 0.5f, 0.4f));
    EXPECT_EQ(ComponentAt<Engine::ParticleSystem>("Particles").EmissionRate.Max, 10);
    EXPECT_THAT(ComponentAt<Engine::ParticleSystem>("Rate").StartColor.First().ToVec4(), IsNear(1, 0, 0, 1));
    EXPECT_EQ(ComponentAt<Engine::ParticleSystem>("Rate").EmissionRate.Max, 5);
}

}  // namespace
}  // namespace Corvand::Visuals
