/*
 * Feeds mouse, finger and key input to a simulated device and checks what the camera reports as
 * its two touches. TouchTest turns each frame's down and up reports into a short string, so that
 * the frame in which something is reported is tested too. Holder objects write into a shared
 * trace, which shows the order in which interactors are asked or told to skip.
 * PlainCameraTouchTest builds cameras of other kinds and compares touch units and world points
 * with the engine camera's own answers.
 */
#include "framework/Common/Toolkit/Destruction.h"
#include "tests/framework/Visuals/CameraSceneTest.h"

namespace Corvand::Visuals {
namespace {

using namespace Testing;
using Result = PureCameraInteractor::ProcessingResult;

/// Takes the presses on the screen's right half.
const std::string Widget = R"(
  - Canvas: {}
    children: [{ RectTransform: { AnchorMin: [0.5, 0] }, CanvasImage: { TakesPresses: true } }]
)";

// Writes its object's name when it is asked and the name after a minus when it is skipped. Trace
// is used unchecked, so it must be set before the first pass; AddInteractor does that.
class Holder : public Engine::Component, public IPureCameraInteractorHolder {
public:
    Result Answer = Result::Untouched;
    std::function<void()> OnProcessed = [] {};
    std::string* Trace = nullptr;

    Result OnInteractorIsProcessing(PureCameraInteractor&) override {
        *Trace += GetObject().Name();
        // Runs after the name is written and before the answer is given, so a test can change the
        // scene in the middle of a pass.
        OnProcessed();
        return Answer;
    }
    void OnInteractorIsSkipping(PureCameraInteractor&) override { *Trace += '-' + GetObject().Name(); }
};

class TouchTest : public CameraSceneTest {
protected:
    Engine::Input& Input() { return Device().Input(); }

    /// What happened in each of the next frames, ended by '|': "v" is down and "^" up, with the touch's number.
    std::string Events(int frames = 1) {
        std::string events;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            // Reports within one frame appear in the order of these checks, so "^1v2" does not
            // tell which of the two came first.
            if (Camera().Touch1DownIsHappened()) events += "v1";
            if (Camera().Touch1UpIsHappened()) events += "^1";
            if (Camera().Touch2DownIsHappened()) events += "v2";
            if (Camera().Touch2UpIsHappened()) events += "^2";
            events += '|';
        }
        return events;
    }

    Holder& AddInteractor(const std::string& name, int order) {
        Holder& holder = Create<Holder>(name);
        holder.Trace = &trace;
        // The interactor sits on the same object as its holder, and its order is set before it is
        // loaded.
        auto& interactor = holder.GetObject().AddComponent<PureCameraInteractor>();
        interactor.Order = order;
        interactor.LoadComponent();
        return holder;
    }

    std::string NextTrace() {
        trace.clear();
        Step();
        return trace;
    }

    std::string trace;
};

TEST_F(TouchTest, AMouseDragIsMeasuredInScreenHeightsAndReleasedAFrameLate) {
    Start();
    Camera().SetMoveRatioForMouse(2);
    Input().MovePointer({10, 10});
    EXPECT_EQ(Events(), "|");
    EXPECT_THAT(Camera().Touch1Pos(), IsNear(0.1f, 0.1f));

    Input().Press({20, 50});
    // A press is reported in its first frame only, though the button stays down.
    EXPECT_EQ(Events(2), "v1||");
    Input().MovePointer({150, 25});
    Step();
    EXPECT_TRUE(Camera().Touch1IsDown());
    EXPECT_THAT(Camera().Touch1FirstPos(), IsNear(0.2f, 0.5f));
    // The pointer went from (20, 50) to (150, 25), which is (1.3, -0.25) in units of the screen's
    // height of 100 pixels, and the mouse ratio of 2 doubles that.
    EXPECT_THAT(Camera().Touch1Move(), IsNear(2.6f, -0.5f));
    EXPECT_THAT(Camera().TouchToWorldPoint(Camera().Touch1Pos()), IsNear(5, -2.5f, -10));

    Input().Release();
    // The first frame after the release is still empty; the second reports it.
    EXPECT_EQ(Events(3), "|^1||");
    // Button 1 of the mouse is reported as the second touch.
    Input().Tap({20, 50}, 1);
    EXPECT_EQ(Events(4), "v2||^2||");
}

TEST_F(TouchTest, APressThatBeganOnAWidgetIsNeverReported) {
    Start(Widget);
    AddInteractor("a", 0);
    Input().Press({150, 50});
    EXPECT_EQ(Events(), "|");
    // The interactors are still asked while the widget holds the press; only the camera's own
    // reports stay silent.
    EXPECT_EQ(trace, "a");
    // The release lies off the widget, yet nothing is reported, since it is the start of the press
    // that counts.
    Input().Release({20, 50});
    EXPECT_EQ(Events(4), "||||");

    Input().Tap({20, 50});
    EXPECT_EQ(Events(3), "v1||^1|");
}

TEST_F(TouchTest, ASecondFingerTakesOverAndHandsBack) {
    Device().SetPlatform(Engine::Platform::Android);
    Start();
    Input().BeginTouch(7, {10, 10});
    EXPECT_EQ(Events(), "v1|");
    Input().BeginTouch(3, {50, 50});
    // A second finger ends the first touch and begins the second in the same frame.
    EXPECT_EQ(Events(), "^1v2|");

    Input().MoveTouch(7, {20, 10});
    Input().MoveTouch(3, {50, 80});
    Step();
    // Both fingers are still measured, each from its own start: 10 pixels to the right and 30
    // upwards.
    EXPECT_THAT(Camera().Touch1Move(), IsNear(0.1f, 0));
    EXPECT_THAT(Camera().Touch2Move(), IsNear(0, 0.3f));

    Input().EndTouch(3, {50, 80});
    // Finger 7 is still down, so the first touch begins anew in the frame that reports the end of
    // the second.
    EXPECT_EQ(Events(2), "|v1^2|");
    Input().CancelTouch(7);
    // A cancelled finger is reported like a lifted one, also a frame late.
    EXPECT_EQ(Events(3), "|^1||");
}

TEST_F(TouchTest, ASecondFingerOnAWidgetEndsThePressUnreportedUntilAllAreLifted) {
    Device().SetPlatform(Engine::Platform::Android);
    Start(Widget);
    // The two ratios differ so that the result tells which one was used: 10 pixels give 0.1, times
    // 2 for a touch is 0.2, where the mouse's ratio would give 0.5.
    Camera().SetMoveRatioForTouch(2);
    Camera().SetMoveRatioForMouse(5);
    Input().BeginTouch(7, {20, 50});
    EXPECT_EQ(Events(), "v1|");
    Input().BeginTouch(3, {150, 50});
    // The first touch ends without a "^1", unlike when the second finger lands beside the widget.
    EXPECT_EQ(Events(2), "||");
    EXPECT_FALSE(Camera().Touch1IsDown() || Camera().Touch2IsDown());

    Input().MoveTouch(7, {30, 50});
    Step();
    // The move is measured although neither touch counts as down.
    EXPECT_THAT(Camera().Touch1Move(), IsNear(0.2f, 0));
    Input().EndTouch(3, {150, 50});
    // Lifting the finger on the widget does not hand the press back to finger 7. A new press is
    // reported only after both are gone.
    EXPECT_EQ(Events(2), "||");
    Input().EndTouch(7, {30, 50});
    EXPECT_EQ(Events(2), "||");

    Input().BeginTouch(8, {20, 50});
    EXPECT_EQ(Events(), "v1|");
}

TEST_F(TouchTest, AFingerKeepsItsRecordWhenTheListShifts) {
    Device().SetPlatform(Engine::Platform::Android);
    Start();
    for (const int finger : {1, 2, 3}) Input().BeginTouch(finger, {finger * 10, 0});
    Step();
    Input().EndTouch(1, {10, 0});
    Step(2);
    // Once finger 1 has left, finger 3 is the first touch and finger 2 remains the second, each
    // with its own position.
    EXPECT_THAT(Camera().Touch1Pos(), IsNear(0.3f, 0));
    EXPECT_THAT(Camera().Touch2Pos(), IsNear(0.2f, 0));
}

TEST_F(TouchTest, TheLastGivenOfTheHeldKeysSetsTheMove) {
    Start();
    Camera().SetMoveForKey(Engine::Key::Right, {1, 0});
    Camera().SetMoveForKey(Engine::Key::A, {-1, 0});
    // The refused call leaves the earlier move of A in place, as the -1 below shows.
    EXPECT_THROW(Camera().SetMoveForKey(Engine::Key::A, {}), Engine::Error);
    // A is pressed before Right and still wins, because the order in which the moves were given
    // decides, not the order of the key presses.
    Input().PressKey(Engine::Key::A);
    Input().PressKey(Engine::Key::Right);
    Step();
    EXPECT_THAT(Camera().Touch1Move(), IsNear(-1, 0));
}

TEST_F(TouchTest, TheChainEndsAtATouchAndAnExclusiveInteractorIsAskedFirst) {
    Start();
    AddInteractor("d", 9);
    AddInteractor("b", 1);
    Holder& c = AddInteractor("c", 5);
    AddInteractor("a", 1);
    // a and b share order 1, and a, though added later, is asked first.
    EXPECT_EQ(NextTrace(), "abcd");

    c.Answer = Result::TouchedExclusive;
    // c takes the touch for itself, so d is not asked but told to skip, and then a and b, which
    // had been asked already, are told to skip as well.
    EXPECT_EQ(NextTrace(), "abc-d-a-b");
    EXPECT_EQ(NextTrace(), "c-a-b-d");
    c.Answer = Result::Untouched;
    // c is still asked first in the pass in which it lets go; the one after that is back in plain
    // order.
    EXPECT_EQ(NextTrace(), "cabd");

    trace.clear();
    Camera().UpdateInteractions();
    Step();
    EXPECT_EQ(trace, "abcd") << "one pass a frame, whoever asks first";
}

TEST_F(TouchTest, InteractorsAreResortedAndMayBeDestroyedDuringThePass) {
    Start();
    Holder& a = AddInteractor("a", 1);
    Holder& b = AddInteractor("b", 2);
    AddInteractor("c", 3);
    AddInteractor("d", 4);
    auto& moving = ComponentAt<PureCameraInteractor>("d");
    // An interactor moves only as far as it must. Coming from the end with order 1, d stops behind
    // a, which also has 1; coming from the front with order 3, it stops before c, which also has
    // 3.
    for (const auto& [order, expected] : {std::pair{1, "adbc"}, {0, "dabc"}, {3, "abdc"}, {3, "abdc"}, {8, "abcd"}}) {
        moving.Order = order;
        Camera().AdjustInteractor(&moving);
        EXPECT_EQ(NextTrace(), expected);
    }

    // b is destroyed while a is being asked, so the pass must go on to c without it.
    a.OnProcessed = [&] { Common::Toolkit::Destroy(b); };
    EXPECT_EQ(NextTrace(), "acd");
    EXPECT_THROW(Camera().AdjustInteractor(nullptr), Engine::Error);
}

/// A plain framework camera, which may look in perspective or draw into a part of the screen.
class PlainCameraTouchTest : public TouchTest {
protected:
    PureCamera& StartWith(const Engine::Vec2i& screen, const std::string& camera) {
        // Each case begins with a restart, after which the components and the screen size are
        // given again before the scene is loaded.
        Restart();
        RegisterComponents(Scene().Components());
        Device().SetScreenSize(screen);
        LoadText("children:\n  - { from: Visuals/Globals }\n  - { name: Eye, tag: MainCamera, " + camera +
                 ", PureCamera: {} }\n");
        Step();
        return ComponentAt<PureCamera>("Eye");
    }
};

// Touch units measure the screen: a touch anywhere on it lies in TouchScreenRect, at its pixel over the screen's
// height.
TEST_F(PlainCameraTouchTest, TouchUnitsMeasureTheScreenWhateverTheViewportDraws) {
    for (const char* viewport : {"[0, 0, 1, 1]", "[0.25, 0, 0.5, 1]", "[0, 0.5, 1, 0.5]", "[0.1, 0.2, 0.3, 0.4]"}) {
        SCOPED_TRACE(viewport);
        PureCamera& camera =
            StartWith({400, 100}, std::string("position: [0, 0, -10], Camera: { IsOrthographic: true, Viewport: ") +
                                      viewport + " }");
        Input().MovePointer({399, 99});
        Step();
        // The screen is 100 pixels high, so pixel (399, 99) is (3.99, 0.99) with each of the
        // viewports.
        EXPECT_THAT(camera.Touch1Pos(), IsNear(3.99f, 0.99f));
        EXPECT_THAT(Numbers(camera.TouchScreenRect()), IsNear(0, 0, 4, 1));
        EXPECT_FLOAT_EQ(camera.TouchXRatio(), 4);
        // The world point that the drawing camera has at that pixel, inside its viewport or not.
        const Engine::Camera& drawing = *camera.Camera();
        EXPECT_THAT(camera.TouchToWorldPoint(camera.Touch1Pos()),
                    IsNearVector(drawing.ScreenToWorldPoint({399, 99, 0})));
    }
}

// In perspective a touch shows the point of the plane z = 0 that is drawn under it; orthographic answers stay on the
// camera's own plane.
TEST_F(PlainCameraTouchTest, APerspectiveTouchMeetsThePlaneOfTheScene) {
    const struct {
        const char* Camera;
        bool IsPerspective;
    } cases[] = {
        {"position: [0, 0, -10], Camera: {}", true},
        {"position: [1, 2, -8], rotation: [10, -15, 30], Camera: { FieldOfView: 40 }", true},
        {"position: [0, 0, -10], Camera: { Viewport: [0.25, 0.1, 0.5, 0.8] }", true},
        {"position: [1, 2, -10], rotation: [0, 0, 30], Camera: { IsOrthographic: true }", false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Camera);
        PureCamera& camera = StartWith({300, 200}, test.Camera);
        const Engine::Camera& drawing = *camera.Camera();
        for (const Engine::Vec3& point : {Engine::Vec3(0), Engine::Vec3(2, 1, 0), Engine::Vec3(-1.5f, 0.5f, 0)}) {
            const Engine::Vec2 pixel(drawing.WorldToScreenPoint(point));
            // Dividing by the screen's height of 200 turns the pixel into touch units.
            const Engine::Vec3 touched = camera.TouchToWorldPoint(pixel / 200.0f);
            if (test.IsPerspective) {
                EXPECT_THAT(touched, IsNearVector(point)) << Engine::ToString(point);
            } else {
                EXPECT_EQ(touched, drawing.ScreenToWorldPoint({pixel, 0}));
            }
        }
    }

    // Looking away from the plane, a touch shows none of it.
    PureCamera& away = StartWith({300, 200}, "position: [1, 2, -10], rotation: [0, 180, 0], Camera: {}");
    // Turned by 180 degrees at z = -10, the camera looks towards lower z and never meets z = 0, so
    // its own position is the answer.
    EXPECT_EQ(away.TouchToWorldPoint({0.9f, 0.3f}), Engine::Vec3(1, 2, -10));
}

}  // namespace
}  // namespace Corvand::Visuals
