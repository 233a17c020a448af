/*
 * Plays one motion over a sprite that sits under a moved and scaled parent, and reads back the
 * sprite's pose and the motion's clock. The fixture builds keyframes and phases that are held
 * through shared pointers; tests replace or edit them and then load the motion, which poses the
 * target. From there a test either jumps to a time or position, or advances frames with Play.
 * Positions count phases while times count seconds, so most expectations are a conversion between
 * the two.
 */
#include "framework/Visuals/Motion/TransformMotion.h"
#include "tests/framework/Visuals/CameraSceneTest.h"

using namespace Corvand::Visuals;
using Testing::IsNear;
using Keyframe = TransformMotionKeyframe;
using Phase = TransformMotionPhase;

namespace {

/// After a delay of 0.5 s, x goes from 0 to 10 in one second and on to 30 in two.
class TransformMotionTest : public Testing::CameraSceneTest {
protected:
    TransformMotionTest() {
        Start(R"(
  - name: Parent
    position: [0, 100]
    scale: 2
    children: [{ name: Target, position: [1, 2], rotation: [0, 0, 90], scale: 3, PureSprite: {} }])");
        // Keyframe 0 is left at its defaults, so it stands at the origin. The second one is half
        // transparent, which lets a test see transparency and x move together.
        Motion.Keyframes = std::make_shared<std::vector<Keyframe>>(
            std::vector<Keyframe>{{}, {.Offset = {10, 0, 0}, .Transparency = 0.5f}, {.Offset = {30, 0, 0}}});
        // A phase's time is the time taken to reach it. Position 0 to 1 therefore lasts 1 s and 1
        // to 2 lasts 2 s, while the 0.5 s of the first phase pass at position 0.
        SetPhases({{.Time = 0.5f, .Key0 = 0}, {.Time = 1, .Key0 = 1}, {.Time = 2, .Key0 = 2}});
    }

    void SetPhases(std::vector<Phase> phases) { Motion.Phases = std::make_shared<std::vector<Phase>>(phases); }
    AnySprite& Target() { return ComponentAt<AnySprite>("Parent/Target"); }
    // This is the world x. The parent's scale of 2 does not double it, because a motion that is
    // not local writes world positions.
    float X() { return Target().GetTransform().Position().x; }

    void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            // The motion is a plain member of the fixture and not a component of the scene, so it
            // has to be updated by hand after the frame.
            Motion.UpdateMotion();
        }
    }

    TransformMotion Motion;
};

TEST_F(TransformMotionTest, TurnsTimesIntoPositionsAndBack) {
    const struct {
        bool IsLooping;
        float Time, Pos, TimeBack, X;
    } cases[] = {{false, -1, 0, 0, 0},          {false, 0.25f, 0, 0.25f, 0},      {false, 1, 0.5f, 1, 5},
                 {false, 2.5f, 1.5f, 2.5f, 20}, {false, 9, 2, 3.5f, 30},          {true, 4.5f, 0.5f, 1, 5},
                 {true, -1, 1.5f, 2.5f, 20},    {true, Engine::Infinity, 0, 0, 0}};
    Motion.Load(&Target());
    EXPECT_EQ(Motion.GetFullTime(), 3.5f);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Time);
        Motion.IsLooping = each.IsLooping;
        Motion.SetMotionTime(each.Time);
        EXPECT_EQ(Motion.MotionPos(), each.Pos);
        EXPECT_EQ(Motion.GetMotionTime(), each.TimeBack);
        EXPECT_EQ(X(), each.X);
    }
}

TEST_F(TransformMotionTest, PlaysAtItsSpeedOnlyWhileStarted) {
    // A sixteenth is exact in binary, so adding up frames brings no rounding and the results can
    // be compared with EXPECT_EQ.
    FrameSeconds = 1.0f / 16;
    Motion.MotionSpeed = 2;
    Motion.Load(&Target());
    // These frames run before StartMotion and must not move the motion's clock.
    Play(8);
    Motion.SetTimeOffset(1);
    Motion.StartMotion();
    Play(12);
    EXPECT_EQ(X(), 5);
    // The same halfway point as x = 5: transparency goes from 1 to 0.5 between the first two
    // keyframes.
    EXPECT_EQ(Target().LocalTransparency(), 0.75f);

    // The motion is running here, and the offset it was started with must still be reported after
    // a new one is given.
    Motion.SetTimeOffset(7);
    EXPECT_EQ(Motion.TimeOffset(), 1);
    Motion.StopMotion();
    Play(8);
    EXPECT_EQ(X(), 5);
}

TEST_F(TransformMotionTest, APhaseBlendsItsKeysAndChoosesHowItIsLeft) {
    using enum Phase::Interpolations;
    // The phase itself stands at x = 0 + 0.2 * 10 = 2 and the next one at 10. A quarter of the way
    // on, a discrete phase still shows 2, a linear one 2 + 8 * 0.25 = 4, and a smooth one follows
    // the cosine: (1 - cos 45°) / 2 = 0.14645.
    for (const auto& [interpolation, x] : {std::pair{Discrete, 2.0f}, {Linear, 4.0f}, {Smooth, 2 + 8 * 0.14645f}}) {
        SetPhases({{.Interpolation = interpolation, .Ratio = 0.2f, .Key0 = 0, .Key1 = 1}, {.Time = 1, .Key0 = 1}});
        Motion.Load(&Target());
        Motion.SetMotionPos(0.25f);
        EXPECT_NEAR(X(), x, 1e-3f);
    }
}

TEST_F(TransformMotionTest, PositionSettersStayWithinThePhases) {
    Motion.Load(&Target());
    Motion.SetMotionPos(1.5f);
    EXPECT_TRUE(Motion.MotionIndex() == 1 && !Motion.IsBegin() && !Motion.IsEnd());
    Motion.SetMotionPos(1e30f);
    EXPECT_EQ(Motion.MotionPos(), 2);
    Motion.SetMotionPos(0);
    EXPECT_EQ(Motion.GetMotionTime(), 0) << "the start lies before the delay";
    Motion.SetMotionPos(7);
    EXPECT_TRUE(Motion.IsEnd());
    // Passing false to either setter goes to the opposite end, so SetEnd(false) is the start and
    // SetBegin(false) the last phase.
    Motion.SetEnd(false);
    EXPECT_TRUE(Motion.IsBegin());
    Motion.SetBegin(false);
    EXPECT_EQ(X(), 30);
}

TEST_F(TransformMotionTest, LoadingRepairsPhasesAndWithoutAnyNothingPlays) {
    // There are three keyframes, so index 3 is out of range. A negative time becomes 0 and a bad
    // Key1 falls back to the phase's Key0, but a phase without a usable Key0 is dropped, as
    // happens to the second and third.
    SetPhases(
        {{.Time = -1, .Key0 = 1, .Key1 = 3}, {.Time = 1, .Key0 = 3}, {.Time = 1}, {.Time = 2, .Key0 = 0, .Key1 = 2}});
    Motion.Load(&Target());
    EXPECT_EQ(*Motion.Phases, (std::vector<Phase>{{.Key0 = 1, .Key1 = 1}, {.Time = 2, .Key0 = 0, .Key1 = 2}}));
    // Loading alone poses the target, here by the first phase's keyframe 1.
    EXPECT_EQ(X(), 10);

    // With no phases, starting and seeking must be harmless calls that leave the target where the
    // other motion put it.
    TransformMotion empty;
    empty.Load(&Target());
    empty.StartMotion();
    empty.SetMotionTime(3);
    empty.SetEnd(true);
    EXPECT_FALSE(empty.IsMotion());
    EXPECT_EQ(X(), 10);
}

TEST_F(TransformMotionTest, PlaysRelativeToTheTargetsPose) {
    (*Motion.Keyframes)[1].Rotation = {90, 0, 0};
    Motion.IsTargetModifier = Motion.IsLocal = true;
    // The modifier multiplies the keyframe, and the target's own pose is applied on top: x = 10 *
    // 2 + 1 = 21, scale y = 1 * 2 * 3 = 6, transparency 0.5 * 0.5 = 0.25.
    Motion.Modifier = {{2, 1, 1}, {}, {1, 2, 1}, 0.5f};
    Motion.Load(&Target());
    Motion.SetMotionPos(1);

    const Engine::Transform& pose = Target().GetTransform();
    EXPECT_THAT(pose.LocalPosition(), IsNear(21, 2, 0));
    EXPECT_THAT(pose.LocalScale(), IsNear(3, 6, 3));
    // The target's quarter turn about z takes x to y, and the keyframe's quarter turn about x then
    // takes y to z. In the other order the result would be (0, 1, 0).
    EXPECT_THAT(pose.LocalRotation() * Engine::Vec3(1, 0, 0), IsNear(0, 0, 1)) << "the target's own turn comes first";
    EXPECT_EQ(Target().LocalTransparency(), 0.25f);
}

TEST_F(TransformMotionTest, KeyframesBlendAnglesTheShortWayAndOnlyOffsetAndScaleOvershoot) {
    const Keyframe from{{0, 0, 0}, {350, 10, 180}, {1, 1, 1}, 0.5f}, to{{4, 0, 0}, {10, 350, 0}, {2, 1, 1}, 1};
    Keyframe blend;
    // 350 to 10 goes up by 20 and 10 to 350 goes down by 20, so the midpoints are 360 and 0. An
    // exact half turn, 180 to 0, goes upwards through 270. The results are not brought back into 0
    // to 360.
    EXPECT_THAT(TransformMotion::InterpolateKeyframes(&blend, &from, &to, 0.5f)->Rotation, IsNear(360, 0, 270));
    // At ratio 2 the offset reaches 0 + 2 * 4 = 8 and the scale 1 + 2 * 1 = 3, while the angles
    // and the transparency stop at their values for ratio 1.
    EXPECT_EQ(TransformMotion::InterpolateKeyframes(&blend, &from, &to, 2)->ToString(),
              "<key:(8.00, 0.00, 0.00), scale:(3.00, 1.00, 1.00), rot:(370.00, -10.00, 360.00), t:1> ");
    // A missing keyframe yields the other one, and without a place to write the blend the first is
    // returned.
    EXPECT_EQ(TransformMotion::InterpolateKeyframes(&blend, nullptr, &to, 0.5f), &to);
    EXPECT_EQ(TransformMotion::InterpolateKeyframes(nullptr, &from, &to, 0.5f), &from);
    EXPECT_EQ((Phase{.Time = 0.5f, .Key0 = 2}.ToString()), "<phase:0.5, r:1, k0:2, k1:-1> ");
}

TEST_F(TransformMotionTest, ACopySharesTheKeyframesAndPosesTheTarget) {
    Motion.Load(&Target());
    Motion.StartMotion();
    Motion.SetMotionPos(1);
    // The target is moved away first, so that x = 10 below can only come from making the copy.
    Target().GetTransform().SetPosition({});

    TransformMotion copy = TransformMotion::CopyOf(Motion);
    EXPECT_TRUE(copy.IsMotion());
    EXPECT_EQ(X(), 10);
    (*Motion.Keyframes)[1].Offset.x = 12;
    // The edit went through the original's pointer; the copy sees it because both hold the same
    // vector.
    copy.ProcessMotion();
    EXPECT_EQ(X(), 12);
}

}  // namespace
