/*
 * Deals playing cards from a deck described in the constructor and checks their parts, poses and
 * motions. Deal makes a card and throws if there is none, so that tests can work with a reference.
 * A pose is set through the card's public fields and takes effect in RefreshCard, while a motion
 * advances by one UpdateMotion call after each frame. The expected numbers follow from the deck's
 * settings, so changing a setting there means working them out again.
 */
#include "framework/Visuals/Cards/FrenchCardSource.h"
#include "framework/Visuals/Sprites/LettraSprite.h"
#include "tests/framework/Visuals/CameraSceneTest.h"

using namespace Corvand::Visuals;
using Engine::Vec3;
using Testing::IsNear;
using testing::SizeIs;
using Kinds = FrenchCardSource::Kinds;
using Letters = FrenchCardSource::Letters;

namespace {

class FrenchCardTest : public Testing::CameraSceneTest {
protected:
    // The minimum widths bound the flip, CameraFocus and CameraOffset drive the growth of a raised
    // card, and the shadow settings place and fade its shadow. BackSprites has an empty entry in
    // its middle, and Spare is inactive in the scene.
    FrenchCardTest() {
        Start(R"(
  - from: Cards/Deck
    name: Deck
    FrenchCardSource:
      BackSprites: [//Blue, ~, Spare]
      RotationScaleMin: 0.2
      ShadowRotationScaleMin: 0.3
      CameraFocus: 4
      CameraOffset: [1, 1]
      BaseOffset0: [0, 1, 0.5]
      ShadowOffset0: [0.5, 0, 2]
      ShadowOffsetByCameraZ: [1, -1]
      ShadowHidingByCameraZ: 0.2
      ShadowTransparencyMin: 0.5
    children: [{ name: Spare, active: false, PureSprite: {} }])");
    }

    FrenchCardSource& Source() { return ComponentAt<FrenchCardSource>("Deck"); }
    FrenchCardSprite& Deal(Letters letter, std::string_view back = "") {
        FrenchCardSprite* card = Source().CreateCard(Kinds::Hearts, letter, back);
        if (!card) throw Engine::Error("no card");
        return *card;
    }

    void Pose(FrenchCardSprite& card, float angle, const Vec3& position = {}) {
        card.RotationAngle = angle;
        card.Position = position;
        // Writing the fields alone moves nothing; the refresh carries them over to the sprites.
        Source().RefreshCard(&card);
    }

    void Update(FrenchCardSprite& card, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The frame runs first, so that each update has a frame's time to spend.
            Step();
            card.UpdateMotion();
        }
    }

    static Vec3 PositionOf(const AnySprite* part) { return part->GetTransform().LocalPosition(); }
    static Vec3 ScaleOf(const AnySprite* part) { return part->GetTransform().LocalScale(); }
    static std::string NameOf(const AnySprite* part) { return part ? part->GetObject().Name() : ""; }
};

TEST_F(FrenchCardTest, EveryRankHasItsLettersSignsAndPicture) {
    const std::array texts{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    const std::array pictures{"HeartsAce (1)", "", "", "", "", "", "", "", "", "", "Jack (1)", "Queen (1)", "King (1)"};
    for (int rank = 0; rank < static_cast<int>(Letters::Length); ++rank) {
        SCOPED_TRACE(texts[rank]);
        const FrenchCardSprite& card = Deal(static_cast<Letters>(rank));
        ASSERT_THAT(card.Letters, SizeIs(2));
        EXPECT_EQ(card.Letters[1]->Text(), texts[rank]);
        // There are two signs on every card, and the ranks 2 to 10 add as many as they count: rank
        // index 4 is the five, with 2 + 5 = 7 signs.
        EXPECT_THAT(card.SignSprites, SizeIs(2 + (rank >= 1 && rank <= 9 ? rank + 1 : 0)));
        EXPECT_EQ(NameOf(card.AdditionalSignSprite), pictures[rank]);
    }
}

TEST_F(FrenchCardTest, PartsAreShownUnderTheirContainersAtTheirPlaces) {
    FrenchCardSprite& card = Deal(Letters::Q, "Spare");
    EXPECT_EQ(NameOf(card.BackSprite), "Spare (1)");
    // Its model is inactive in the scene, but the copy on the card is switched on.
    EXPECT_TRUE(card.BackSprite->GetObject().IsActive());
    EXPECT_EQ(card.BackSprite->Parent(), card.BackwardContainer.Get());
    EXPECT_EQ(card.SignSprites[1]->Parent(), card.ForwardContainer.Get());
    // A point one unit along x is mapped instead of the origin, so turn and scale are checked
    // along with the position.
    EXPECT_THAT(card.SignSprites[1]->GetTransform().PointToWorld({1, 0, 0}), IsNear(0.28f, -0.43f, 0));
    EXPECT_THAT(ScaleOf(card.AdditionalSignSprite), IsNear(0.62f, 0.62f, 0.62f));
    // A back that is not in the list falls back to the first one, Blue.
    EXPECT_EQ(NameOf(Deal(Letters::A, "Unknown").BackSprite), "Blue (1)");

    // Without containers the parts hang directly on the base sprite.
    Source().CardSource->ForwardContainer = Source().CardSource->BackwardContainer = nullptr;
    FrenchCardSprite& bare = Deal(Letters::A);
    EXPECT_EQ(bare.Letters[0]->Parent(), bare.BaseSprite.Get());
    EXPECT_EQ(bare.BackSprite->Parent(), bare.BaseSprite.Get());
}

TEST_F(FrenchCardTest, SkipsWhatIsOptionalAndRefusesWithoutTheRest) {
    // An empty set of parts still gives a card, only a blank one, whereas a missing set, as with
    // Tiles below, gives no card at all.
    Source().Hearts.emplace();
    Source().BackSprites.clear();
    Source().BaseShadowSprite = nullptr;
    const FrenchCardSprite& blank = Deal(Letters::K);
    EXPECT_TRUE(blank.Letters.empty() && blank.SignSprites.empty() && !blank.BackSprite && !blank.AdditionalSignSprite);

    Source().Tiles.reset();
    // The kinds just past either end of the range are refused like the missing one.
    for (const Kinds kind : {Kinds::Tiles, Kinds::Length, Kinds{-1}}) {
        EXPECT_EQ(Source().CreateCard(kind, Letters::A, ""), nullptr);
    }
    for (const Letters letter : {Letters::Length, Letters{-1}}) {
        EXPECT_EQ(Source().CreateCard(Kinds::Pikes, letter, ""), nullptr);
    }
    Source().BaseSprite = nullptr;
    EXPECT_EQ(Source().CreateCard(Kinds::Pikes, Letters::A, ""), nullptr);
    Source().CardSource = nullptr;
    EXPECT_EQ(Source().CreateCard(Kinds::Pikes, Letters::A, ""), nullptr);
}

TEST_F(FrenchCardTest, FlipsWithASquashAndACrossFade) {
    // The width is the cosine's absolute value, but at least 0.2 for the card and 0.3 for its
    // shadow. The back fades in while the cosine goes from 0.2 to -0.2: at 0.1 it has (0.2 - 0.1)
    // / 0.4 = 0.25. A Transparency of 1 means fully shown here.
    const struct {
        float Cosine, Width, ShadowWidth, Back;
    } cases[] = {{1, 1, 1, 0},          {0.5f, 0.5f, 0.5f, 0},  {0.2f, 0.2f, 0.3f, 0},  {0.1f, 0.2f, 0.3f, 0.25f},
                 {0, 0.2f, 0.3f, 0.5f}, {-0.2f, 0.2f, 0.3f, 1}, {-0.5f, 0.5f, 0.5f, 1}, {-1, 1, 1, 1}};
    FrenchCardSprite& card = Deal(Letters::A);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Cosine);
        Pose(card, glm::degrees(std::acos(each.Cosine)));
        EXPECT_THAT(ScaleOf(card.BaseSprite), IsNear(each.Width, 1, 1));
        EXPECT_THAT(ScaleOf(card.BaseShadowSprite), IsNear(each.ShadowWidth, 1, 1));
        EXPECT_NEAR(card.Letters[0]->Transparency(), 1 - each.Back, 1e-4f);
        EXPECT_NEAR(card.BackSprite->Transparency(), each.Back, 1e-4f);
    }

    // With a minimum of 0 and a turn about X, the squash goes to the height and keeps its sign,
    // cos 120° = -0.5, and the back stays hidden.
    Source().RotationScaleMin = 0;
    card.RotationDirection = FrenchCardSprite::RotationDirections::X;
    Pose(card, 120);
    EXPECT_THAT(ScaleOf(card.ForwardContainer), IsNear(1, -0.5f, 1));
    EXPECT_EQ(card.BackSprite->Transparency(), 0);
}

TEST_F(FrenchCardTest, GrowsAsItRisesAndLeavesItsShadowOnTheTable) {
    // At z = -2 the scale is 4 / (4 - 2) = 2, and the face moves away from the camera offset (1,
    // 1): (2, 3) becomes (3, 5). The shadow adds (0.5, 0) and twice (1, -1), which gives (5.5, 3),
    // and fades to 1 - 2 * 0.2 = 0.6. Behind the table, at z = 1, and at the focus itself, at z =
    // -4, the scale is 1, and the shadow never fades below 0.5.
    const struct {
        float Z, Scale;
        Vec3 Face, Shadow;
        float ShadowTransparency;
    } cases[] = {{1, 1, {2, 3, 1}, {2.5f, 3, 3}, 1},
                 {-2, 2, {3, 5, -2}, {5.5f, 3, 2}, 0.6f},
                 {-4, 1, {2, 3, -4}, {6.5f, -1, 2}, 0.5f}};
    FrenchCardSprite& card = Deal(Letters::A);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Z);
        Pose(card, 0, {2, 3, each.Z});
        EXPECT_EQ(PositionOf(card.BackwardContainer), each.Face);
        EXPECT_EQ(PositionOf(card.BaseSprite), each.Face + Source().BaseOffset0);
        EXPECT_THAT(ScaleOf(card.ForwardContainer), IsNear(each.Scale, each.Scale, 1));
        EXPECT_EQ(PositionOf(card.BaseShadowSprite), each.Shadow);
        EXPECT_FLOAT_EQ(card.BaseShadowSprite->Transparency(), each.ShadowTransparency);
    }
}

TEST_F(FrenchCardTest, WaitsAndThenMovesAlongAnEasedArc) {
    // At 16 frames a second the wait and the motion take four frames each.
    FrameSeconds = 1.0f / 16;
    FrenchCardSprite& card = Deal(Letters::A);
    card.StartMotion(0.25f, 0.25f, {1, 0, 0}, {11, 0, 0}, {0, 2, 0}, 180, 0);
    Update(card, 4);
    EXPECT_THAT(card.Position, IsNear(1, 0, 0));
    Update(card, 1);
    // A quarter of the way, the path is eased to (1 - cos 45°) / 2 = 0.146, so x = 1 + 10 * 0.146.
    // The arc follows plain time: 2 * sin 45° = 1.414.
    EXPECT_THAT(PositionOf(card.ForwardContainer), IsNear(2.464f, 1.414f, 0));
    Update(card, 1);
    EXPECT_NEAR(card.RotationAngle, 90, 1e-3f);
    EXPECT_TRUE(card.IsMotioning());
    Update(card, 2);
    EXPECT_THAT(card.Position, IsNear(11, 0, 0));
    EXPECT_FALSE(card.IsMotioning());
}

TEST_F(FrenchCardTest, AMotionWithoutTimeArrivesAtItsFirstUpdate) {
    FrenchCardSprite& card = Deal(Letters::A);
    // The time is also the target's y, so the second round ends somewhere else than the first. The
    // 5 given as the second argument does not hold the card back.
    for (const float time : {0.0f, -1.0f}) {
        card.StartMotion(time, 5, {}, {3, time, 0}, {0, 2, 0}, 0, 180);
        Update(card, 1);
        EXPECT_THAT(card.Position, IsNear(3, time, 0));
        EXPECT_FALSE(card.IsMotioning());
    }
}

}  // namespace
