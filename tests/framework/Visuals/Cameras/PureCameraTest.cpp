/*
 * Checks which components a camera notifies late in a frame, and in what order. A Follower appends
 * its letter to a string in the fixture when it is called, so one frame's string shows who was
 * called and when. The tests create followers, change the camera or place requests, run a frame
 * and compare the letters. The last ones cover what loading a scene and starting play do to
 * cameras.
 */
#include "framework/Common/Toolkit/Destruction.h"
#include "tests/Support/AllocationCounter.h"
#include "tests/framework/Visuals/CameraSceneTest.h"

namespace Corvand::Visuals {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

class Follower : public PureCameraComponent {
public:
    std::function<void()> OnNotified;

protected:
    void OnCameraIsLateUpdating() override { OnNotified(); }
};

class PureCameraTest : public CameraSceneTest {
protected:
    Follower& Add(
        char name, std::function<void()> reaction = [] {}) {
        Follower& follower = Create<Follower>();
        // The letter is written before the reaction runs, so a follower whose reaction throws
        // still shows up in the string.
        follower.OnNotified = [=, this] {
            notified += name;
            reaction();
        };
        return follower;
    }

    std::string NotifiedInNextFrame() {
        notified.clear();
        Step();
        return notified;
    }

    std::string notified;
};

TEST_F(PureCameraTest, NotifiesAllAfterAChangeAndOtherwiseThoseWhoAsk) {
    Build();
    Follower& a = Add('a');
    Follower& b = Add('b');
    Follower& c = Add('c');
    EXPECT_EQ(NotifiedInNextFrame(), "abc");
    EXPECT_EQ(NotifiedInNextFrame(), "");

    // c asks twice but keeps its first place, while a loses its place by leaving and asking again:
    // c, a, b becomes c, b, a.
    for (Follower* asking : {&c, &a, &c, &b}) asking->RefreshOnLateUpdate();
    a.RemoveFromOnLateUpdate();
    a.RefreshOnLateUpdate();
    EXPECT_EQ(NotifiedInNextFrame(), "cba");

    // The camera change below notifies everyone, but c, who asked, comes before the others.
    c.RefreshOnLateUpdate();
    Camera().GetTransform().SetPosition({1, 0, -10});
    EXPECT_EQ(NotifiedInNextFrame(), "cab");

    Device().SetScreenSize({300, 100});
    EXPECT_EQ(NotifiedInNextFrame(), "abc");
}

TEST_F(PureCameraTest, ARequestDuringThePassWaitsAFrameAndAllocatesNothing) {
    Build();
    Follower* again = nullptr;
    again = &Add('a', [&] { again->RefreshOnLateUpdate(); });
    EXPECT_EQ(NotifiedInNextFrame(), "a");
    EXPECT_EQ(NotifiedInNextFrame(), "a");

    const AllocationCounter allocations;
    Step(3);
    EXPECT_EQ(allocations.Count(), 0);
}

TEST_F(PureCameraTest, ADestroyedOrFailingComponentDoesNotDisturbThePass) {
    Build();
    Follower* victim = nullptr;
    // a is called before b, so b is gone before its turn. This reaction runs again in the last
    // frame, hence victim takes the result of Destroy instead of keeping the old pointer.
    Add('a', [&] { victim = Common::Toolkit::Destroy(victim); });
    victim = &Add('b');
    Follower& failing = Add('c', [] { throw Engine::Error("broken"); });
    Add('d');
    EXPECT_EQ(NotifiedInNextFrame(), "acd");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));

    // The request is still pending when its component is destroyed, and the next pass must do
    // without it.
    failing.RefreshOnLateUpdate();
    Common::Toolkit::Destroy(failing);
    Camera().SetViewPosition({1, 1});
    EXPECT_EQ(NotifiedInNextFrame(), "ad");
}

TEST_F(PureCameraTest, AComponentThatOutlivesItsCameraFindsTheNextOne) {
    Start();
    Follower& kept = Add('a');
    kept.RefreshOnLateUpdate();
    Scene().KeepAcrossScenes(kept.GetObject());
    Scene().Assets().AddFile("Next.yaml", "children: [{ from: Visuals/Camera, name: Camera }]");
    Scene().Load("Next");

    EXPECT_EQ(kept.MainCamera(), &Camera());
    EXPECT_EQ(NotifiedInNextFrame(), "a");
}

TEST_F(PureCameraTest, LoadingWithoutAFrameworkCameraFails) {
    LoadText("children: [{ from: Visuals/Globals }, { tag: MainCamera, Camera: {} }, { PureSprite: {} }]");
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("There is no main camera on scene!")));
}

TEST_F(PureCameraTest, TheEditorCameraGoesWhenPlayStarts) {
    Start("  - { name: Helper, Camera: {} }", "OrthoCamera: { EditorCamera: /Helper }");
    EXPECT_EQ(Scene().Find("Helper"), nullptr);
}

}  // namespace
}  // namespace Corvand::Visuals
