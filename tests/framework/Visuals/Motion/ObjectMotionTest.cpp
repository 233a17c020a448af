/*
 * Moves objects between a start and an end pose and checks where they are after a known number of
 * frames. Load puts one ObjectMotion on the object Mover; tests start it, advance with Step and
 * read local positions through X. Most tests share Slide, a move from x = 0 to 32, so each
 * expected value is 32 times the eased ratio. The last tests cover motions that drive other
 * motions below them or on the same object.
 */
#include "framework/Visuals/Motion/ObjectMotion.h"
#include "tests/Support/AllocationCounter.h"
#include "tests/framework/Visuals/CameraSceneTest.h"

using namespace Corvand::Visuals;
using Testing::IsNear;

namespace {

const std::string Slide = "_RunMode: EachFrame, position_Start: [0, 0, 0], position_End: [32, 0, 0]";

/// Sixteen frames are exactly one second.
class ObjectMotionTest : public Testing::CameraSceneTest {
protected:
    // A sixteenth is a power of two, so frame times add up without rounding and tests can land
    // exactly on an end.
    ObjectMotionTest() { FrameSeconds = 1.0f / 16; }

    ObjectMotion& Load(const std::string& fields, const std::string& beside = "") {
        Start("  - { name: Mover, ObjectMotion: { " + fields + " }, " + beside + " }");
        return ComponentAt<ObjectMotion>("Mover");
    }

    Engine::Transform& Pose(std::string_view path = "Mover") { return ObjectAt(path).GetTransform(); }
    float X(std::string_view path = "Mover") { return Pose(path).LocalPosition().x; }
};

TEST_F(ObjectMotionTest, LeavesAloneEveryChannelThatLacksAnEnd) {
    // Position has only a start, rotation only an end and scale neither, so no channel is
    // complete. The motion still has to run its time and report its end.
    ObjectMotion& motion = Load("position_Start: [0, 0, 0], rotation_End: [0, 0, 90]",
                                "position: [1, 2, 3], rotation: [0, 0, 30], scale: 2");
    const Engine::Mat4 before = Pose().LocalToWorld();
    EXPECT_THAT(Pose().Position(), IsNear(1, 2, 3));
    motion.SetGoingToEnd(true);
    ASSERT_TRUE(RunUntil([&] { return motion.IsAtEnd(); }, 1.1f));
    EXPECT_EQ(Pose().LocalToWorld(), before);
}

TEST_F(ObjectMotionTest, EasesToItsEndAndBack) {
    ObjectMotion& motion = Load(Slide + ", GeneralMotionTime: 2");
    motion.StartProgress(States::End);
    Step(8);
    // Half a second of two is a ratio of 0.25, which the default curve eases to 3 * 0.25^2 - 2 *
    // 0.25^3 = 0.15625, and 32 times that is 5.
    EXPECT_FLOAT_EQ(X(), 5);
    EXPECT_TRUE(motion.IsGoingToEnd() && motion.IsMotion() && !motion.IsGoingToStart() && !motion.IsAtStart());
    Step(24);
    EXPECT_EQ(X(), 32);
    EXPECT_TRUE(motion.IsAtEnd() && !motion.IsPlaying());
    // On arrival the speed has changed sign, pointing back towards the start.
    EXPECT_EQ(motion.GeneralMotionSpeed, -1);

    motion.StartProgress(States::Start);
    Step(8);
    EXPECT_FLOAT_EQ(X(), 27);
    EXPECT_TRUE(motion.IsGoingToStart());
    Step(24);
    EXPECT_TRUE(motion.IsAtStart());
}

TEST_F(ObjectMotionTest, PausesAndTurnsRoundOnTheWay) {
    ObjectMotion& motion = Load(Slide + ", onStartState: End, GeneralMotionSpeed: 2");
    EXPECT_EQ(X(), 32);
    motion.SetGoingToStart(true);
    Step(4);
    motion.SetPlaying(false);
    Step(4);
    // Four frames at double speed cover half the way. The four paused frames add nothing.
    EXPECT_FLOAT_EQ(X(), 16);

    motion.SetGoingToEnd(true);
    Step(2);
    // The turn continues from the ratio 0.5. Two frames add 0.25, and 0.75 eases to 0.84375, or
    // 27.
    EXPECT_FLOAT_EQ(X(), 27);
    Step(3);
    EXPECT_TRUE(motion.IsAtEnd() && !motion.IsPlaying());
}

TEST_F(ObjectMotionTest, ARatioBetweenTheEndsShowsOnlyWhilePlaying) {
    ObjectMotion& motion = Load(Slide);
    motion.SetStateRatio(0.5f);
    // While the motion is not playing, a ratio between the ends does not move the object.
    EXPECT_EQ(X(), 0);
    motion.SetPlaying(true);
    motion.SetStateRatio(0.25f);
    EXPECT_FLOAT_EQ(X(), 5);
    motion.SetStateRatio(1);
    EXPECT_TRUE(motion.IsAtEnd());
    motion.SetStateRatio(-1);
    // False puts the object at the other end rather than doing nothing.
    motion.SetAtStart(false);
    EXPECT_EQ(X(), 32);
    motion.SetAtStart(true);
    EXPECT_EQ(X(), 0);
}

TEST_F(ObjectMotionTest, EachChannelOfTheTargetCanHaveItsOwnCurve) {
    ObjectMotion& motion = Load(Slide + R"(, TargetObject: Target, GeneralMotionCurve: { 0: 0, 1: 1 },
        MotionCurvePosition: 0, rotation_Start: [0, 0, 0], rotation_End: [0, 0, 90], CustomRotationTween: true,
        MotionCurveRotation: 0.5, scale_Start: 1, scale_End: 3, CustomScaleTween: true, MotionCurveScale: 7)",
                                "children: [{ name: Target }]");
    motion.SetPlaying(true);
    Step(4);
    EXPECT_EQ(X(), 0);
    // Position has a curve of its own but not the flag that enables it, so the linear general
    // curve applies: 0.25 * 32 = 8. Mover stays put because the motion drives Target.
    EXPECT_FLOAT_EQ(X("Mover/Target"), 8);
    EXPECT_THAT(Pose("Mover/Target").LocalEulerAngles(), IsNear(0, 0, 45));
    // The constant 7 is held to 1, otherwise the scale would be 1 + 2 * 7 = 15.
    EXPECT_THAT(Pose("Mover/Target").LocalScale(), IsNear(3, 3, 3));
}

TEST_F(ObjectMotionTest, ArrivesInOneStepWithoutAPositiveTime) {
    ObjectMotion& motion = Load(Slide);
    for (const float time : {0.0f, -1.0f}) {
        // The previous round ended at the end, so each round has to go back first.
        motion.SetToStart();
        motion.GeneralMotionTime = time;
        motion.StartProgress(States::End);
        Step();
        EXPECT_TRUE(motion.IsAtEnd());
    }
}

TEST_F(ObjectMotionTest, SubMotionsRunInTheirPartOfTheParentsWayAndMirroredOnTheWayBack) {
    ObjectMotion& parent = Load("_RunMode: EachFrame, HasSubMotions: true",
                                "children: [{ name: Sub, ObjectMotion: { StartAtParentTime: 0.5, " + Slide +
                                    ", GeneralMotionTime: 0.5, HasSubMotions: true }, children: [{ name: Below, "
                                    "ObjectMotion: { GeneralMotionTime: 0.25, " +
                                    Slide + " } }] }]");
    const auto expectEachQuarter = [&](States goal, std::array<float, 4> sub, std::array<float, 4> below) {
        parent.StartProgress(goal);
        for (std::size_t quarter = 0; quarter < 4; ++quarter) {
            Step(4);
            EXPECT_FLOAT_EQ(X("Mover/Sub"), sub[quarter]);
            EXPECT_FLOAT_EQ(X("Mover/Sub/Below"), below[quarter]);
        }
    };
    // Sub runs while its parent goes from 0.5 to 1, and Below during the first half of that. At
    // 0.75 Sub is therefore halfway, at 16, and Below has already arrived. The way back passes the
    // same values in reverse.
    expectEachQuarter(States::End, {0, 0, 16, 32}, {0, 0, 32, 32});
    expectEachQuarter(States::Start, {16, 0, 0, 0}, {32, 0, 0, 0});

    // Once started on its own, Sub is left alone by its parent. No frame has passed since, so it
    // is still at 0.
    ComponentAt<ObjectMotion>("Mover/Sub").StartProgress(States::End);
    const Testing::AllocationCounter allocations;
    parent.SetToEnd();
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(X("Mover/Sub"), 0) << "it is playing by itself";
}

TEST_F(ObjectMotionTest, TwoMotionsOfOneObjectMayDriveEachOther) {
    ObjectMotion& first = Load("HasSubMotions: true", "ObjectMotion#2: { HasSubMotions: true, " + Slide +
                                                          " }, children: [{ ObjectMotion: {} }]");
    // The list holds the child's motion and the second one on the same object. As both motions
    // have sub-motions on, setting the first must reach the second without going round for ever.
    ASSERT_THAT(first.SubMotions(), testing::SizeIs(2));
    EXPECT_EQ(&first.SubMotions()[1]->GetObject(), &first.GetObject());
    first.SetToEnd();
    EXPECT_EQ(X(), 32);
}

}  // namespace
