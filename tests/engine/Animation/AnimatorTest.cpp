/*
 * Builds small scenes from YAML text, steps them in fixed frames and compares the animated poses
 * with values worked out by hand. Load wraps a test's states in a scene with a Box, its child Lid
 * and an Animator, and Step then carries time forward. What a test changes between two steps shows
 * in the state or pose after the next one. The easing curves are checked alone, without a scene.
 */
#include "engine/Animation/Animator.h"
#include "tests/Support/SceneTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnimatorTest : public Testing::SceneTest {
protected:
    // A sixteenth of a second is exact in binary, so sums of frames carry no rounding and most
    // poses can be compared with EXPECT_EQ.
    AnimatorTest() { FrameSeconds = 0.0625f; }

    Animator& Load(const std::string& states) {
        // The states land on the fifth line of this text, which the last test expects to read in
        // each message.
        LoadText(
            "children:\n- name: Box\n  position: [1, 2, 3]\n  children: [{ name: Lid }]\n"
            "  Animator: { States: { " +
            states + " } }");
        return ComponentAt<Animator>("Box");
    }

    Vec3 Position() { return ObjectAt("Box").GetTransform().LocalPosition(); }
};

TEST(EasingTest, EveryEasingButStepRunsFromZeroToOneWithoutAJump) {
    for (const auto& [name, easing] : EnumEntries<Easing>()) {
        if (easing == Easing::Step) continue;
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Ease(easing, i / 1000.0f), Ease(easing, (i + 1) / 1000.0f), 0.02f) << name << " at " << i;
        }
    }
    EXPECT_GT(Ease(Easing::OutBack, 0.7f), 1);
    EXPECT_LT(Ease(Easing::InBack, 0.3f), 0);
}

TEST_F(AnimatorTest, MovesOnlyWhatItsTracksNameAndThenLetsGo) {
    Load(
        "Go: { Transform.Position: { 0: [0, 0], 0.5: [8, 4], 1 Out: [16, 4] }, Lid/Transform.Scale.y: 5,"
        "      Lid/Transform.Active: { 0: true, 0.5: false } }");
    // Six frames are 0.375 s, three quarters of the way to the key at 0.5: 8 * 0.75 = 6 and 4 *
    // 0.75 = 3. The keys give two numbers, so z keeps its 3.
    Step(6);
    EXPECT_EQ(Position(), Vec3(6, 3, 3));
    EXPECT_EQ(ObjectAt("Box/Lid").GetTransform().LocalScale(), Vec3(1, 5, 1));
    EXPECT_TRUE(ObjectAt("Box/Lid").IsActive());
    // At 0.75 s the second stretch is half over, and Out has covered 7/8 of it: 8 + 8 * 0.875 =
    // 15.
    Step(6);
    EXPECT_EQ(Position(), Vec3(15, 4, 3));
    EXPECT_FALSE(ObjectAt("Box/Lid").IsActive());
    Step(6);
    EXPECT_EQ(Position(), Vec3(16, 4, 3));

    // The clip has ended, so a position set from outside must stay; writing the last pose once
    // more would bring back 16.
    ObjectAt("Box").GetTransform().SetLocalPosition({});
    Step();
    EXPECT_EQ(Position(), Vec3());
}

TEST_F(AnimatorTest, FollowsParametersAndClipEnds) {
    Animator& animator = Load(
        "Idle: { When: { IsOn: Rise } }, Rise: { Transform.Position.y: { 0: 0, 0.1: 7 }, Then: Sway },"
        "Sway: { Loop: true, Transform.Position.x: { 0: 0, 0.5: 1 }, Unless: { IsOn: Idle } }");
    Step(3);
    EXPECT_EQ(animator.CurrentState().Name, "Idle");

    animator.SetBool("IsOn", true);
    Step();
    EXPECT_EQ(animator.CurrentState().Name, "Rise");
    EXPECT_EQ(Position().y, 0);

    // Twelve frames are 0.75 s. Rise uses 0.1 of them and Sway gets the other 0.65, which is 1.3
    // rounds of its 0.5 s loop, so time left over at a transition must carry into the next state.
    Step(12);
    EXPECT_EQ(Position().y, 7) << "the last pose is written even when no frame falls on it";
    EXPECT_TRUE(animator.CurrentState().IsLooping);
    EXPECT_NEAR(animator.CurrentState().NormalizedTime, 1.3f, 1e-5f);
    EXPECT_NEAR(Position().x, 0.3f, 1e-5f);

    animator.SetBool("IsOn", false);
    Step();
    EXPECT_EQ(animator.CurrentState().Name, "Idle");
}

TEST_F(AnimatorTest, PlaysByNameAfterItsDelayAndStartsOverWhenSwitchedOff) {
    Animator& animator = Load("Idle: ~, Go: { Transform.Position.x: { 0: 0, 1: 16 } }");
    animator.Delay = 0.125f;
    animator.Play("Go");
    // Five frames are 0.3125 s; less the delay of 0.125 that leaves 0.1875 s, and 16 * 0.1875 = 3.
    Step(5);
    EXPECT_EQ(Position().x, 3);

    animator.Play("Stop");
    EXPECT_THAT(Warnings, ElementsAre(HasSubstr("no animator state 'Stop'")));

    animator.GetObject().SetActive(false);
    animator.GetObject().SetActive(true);
    EXPECT_EQ(animator.CurrentState().Name, "Idle");
}

TEST_F(AnimatorTest, ACopyMovesItsOwnChildrenAndSurvivesTheirLoss) {
    Animator& original = Load("Go: { Lid/Transform.Position.x: { 0: 0, 1: 16 } }");
    Step(4);
    SceneObject& copy = Scene().Copy(original.GetObject());
    Scene().Destroy(ObjectAt("Box/Lid"));
    // The copy starts its clip afresh: two frames are 0.125 s, which gives 2. Had it taken over
    // the 0.25 s of the original, x would be 6.
    Step(2);
    EXPECT_EQ(copy.Find("Lid")->GetTransform().LocalPosition().x, 2);
}

TEST_F(AnimatorTest, TransitionsInACircleDoNotHangTheFrame) {
    // X is never set, so both Unless conditions hold and A and B each lead straight to the other.
    Load("A: { Unless: { X: B } }, B: { Unless: { X: A }, Transform.Active: false }, C: ~");
    Step(2);
    EXPECT_FALSE(ObjectAt("Box").IsActive());
}

TEST_F(AnimatorTest, MistakesAreReportedWithTheirPlaceWhenTheFileIsRead) {
    const std::pair<const char*, const char*> cases[] = {
        {"A: { Then: B }", "no state 'B'"},
        {"A: { Lop: true }", "no 'Lop'"},
        {"A: { Length: 0 }", "above 0"},
        {"A: { Door/Transform.Scale: 1 }", "no child 'Door'"},
        {"A: { Camera.Size: 1 }", "no Camera"},
        {"A: { Transform.Scale.w: 1 }", "fits 'Transform.Scale.w'"},
        {"A: { Transform.Scale: { 1: 0, 0.5: 1 } }", "must rise"},
        {"A: { Transform.Scale: { 1 Wobble: 0 } }", "names no easing"},
    };
    for (const auto& [states, message] : cases) {
        Restart();
        std::string report;
        try {
            // Some mistakes throw here and others are logged, so both ways end in report. at(0)
            // throws on an empty list, which fails the test if a mistake goes unnoticed.
            Load(states);
            report = TakeErrors().at(0);  // What only baking can find is logged.
        } catch (const Error& error) {
            report = error.what();
        }
        EXPECT_THAT(report, testing::AllOf(HasSubstr(".yaml:5"), HasSubstr(message)));
    }
}

}  // namespace
}  // namespace Engine
