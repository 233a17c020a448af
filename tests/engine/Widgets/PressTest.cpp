/*
 * Checks how presses reach widgets and what the controls report back. Input is queued on the test
 * device and handled when a frame is stepped; the controls then call operations on a recorder that
 * sits on the canvas, and the tests take and compare its list of calls. A second fixture compares
 * hit testing with the drawn picture, pixel by pixel. Positions are in pixels of the default 540 ×
 * 960 screen, except where the hit tests set a screen of 200 × 120.
 */
#include <fmt/format.h>

#include "engine/Widgets/Button.h"
#include "engine/Widgets/Canvas.h"
#include "engine/Widgets/CanvasGroup.h"
#include "engine/Widgets/CanvasImage.h"
#include "engine/Widgets/EventSystem.h"
#include "engine/Widgets/RectTransform.h"
#include "engine/Widgets/Slider.h"
#include "engine/Widgets/Toggle.h"
#include "tests/Support/Drawing.h"
#include "tests/Support/SceneTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Receives the controls' events as text, in the order they arrive. The scene names these
// operations by the strings given in Describe, so a renamed operation must be renamed in the YAML
// too.
class CallRecorder : public Component {
public:
    std::vector<std::string> Calls;

    void OnClicked(std::string name) { Calls.push_back(std::move(name)); }
    void OnSwitched(bool isOn) { Calls.push_back(fmt::to_string(isOn)); }
    // One decimal keeps whole steps readable as "1.0" and would still reveal a value that was not
    // rounded.
    void OnSlid(float value) { Calls.push_back(fmt::format("{:.1f}", value)); }

    static void Describe(Fields<CallRecorder>& fields) {
        fields.AddOperation("OnClicked", &CallRecorder::OnClicked);
        fields.AddOperation("OnSwitched", &CallRecorder::OnSwitched);
        fields.AddOperation("OnSlid", &CallRecorder::OnSlid);
    }
};

class WidgetPressTest : public Testing::SceneTest {
protected:
    // Low covers x from 50 to 150 and High from 100 to 200, both with y from 50 to 150. So x = 60
    // lies on Low alone, while x = 125 lies on both, where the later sibling High is in front.
    static constexpr Vec2 OnLow{60, 100};
    static constexpr Vec2 OnBoth{125, 100};
    static constexpr Vec2 OnSwitch{270, 480};

    WidgetPressTest() {
        // Registered before the text is loaded, because the text names the component.
        Scene().Components().Add<CallRecorder>();
        LoadText(R"(
children:
  - { name: Camera, position: [5, 0, 0], rotation: [20, 30, 10], Camera: {} }
  - name: Canvas
    Canvas: {}
    CanvasGroup: {}
    CallRecorder: {}
    EventSystem: { DragThreshold: 20 }
    children:
      - from: Widgets/LevelTile
        name: Low
        RectTransform: { Anchor: 0, Position: 100, Size: 100 }
        Button: { OnClick: { call: OnClicked, argument: low } }
      - from: Widgets/LevelTile
        name: High
        RectTransform: { Anchor: 0, Position: [150, 100], Size: 100 }
        Button: { OnClick: { call: OnClicked, argument: high } }
      - { from: Widgets/Switch, Toggle: { OnChanged: OnSwitched } }
      - from: Widgets/Slider
        RectTransform: { Position: [0, 200], Size: [400, 64] }
        Slider: { MaxValue: 4, IsWholeNumbers: true, OnChanged: OnSlid }
      - { name: Decoration, CanvasImage: {}, CanvasText: { Text: Over everything } }
      - { from: Widgets/Curtain, active: false }
)");
        Step();
    }

    // Empties the list as it reads it, so each check sees just the calls made since the previous
    // one.
    std::vector<std::string> TakeCalls() { return std::exchange(ComponentAt<CallRecorder>("Canvas").Calls, {}); }

    // Presses in one frame and releases in the next, with no movement reported in between; the
    // release position alone tells how far the finger went.
    void Drag(const Vec2& from, const Vec2& to) {
        Device().Input().Press(from);
        Step();
        Device().Input().Release(to);
        Step();
    }

    /// Taps, and tells whether the game would have seen the press as a widget's.
    bool IsTapTaken(const Vec2& pixel) {
        Device().Input().Tap(pixel);
        Step();
        // Read between the two frames, while the press is current. The second frame lets the tap
        // finish, so its click is recorded before the caller looks at the calls.
        const bool isTaken = Device().Input().IsPressTaken();
        EXPECT_EQ(EventSystem::IsPointerOverWidget(), isTaken);
        Step();
        return isTaken;
    }
};

TEST_F(WidgetPressTest, TheTopmostControlTakesThePressOnBothKindsOfCanvas) {
    for (const auto mode : {Canvas::Modes::Overlay, Canvas::Modes::Camera}) {
        ComponentAt<Canvas>("Canvas").Mode = mode;
        EXPECT_TRUE(IsTapTaken(OnBoth));
        EXPECT_TRUE(IsTapTaken(OnLow));
        // Two pixels left of Low's edge at 50, so the press goes through to the game.
        EXPECT_FALSE(IsTapTaken({48, 100}));
        EXPECT_THAT(TakeCalls(), ElementsAre("high", "low"));
    }

    // A canvas of its own with a higher sorting order lifts Low above High, although High is the
    // later sibling.
    ObjectAt("Canvas/Low").AddComponent<Canvas>().SortingOrder = 1;
    Tap(OnBoth);
    // At zero scale Low covers no area, so the same tap falls to High again.
    ObjectAt("Canvas/Low").GetTransform().SetLocalScale(Vec3(0));
    Tap(OnBoth);
    EXPECT_THAT(TakeCalls(), ElementsAre("low", "high"));
}

// A press lands on a widget just where it is drawn: turned, below an unevenly scaled and turned parent, on both kinds
// of canvas, and seen through a turned camera.
class WidgetHitTest : public Testing::SceneTest {
protected:
    /// A fresh scene from `text` on a 200 × 120 screen, after one frame, and its picture.
    Image Show(const std::string& text) {
        Restart();
        Device().SetScreenSize({200, 120});
        Testing::Drawing drawing;
        LoadText(text);
        Step();
        return drawing.Draw();
    }
};

// The uneven scale between two rotations shears the widget, so neither its upright bounds nor a
// plain rotated rectangle would describe it. The reference size equals the screen size, which
// keeps one unit at one pixel.
TEST_F(WidgetHitTest, APressTakesTheWidgetWhereItIsDrawn) {
    for (const char* mode : {"Overlay", "Camera"}) {
        SCOPED_TRACE(mode);
        const Image picture = Show(fmt::format(R"(
children:
  - {{ name: Eye, tag: MainCamera, rotation: [0, 0, 20], Camera: {{ Clear: Color, Background: [0, 0, 1] }} }}
  - name: Canvas
    Canvas: {{ Mode: {}, ReferenceSize: [200, 120] }}
    children:
      - name: Holder
        rotation: [0, 0, 30]
        scale: [1.5, 0.6, 1]
        RectTransform: {{ Size: [60, 40] }}
        children:
          - {{ name: Red, rotation: [0, 0, -50], RectTransform: {{ Size: [50, 30] }}, CanvasImage: {{ Color: [1, 0, 0], TakesPresses: true }} }}
)",
                                               mode));
        Canvas& canvas = ComponentAt<Canvas>("Canvas");
        const Component* red = &ComponentAt<CanvasImage>("Canvas/Holder/Red");
        // The background is pure blue, so blended pixels on the outline do not count as red.
        const auto isRed = [&](int x, int y) {
            const Color32 pixel = picture.At(x, y);
            return pixel.R > 200 && pixel.B < 50;
        };
        int drawnPixels = 0, wrong = 0;
        // Starts and ends one pixel inside the picture so that the neighbours read below exist.
        for (int y = 1; y + 1 < picture.Height; ++y) {
            for (int x = 1; x + 1 < picture.Width; ++x) {
                // Only pixels away from the widget's edge, whose neighbours all agree.
                bool isEdge = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) isEdge |= isRed(x + dx, y + dy) != isRed(x, y);
                if (isEdge) continue;
                drawnPixels += isRed(x, y);
                // Pixel (x, y) is tested at its centre, hence the half. A mismatch counts in both
                // directions: drawn but not hit, and hit but not drawn.
                wrong += (canvas.WidgetAt(Vec2(x, y) + 0.5f) == red) != isRed(x, y);
            }
        }
        // Guards against passing with nothing drawn. The widget covers about 50 × 30 × 1.5 × 0.6 =
        // 1350 pixels before the edge is left out.
        EXPECT_GT(drawnPixels, 500);
        EXPECT_EQ(wrong, 0);
    }
}

// A canvas in front of a camera fills its view below any parent, mirrors too; an uneven parent scale is met square to
// the camera, where it need not shear the canvas.
TEST_F(WidgetHitTest, ACanvasFillsTheCamerasViewBelowAnyParent) {
    // The parents cover no change, rotation with even scale, mirroring, both together, and an
    // uneven scale.
    for (const char* parent : {"scale: [1, 1, 1]", "rotation: [0, 0, 40], scale: [2, 2, 2]", "scale: [-1, 1, 1]",
                               "rotation: [0, 0, 30], scale: [-2, 2, 2]", "rotation: [0, 0, 20], scale: [2, 0.5, 1]"}) {
        SCOPED_TRACE(parent);
        const Image picture = Show(fmt::format(R"(
children:
  - {{ name: Eye, tag: MainCamera, rotation: [0, 0, 20], Camera: {{ Clear: Color, Background: [0, 0, 1] }} }}
  - {{ name: Rig, {}, children: [{{ name: Canvas, Canvas: {{ Mode: Camera, ReferenceSize: [200, 120] }}, children: [
      {{ RectTransform: {{ AnchorMin: 0, AnchorMax: 1, Size: [-20, -20] }}, CanvasImage: {{ Color: [1, 0, 0] }} }}] }}] }}
)",
                                               parent));
        // Red 10 pixels in from each edge, to a pixel.
        int wrong = 0;
        for (int y = 0; y < picture.Height; ++y) {
            for (int x = 0; x < picture.Width; ++x) {
                // The red area should span x from 10 to 190 and y from 10 to 110. Pixels 9 and 10,
                // and 189 and 190 across, belong to neither set, which gives the outline its one
                // pixel of tolerance.
                const bool isInside = x >= 11 && x < 189 && y >= 11 && y < 109;
                const bool isOutside = x < 9 || x >= 191 || y < 9 || y >= 111;
                if (isInside || isOutside) wrong += (picture.At(x, y).R > 200) != isInside;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(WidgetPressTest, WhatCannotBeUsedDoesNotClick) {
    auto& button = ComponentAt<Button>("Canvas/Low");
    auto& group = ComponentAt<CanvasGroup>("Canvas");
    // The last value tells who gets the press. A disabled or covered button still keeps it from
    // the game without clicking, while a hidden or faded one, or one whose group takes no presses,
    // lets it through.
    const std::tuple<const char*, std::function<void(bool)>, bool> cases[] = {
        {"disabled", [&](bool is) { button.IsInteractable = !is; }, true},
        {"in a disabled group", [&](bool is) { group.IsInteractable = !is; }, true},
        {"behind a curtain", [&](bool is) { ObjectAt("Canvas/Curtain").SetActive(is); }, true},
        {"in a group without presses", [&](bool is) { group.TakesPresses = !is; }, false},
        {"faded out", [&](bool is) { group.Opacity = is ? 0 : 1; }, false},
        {"hidden", [&](bool is) { button.GetObject().SetActive(!is); }, false},
    };
    for (const auto& [name, apply, isTaken] : cases) {
        apply(true);
        EXPECT_EQ(IsTapTaken(OnLow), isTaken) << name;
        EXPECT_THAT(TakeCalls(), IsEmpty()) << name;
        // Undone before the next case, since all cases share one scene.
        apply(false);
    }
}

TEST_F(WidgetPressTest, APressClicksWhenItEndsOnItsControlOrWithinTheDragThreshold) {
    // Moves 45 pixels, beyond the threshold of 20, but ends on Low, so it clicks. The next one
    // ends outside Low after just 15 pixels, and clicks too.
    Drag(OnLow, {60, 145});
    Drag(OnLow, {45, 100});
    EXPECT_THAT(TakeCalls(), ElementsAre("low", "low"));
    // None of these click: 25 pixels away and off Low, then over High, which covers Low there,
    // then a press that began outside Low and merely ended on it.
    Drag(OnLow, {35, 100});
    Drag(OnLow, OnBoth);
    Drag({45, 100}, OnLow);
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(WidgetPressTest, APressIsDroppedWithItsTouchOrItsControl) {
    Input& input = Device().Input();
    input.BeginTouch(1, OnLow);
    Step();
    EXPECT_TRUE(ComponentAt<Button>("Canvas/Low").IsPressed());
    input.CancelTouch(1);
    Step();
    EXPECT_FALSE(ComponentAt<Button>("Canvas/Low").IsPressed());

    input.Press(OnLow);
    Step();
    // The release arrives after the press was cancelled, so it must not count as a click.
    input.CancelAll();
    input.Release(OnLow);
    Step(2);
    EXPECT_FALSE(ComponentAt<Button>("Canvas/Low").IsPressed());

    input.Tap(OnLow);
    // The tap is queued but no frame has handled it yet when its target is destroyed.
    Scene().Destroy(ObjectAt("Canvas/Low"));
    Step(2);
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(WidgetPressTest, OneTileWearsTheRingUntilItIsHidden) {
    Tap(OnLow);
    // High is in front here, so the ring moves from Low to High.
    Tap(OnBoth);
    EXPECT_FALSE(ObjectAt("Canvas/Low/Ring").IsActive());
    EXPECT_TRUE(ObjectAt("Canvas/High/Ring").IsActive());
    ObjectAt("Canvas").SetActive(false);
    ObjectAt("Canvas").SetActive(true);
    EXPECT_FALSE(ObjectAt("Canvas/High/Ring").IsActive());
}

TEST_F(WidgetPressTest, AToggleReportsClicksButNotCodeAndAppearsInItsState) {
    auto& toggle = ComponentAt<Toggle>("Canvas/Switch");
    Tap(OnSwitch);
    // Right after the click the look is still fading in.
    EXPECT_LT(toggle.OnLook->Opacity, 1);
    Tap(OnSwitch);

    // Turned on by code just after reappearing, the toggle must show its final look within one
    // frame, with no fade, and report nothing: the two recorded calls come from the taps.
    toggle.GetObject().SetActive(false);
    toggle.GetObject().SetActive(true);
    toggle.IsOn = true;
    Step();
    EXPECT_EQ(toggle.OnLook->Opacity, 1);
    EXPECT_EQ(toggle.Knob->AnchorMin().x, 1);
    EXPECT_THAT(TakeCalls(), ElementsAre("true", "false"));
}

TEST_F(WidgetPressTest, ASliderFollowsTheFingerInWholeStepsWithinItsLimits) {
    auto& slider = ComponentAt<Slider>("Canvas/Slider");
    // The slider spans x from 70 to 470 for values 0 to 4, so 185 and 190 are about 1.15 and 1.2.
    // Both round to 1, which is reported once.
    Drag({185, 680}, {190, 680});
    // Starts near 2.1, reported as 2, and is released far beyond the right end, which is limited
    // to 4.
    Drag({280, 680}, {2000, 0});
    slider.SetValue(3);
    // Gives the fill time to arrive at 3 / 4; the value set by code is not reported.
    RunFor(0.5f);
    EXPECT_THAT(TakeCalls(), ElementsAre("1.0", "2.0", "4.0"));
    EXPECT_EQ(slider.Fill->AnchorMax().x, 0.75f);

    // With an empty range the value falls to 0 and the fill is switched off.
    slider.MaxValue = 0;
    RunFor(0.5f);
    EXPECT_EQ(slider.Value(), 0);
    EXPECT_FALSE(slider.Fill->GetObject().IsActive());
}

}  // namespace
}  // namespace Engine
