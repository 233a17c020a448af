/*
 * Tests how a ColliderInteractorHolder finds the objects under a touch, offers them presses,
 * drags, hovering and keys, and keeps one of them as the touch's owner. Touchable records every
 * kind of call in a Journal shared through the scene, and the tests compare that record after
 * moving the pointer or pressing keys. Further tests measure objects and check the colliders
 * fitted to them. ColliderShapesTest goes further and draws a sprite, then compares each pixel
 * with the collider.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/Physics/Collider2D.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "framework/Common/Toolkit/Destruction.h"
#include "framework/Components.h"
#include "framework/Visuals/Interactors/ColliderInteractorHolder.h"
#include "tests/Support/Drawing.h"
#include "tests/Support/SceneTest.h"

using namespace Corvand::Visuals;
using Engine::Rect;
using Engine::Vec2;
using Engine::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Kept by the scene, so all the Touchables of a test write into the same list and the order
// between objects is preserved.
struct Journal {
    std::vector<std::string> Calls;
};

// An interactor that notes each call under its object's name and answers with Accepts, so that one
// flag decides whether it takes part or lets the touch through.
class Touchable : public ColliderInteractor {
public:
    bool Accepts = true;

    // Makes Accepts available to the scene texts, next to the inherited fields.
    static void Describe(Engine::Fields<Touchable>& fields) {
        fields.Inherit<ColliderInteractor>();
        fields.Add("Accepts", &Touchable::Accepts);
    }

private:
    /// Repeats are left out, since drags and hovering are reported every frame.
    bool Note(const std::string& call) {
        auto& calls = GetScene().Shared<Journal>().Calls;
        const std::string line = GetObject().Name() + " " + call;
        // Only the first occurrence since the list was last cleared is kept, so a test that
        // expects the same call twice must clear the list in between.
        if (std::ranges::find(calls, line) == calls.end()) calls.push_back(line);
        return Accepts;
    }

    // The answer is ignored here and in the next two, since these calls only inform.
    void OnColliderInteractorHolderIsSettingOfExclusivity(ColliderInteractorHolder&) override { Note("owns"); }
    void OnColliderInteractorHolderIsClearingOfExclusivity(ColliderInteractorHolder&) override { Note("cleared"); }
    void OnColliderInteractorIsCancelledOn() override { Note("cancelled"); }
    bool OnColliderInteractorIsKeyDown(Engine::Key) override { return Note("key"); }
    bool OnColliderInteractorIsPressedOn(const Vec3&) override { return Note("pressed"); }
    bool OnColliderInteractorIsDraggingOn(const Vec3&, bool isInside) override {
        return Note(isInside ? "dragged inside" : "dragged outside");
    }
    bool OnColliderInteractorIsReleasedOn(const Vec3&, bool isInside) override {
        return Note(isInside ? "released inside" : "released outside");
    }
    bool OnColliderInteractorIsOverOn(const Vec3&, bool isOver, int level) override {
        return Note(fmt::format("over {} {}", isOver, level));
    }
};

class ColliderInteractorTest : public Testing::SceneTest {
protected:
    ColliderInteractorTest() {
        Corvand::RegisterComponents(Scene().Components());
        // Touchable exists only in this test, so it has to be added by hand before a scene text
        // can name it.
        Scene().Components().Add<Touchable>();
        Device().SetScreenSize({1000, 1000});
        // A square ring, 2 units across, without its top right quarter.
        Scene().Assets().AddFile("Hook.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">
            <path fill-rule="evenodd" d="M0 0H100V100H200V200H0Z M25 125H75V175H25Z"/></svg>)");
    }

    /// Objects that are not told otherwise are circles of radius 0.5.
    ColliderInteractorHolder& Load(const std::string& settings, const std::string& objects) {
        LoadText(R"(
layers: [Other]
children:
  - { tag: Globals, Globals: {}, children: [{ PlatformGlobals: {} }] }
  - { tag: MainCamera, position: [0, 0, -10], Camera: { IsOrthographic: true }, OrthoCamera: { ViewDesignSize: 10 } }
  - name: Holder
    PureCameraInteractor: {}
    ColliderInteractorHolder: { InteractiveLayerMask: Default, )" +
                 settings + "}\n    children:" + objects);
        // The pointer waits in the lower left corner, away from the objects in the middle, so that
        // no hovering is noted before a test moves it.
        Device().Input().MovePointer(Pixel({-4.9f, -4.9f}));
        Step(2);
        return ComponentAt<ColliderInteractorHolder>("Holder");
    }

    // The view is 10 units high on 1000 pixels, so a unit is 100 pixels and the world's origin
    // lies at pixel 500: (0.55, 0) becomes (555, 500).
    static Vec2 Pixel(const Vec2& world) { return world * 100.0f + 500.0f; }

    /// The calls of the next three frames, which is long enough for a release to be reported.
    std::vector<std::string> Calls() {
        Scene().Shared<Journal>().Calls.clear();
        Step(3);
        return Scene().Shared<Journal>().Calls;
    }

    // Asks the holder directly, with no input and no frame, so the result is the bare ranking of
    // the hits at that point.
    std::vector<std::string> NamesAt(const Vec2& position) {
        std::vector<std::string> names;
        for (const auto* found :
             ComponentAt<ColliderInteractorHolder>("Holder").CollectInteractorsAround({position, 0})) {
            names.push_back(found->GetObject().Name());
        }
        return names;
    }

    bool IsExclusive() { return ComponentAt<PureCameraInteractor>("Holder").IsExclusive(); }
    Engine::Input& Input() { return Device().Input(); }
};

// The camera looks from z = -10, so a smaller z is nearer, and the objects are listed with the
// farthest first to keep depth and tree order apart. Glass refuses everything. The last three lie
// in front of the others but must not take a press: Foreign is on a layer outside the mask, Hidden
// starts inactive, and Plain has a collider but no interactor.
constexpr auto Stack = R"(
      - { name: Back, position: [0, 0, 3], Touchable: { Collider: Circle, KeyCodes: [B] } }
      - { name: Middle, position: [0, 0, 2], Touchable: { Collider: Circle, KeyCodes: [A, B] } }
      - { name: Glass, position: [0, 0, 1], Touchable: { Collider: Circle, Accepts: false } }
      - { name: Foreign, layer: Other, Touchable: { Collider: Circle, KeyCodes: [A] } }
      - { name: Hidden, Touchable: { Collider: Circle, IsActiveByStart: false, KeyCodes: [C] } }
      - { name: Plain, CircleCollider2D: {} })";

TEST_F(ColliderInteractorTest, TheNearestThatAcceptsAPressOwnsTheTouchUntilTheRelease) {
    Load("IsTouch1Released: true", Stack);
    // A little outside the circle's radius of 0.5 still counts as a hit; 0.65, further down, does
    // not.
    Input().Press(Pixel({0.55f, 0}));
    // Glass is nearer and asked first but refuses, Middle accepts and becomes the owner, and Back
    // is never asked.
    EXPECT_THAT(Calls(), ElementsAre("Glass pressed", "Middle pressed", "Middle owns"));
    EXPECT_TRUE(IsExclusive());
    Input().Release();
    EXPECT_THAT(Calls(), ElementsAre("Middle released inside", "Middle cleared", "Middle cancelled"));
    EXPECT_FALSE(IsExclusive());

    Input().Tap(Pixel({0.65f, 0}));
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(ColliderInteractorTest, ADragIsFollowedOutsideAndOneFromElsewhereOwnsNothing) {
    Load("IsTouch1Released: true, IsTouch1Dragged: true", Stack);
    Input().Press(Pixel({0, 0}));
    EXPECT_THAT(Calls(), testing::Contains("Middle dragged inside"));
    Input().MovePointer(Pixel({3, 0}));
    // The owner goes on receiving the drag after the pointer has left it.
    EXPECT_THAT(Calls(), ElementsAre("Middle dragged outside"));
    Input().Release();
    // The release is reported a frame late, so there is one more drag before it.
    EXPECT_THAT(Calls(),
                ElementsAre("Middle dragged outside", "Middle released outside", "Middle cleared", "Middle cancelled"));

    // The press begins on nothing, so although the drag then reaches Glass and Middle and Middle
    // accepts it, there is no owner.
    Input().Press(Pixel({3, 0}));
    Step();
    Input().MovePointer(Pixel({0, 0}));
    EXPECT_THAT(Calls(), ElementsAre("Glass dragged inside", "Middle dragged inside"));
    EXPECT_FALSE(IsExclusive());
}

TEST_F(ColliderInteractorTest, HoveringCountsThoseInFrontAndNeedsAMouse) {
    Load("IsTouch1Over: true", Stack);
    Input().MovePointer(Pixel({0, 0}));
    // The level counts the accepting objects in front: Glass refuses and adds nothing, so Middle
    // is at 0 too, and Back behind Middle is at 1. Hidden is told that it is not under the
    // pointer, with level -1.
    EXPECT_THAT(Calls(),
                ElementsAre("Glass over true 0", "Middle over true 0", "Back over true 1", "Hidden over false -1"));
    // Without a mouse there is no pointer that could hover, so not even the reports of "not over"
    // are made.
    Device().SetPlatform(Engine::Platform::Android);
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(ColliderInteractorTest, TheHoldersKeysGoToTheFirstActiveObjectThatHasThem) {
    ColliderInteractorHolder& holder = Load("KeyCodes: [B, C]", Stack);
    // A is a key of Middle but not of the holder, and C is one of the holder's but belongs only to
    // the inactive Hidden, so both stay without effect.
    for (const Engine::Key key : {Engine::Key::A, Engine::Key::C}) {
        Input().PressKey(key);
        EXPECT_THAT(Calls(), IsEmpty());
    }
    Input().PressKey(Engine::Key::B);
    // Middle has B as well and is nearer, but for keys the order in the tree decides, and Back
    // comes first. Its ownership begins and ends within these frames.
    EXPECT_THAT(Calls(), ElementsAre("Back key", "Back owns", "Back cleared", "Back cancelled"));

    // Back, Middle, Glass and Hidden: an inactive interactor is counted, while Foreign on the
    // other layer is not.
    EXPECT_EQ(holder.Interactors().size(), 4);
    // An interactor that is loaded later joins the holder above it, even when it is not a direct
    // child.
    Create<Touchable>("Late", &ObjectAt("Holder/Plain").GetTransform()).LoadComponent();
    EXPECT_EQ(holder.Interactors().size(), 5);
    // Destroying an object takes its interactor off the holder's list as well.
    Corvand::Common::Toolkit::Destroy(ObjectAt("Holder/Back"));
    EXPECT_EQ(holder.Interactors().size(), 4);
}

TEST_F(ColliderInteractorTest, OwnershipEndsWithASkipOrEitherSideAndIsNeverShared) {
    ColliderInteractorHolder& holder = Load("", Stack);
    auto& back = ComponentAt<Touchable>("Holder/Back");
    auto& rival = Create<ColliderInteractorHolder>("Rival");
    auto& calls = Scene().Shared<Journal>().Calls;

    holder.SetExclusivityOnInteractor(&back);
    // The refusal names the interactor, its present holder and the one that asked, and leaves the
    // ownership as it was.
    EXPECT_THAT([&] { rival.SetExclusivityOnInteractor(&back); },
                testing::ThrowsMessage<Engine::Error>(
                    testing::ContainsRegex("^This interactor has already got an exclusivity in an other holder:Back.*, "
                                           "last holder:Holder.*, new holder:Rival")));
    // The rival owns nothing, so cancelling there must not end the ownership that the other holder
    // has.
    rival.CancelExclusivityOnInteractor();
    EXPECT_THAT(calls, ElementsAre("Back owns"));
    // Skipping the camera interactor on the holder's object ends the ownership, with the same two
    // calls as a cancel.
    ComponentAt<PureCameraInteractor>("Holder").SkipInteraction();
    EXPECT_THAT(calls, ElementsAre("Back owns", "Back cleared", "Back cancelled"));

    // Needed because "Back owns" is already in the list and would not be noted a second time.
    calls.clear();
    holder.SetExclusivityOnInteractor(&back);
    // The owner is destroyed before the holder cancels, so nobody is left to be told: the list has
    // no "Back cleared".
    Corvand::Common::Toolkit::Destroy(back);
    holder.CancelExclusivityOnInteractor();
    rival.SetExclusivityOnInteractor(&ComponentAt<Touchable>("Holder/Glass"));
    // When a holder goes, its living owner is told that the ownership has ended.
    Corvand::Common::Toolkit::Destroy(rival);
    EXPECT_THAT(calls, ElementsAre("Back owns", "Glass owns", "Glass cleared", "Glass cancelled"));
}

TEST_F(ColliderInteractorTest, ExactHitsComeBeforeNearOnesAndAPolyNeedsAnExactOne) {
    Load("", R"(
      - { name: Always, SpriteRenderer: &hook { Sprite: Hook.svg }, Touchable: { Collider: PolyAndBox, AreCollidersAlwaysEnabled: true } }
      - { name: Static, position: [0, 0, 1], SpriteRenderer: *hook, Touchable: { IsStatic: true } }
      - { name: Lenient, position: [0, 0, 2], SpriteRenderer: *hook, Touchable: { Collider: PolyAndCircle } }
      - { name: Poly, position: [0, 0, 3], SpriteRenderer: *hook, Touchable: {} }
      - { name: Box, position: [0, 0, 4], SpriteRenderer: *hook, Touchable: { Collider: Box } }
      - { name: None, SpriteRenderer: *hook, Touchable: { Collider: None } })");
    // The first point lies well inside the drawn part. The second is 0.005 units into the missing
    // quarter and is still taken as a hit on the polygon.
    for (const Vec2& onIt : {Vec2(-0.5f, 0.5f), Vec2(0.005f, 0.5f)}) {
        // Depth alone does not decide: Always is nearest at z = 0 but comes after Box at z = 4.
        EXPECT_THAT(NamesAt(onIt), ElementsAre("Lenient", "Poly", "Box", "Always", "Static"));
    }
    // One point lies in the missing quarter and one in the hole. Poly and Static have nothing but
    // their polygon and drop out, while the others are still hit through their box or circle.
    for (const Vec2& besideIt : {Vec2(0.5f, 0.5f), Vec2(-0.5f, -0.5f)}) {
        EXPECT_THAT(NamesAt(besideIt), ElementsAre("Box", "Always", "Lenient"));
    }
    // The picture reaches 1 unit from its centre, but the circle goes through its corners at
    // sqrt(2) = 1.41, so 1.3 is inside the circle and outside every box.
    EXPECT_THAT(NamesAt({1.3f, 0}), ElementsAre("Lenient"));

    const auto* polygon = ComponentAt<Touchable>("Holder/Poly").PolyCollider();
    // Although the search above found this object, its polygon is not left enabled.
    EXPECT_FALSE(polygon->IsEnabled());
    // The outline of a square without one quarter has six corners, and the hole has four.
    EXPECT_THAT(polygon->Paths(), ElementsAre(testing::SizeIs(6), testing::SizeIs(4)));
    EXPECT_FALSE(ComponentAt<Touchable>("Holder/Static").ShapeCollider());
}

TEST_F(ColliderInteractorTest, AnObjectIsMeasuredByTheFirstShapeThatItHas) {
    // The object stands at x = 1 with a scale of 2, so [0, 0, 3, 4] becomes [1, 0, 6, 8] with half
    // its diagonal, 5, as the radius. An empty RectSurface passes on to the next shape. For the
    // polygon the radius is the farthest corner, 2 * 2 = 4, not half the diagonal of its box. An
    // object without a shape gets an empty rectangle and 0.
    const struct {
        const char* Components;
        Rect World;
        float Radius;
    } cases[] = {
        {"RectSurface: { Rect: [0, 0, 3, 4] }, SpriteRenderer: { Sprite: Hook.svg }", {1, 0, 6, 8}, 5},
        {"RectSurface: {}, PolygonCollider2D: { Enabled: false, Paths: [[[-2, 0], [0, 1], [2, 0], [0, -1]]] }",
         {-3, -2, 8, 4},
         4},
        {"SpriteRenderer: { Sprite: { Texture: Hook.svg, Rect: [0, 0, 150, 200], Pivot: 0 } }", {1, 0, 3, 4}, 2.5f},
        {"MeshFilter: { Mesh: Cube }, MeshRenderer: {}", {0, -1, 2, 2}, std::sqrt(2.0f)},
        {"RectTransform: { Anchor: 0, Position: [1, 0], Size: [3, 4] }", {-2, -4, 6, 8}, 5},
        {"", {}, 0}};
    for (const auto& expected : cases) {
        LoadText(fmt::format("children: [{{ name: It, position: [1, 0], scale: 2, {} }}]", expected.Components));
        Rect rect;
        // Starts at an impossible value, so the 0 expected in the last case must really have been
        // written.
        float radius = -1;
        ColliderInteractor::SeekWorldRectAndRadiusOf(ObjectAt("It"), rect, radius);
        EXPECT_EQ(ToString(rect), ToString(expected.World)) << expected.Components;
        EXPECT_FLOAT_EQ(radius, expected.Radius) << expected.Components;
        // The next case loads another object called It, so this one has to be gone before the path
        // is looked up again.
        Corvand::Common::Toolkit::Destroy(ObjectAt("It"));
        Step();
    }
}

TEST_F(ColliderInteractorTest, CollidersAreFittedInTheObjectsOwnSpace) {
    Load("", R"(
      - { name: Frame, position: [3, 1], RectSurface: { Rect: [0, 0, 2, 1] } }
      - { name: Borrower, position: [1, 1], scale: 2, Touchable: { Collider: Box, Size: 0.5, ShapeSource: ../Frame } }
      - { name: Bare, position: [-3, 2], Touchable: { Collider: Circle, Size: 2 } }
      - { name: Quad, position: [-3, -3], MeshFilter: { Mesh: Quad }, MeshRenderer: {}, Touchable: {} }
      - { name: Measured, SpriteRenderer: { Sprite: { Texture: Hook.svg, Rect: [0, 100, 200, 100] } }, Touchable: { Collider: None } })");
    const auto& box = ComponentAt<Engine::BoxCollider2D>("Holder/Borrower");
    // Frame covers x 3 to 5 and y 1 to 2, with its centre at (4, 1.5). Seen from Borrower at (1,
    // 1) with a scale of 2, that is (3, 0.5) / 2 = (1.5, 0.25).
    EXPECT_EQ(box.Offset, Vec2(1.5f, 0.25f));
    // The frame's 2 by 1 is halved by Size and halved again by the object's own scale.
    EXPECT_EQ(box.Size, Vec2(0.5f, 0.25f));
    // Bare has nothing to be measured by, so its circle of 0.5 is doubled by Size, and a point 0.9
    // from the centre is inside.
    EXPECT_THAT(NamesAt({-3.9f, 2}), ElementsAre("Bare"));
    // The point is 0.57 from the centre, near a corner, where a circle of radius 0.5 would not
    // reach.
    EXPECT_THAT(NamesAt({-3.4f, -3.4f}), ElementsAre("Quad"));

    auto& measured = ComponentAt<Touchable>("Holder/Measured");
    // The object was loaded without a collider, and StartColliders has to build one for the kind
    // that is set now.
    measured.Collider = ColliderInteractor::Colliders::Box;
    measured.StartColliders(true);
    // The sprite's part is 2 by 1 units, but only its left half is drawn, and the box fits what is
    // drawn.
    EXPECT_EQ(ComponentAt<Engine::BoxCollider2D>("Holder/Measured").Size, Vec2(1, 1));
    // No polygon collider remains on an object that asked for a box only.
    EXPECT_FALSE(measured.GetObject().GetComponent<Engine::PolygonCollider2D>());
}

}  // namespace

/// A white square of 4 by 4 units on black, drawn 20 pixels a unit, whose colliders are held against the picture.
class ColliderShapesTest : public Testing::SceneTest {
protected:
    ColliderShapesTest() {
        Corvand::RegisterComponents(Scene().Components());
        // 200 pixels for a view of 10 units give 20 pixels a unit.
        Device().SetScreenSize({200, 200});
    }

    // Counts of pixels, gathered by Compare. Missed and Extra measure the collider against the
    // drawing itself, while Beyond allows for a circle, which must cover more than the square it
    // surrounds.
    struct Picture {
        int Drawn = 0;
        int Missed = 0;  ///< Drawn, but not hit.
        int Extra = 0;   ///< Hit, but not drawn.
        int Beyond = 0;  ///< Hit, and farther from the drawing's centre than any drawn pixel, by more than a pixel.
    };

    /// Every pixel of the picture, tested against the shape collider at the world point that the camera shows there.
    Picture Compare(const std::string& kind, const std::string& parentPose, const std::string& pose,
                    const std::string& look = "Sprite: { Texture: Visuals/Square.svg, PixelsPerUnit: 1 }") {
        // A fresh scene for each comparison. References taken from the scene of an earlier call
        // must not be used after this.
        Restart();
        Corvand::RegisterComponents(Scene().Components());
        Device().SetScreenSize({200, 200});
        Testing::Drawing drawing;
        LoadText(fmt::format(R"(
children:
  - {{ tag: Globals, Globals: {{}}, children: [{{ PlatformGlobals: {{}} }}] }}
  - name: Camera
    tag: MainCamera
    position: [0, 0, -10]
    Camera: {{ IsOrthographic: true, Clear: Color, Background: [0, 0, 0] }}
    OrthoCamera: {{ ViewDesignSize: 10 }}
  - name: Parent{}
    children:
      - {{ name: It{}, SpriteRenderer: {{ {} }}, ColliderInteractor: {{ Collider: {} }} }}
)",
                             parentPose.empty() ? "" : "\n    " + parentPose, pose.empty() ? "" : ", " + pose, look,
                             kind));
        Step();
        const Engine::Image image = drawing.Draw();
        const auto& camera = ComponentAt<Engine::Camera>("Camera");
        const auto& interactor = ComponentAt<ColliderInteractor>("Parent/It");
        // The box or circle is preferred, so for PolyAndBox it is the box that is compared. The
        // polygon is used where there is no such shape.
        Engine::Collider2D* shape = interactor.ShapeCollider();
        if (!shape) shape = interactor.PolyCollider();

        std::vector<Vec2> drawn;
        std::vector<Vec2> hit;
        for (int y = 0; y < image.Height; ++y) {
            for (int x = 0; x < image.Width; ++x) {
                // Half a pixel is added to reach the pixel's centre, and the depth of 10 leads
                // from the camera at z = -10 to the plane z = 0 of the sprite.
                const Vec2 world(camera.ScreenToWorldPoint({x + 0.5f, y + 0.5f, 10}));
                // Edge pixels may be grey; one counts as drawn when it is more than half white.
                const bool isDrawn = image.At(x, y).R > 128;
                const bool isHit = shape->Contains(world);
                if (isDrawn) drawn.push_back(world);
                if (isHit) hit.push_back(world);
            }
        }
        Picture picture;
        picture.Drawn = static_cast<int>(drawn.size());
        Vec2 center(0);
        // The mean of the drawn points. If nothing was drawn the loop does not run, so there is no
        // division by zero.
        for (const Vec2& point : drawn) center += point / static_cast<float>(drawn.size());
        float reach = 0;
        // The reach needs the finished centre, hence this second pass over the same points.
        for (const Vec2& point : drawn) {
            reach = std::max(reach, glm::distance(point, center));
            picture.Missed += !shape->Contains(point);
        }
        for (const Vec2& point : hit) {
            // An exact comparison of floats works here because both lists were filled with the
            // same computed points.
            picture.Extra += std::ranges::find(drawn, point) == drawn.end();
            // One and a half pixels at 20 pixels a unit, 0.075 units, are left as a margin for the
            // rounding to pixels.
            picture.Beyond += glm::distance(point, center) > reach + 1.5f / 20;
        }
        return picture;
    }
};

// Pairs of the parent's pose and the object's own. They cover turns, mirroring and uneven scales
// on either level, but no turned object below an unevenly scaled parent, which would shear the
// square into a shape that a box cannot match.
const std::pair<const char*, const char*> Poses[] = {
    {"", ""},
    {"", "rotation: [0, 0, 30]"},
    {"", "rotation: [0, 0, 90]"},
    {"", "rotation: [0, 0, 30], scale: [1.5, 0.5, 1]"},
    {"", "rotation: [0, 0, 30], scale: [-1, 1, 1]"},
    {"", "rotation: [0, 0, 45], scale: [1, -0.75, 1]"},
    {"scale: 0.5", "rotation: [0, 0, 30], scale: 3"},
    {"rotation: [0, 0, 30]", "scale: [1.5, 0.5, 1]"},
    {"scale: [2, 0.5, 1]", "position: [0.25, 2, 0]"},
    {"rotation: [0, 0, -60]", "position: [0.5, 0, 0], scale: [-1, 1, 1]"},
};

TEST_F(ColliderShapesTest, ABoxCoversWhatIsDrawnAtAnyTurnMirrorOrScale) {
    for (const char* kind : {"Box", "PolyAndBox"}) {
        for (const auto& [parentPose, pose] : Poses) {
            const Picture picture = Compare(kind, parentPose, pose);
            // Pixels whose centres lie on an edge may go either way.
            const int edge = picture.Drawn / 40;
            // Without this, an empty picture would pass, as nothing would be missed. The plain
            // square covers 80 by 80 = 6400 pixels, which allows 160 along its edges.
            EXPECT_GT(picture.Drawn, 1000) << kind << " " << parentPose << " " << pose;
            EXPECT_LE(picture.Missed, edge) << kind << " " << parentPose << " " << pose;
            EXPECT_LE(picture.Extra, edge) << kind << " " << parentPose << " " << pose;
        }
    }
}

TEST_F(ColliderShapesTest, ABoxOrAPolygonCoversASpriteDrawnAtASizeOfItsOwn) {
    // The kind is pasted behind "Collider:" in the scene text, so it can bring further settings
    // along, as the last entry does with IsStatic.
    for (const auto& [kind, mode] :
         {std::pair("Box", "Sliced"), {"Box", "Tiled"}, {"Poly, IsStatic: true", "Sliced"}}) {
        // The pivot lies off the centre and the size differs from the texture's 4 by 4, so a
        // collider that ignored either would miss many of the 6 * 2 * 400 = 4800 pixels.
        const Picture picture = Compare(kind, "", "rotation: [0, 0, 30]",
                                        fmt::format("Sprite: {{ Texture: Visuals/Square.svg, PixelsPerUnit: 1, Pivot: "
                                                    "[0.25, 0.5] }}, DrawMode: {}, Size: [6, 2]",
                                                    mode));
        EXPECT_GT(picture.Drawn, 1000) << kind << " " << mode;
        EXPECT_LE(picture.Missed, picture.Drawn / 40) << kind << " " << mode;
        EXPECT_LE(picture.Extra, picture.Drawn / 40) << kind << " " << mode;
    }
}

TEST_F(ColliderShapesTest, APolygonIsWhatIsDrawn) {
    for (const auto& [parentPose, pose] : Poses) {
        // A static interactor is compared by its polygon, which has to follow the same turns,
        // mirrors and scales as the box does.
        const Picture picture = Compare("Poly, IsStatic: true", parentPose, pose);
        const int edge = picture.Drawn / 40;
        EXPECT_GT(picture.Drawn, 1000) << parentPose << " " << pose;
        EXPECT_LE(picture.Missed, edge) << parentPose << " " << pose;
        EXPECT_LE(picture.Extra, edge) << parentPose << " " << pose;
    }
}

// Measured in its own space, a turned square keeps its own numbers: 4 by 4 about its centre, and a circle through its
// corners, which a scale of 1.5 by 0.5 draws 6 by 2, so sqrt(10) in the world and sqrt(10) / 1.5 in its own units.
TEST_F(ColliderShapesTest, AShapeOfItsOwnKeepsItsOwnNumbers) {
    Compare("Box", "", "rotation: [0, 0, 30]");
    const auto& box = ComponentAt<Engine::BoxCollider2D>("Parent/It");
    // A box measured along the world's axes would be 4 * cos 30° + 4 * sin 30° = 5.46 wide
    // instead.
    EXPECT_EQ(box.Size, Vec2(4, 4));
    EXPECT_EQ(box.Offset, Vec2(0, 0));

    // This builds a new scene, so box above must not be read any more.
    Compare("Circle", "", "rotation: [0, 0, 30], scale: [1.5, 0.5, 1]");
    EXPECT_FLOAT_EQ(ComponentAt<Engine::CircleCollider2D>("Parent/It").Radius, std::sqrt(10.0f) / 1.5f);
}

TEST_F(ColliderShapesTest, ACircleHoldsWhatIsDrawnAndNoMore) {
    for (const auto& [parentPose, pose] : Poses) {
        const Picture picture = Compare("Circle", parentPose, pose);
        EXPECT_GT(picture.Drawn, 1000) << parentPose << " " << pose;
        // No margin for edges as with the box: the circle passes through the farthest corners, so
        // every drawn pixel's centre has to be inside. Extra is left unchecked, because a circle
        // around a square always covers more than the square.
        EXPECT_EQ(picture.Missed, 0) << parentPose << " " << pose;
        EXPECT_EQ(picture.Beyond, 0) << parentPose << " " << pose;
    }
}
