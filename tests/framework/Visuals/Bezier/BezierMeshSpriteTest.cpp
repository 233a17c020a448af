/*
 * Tests how a chain of Bezier nodes becomes lines, meshes and drawn pixels, and how places on it
 * are found again. The fixture creates the sprite; a test then sets its fields and calls Load,
 * which builds everything from the values of that moment. Places are given as a time from 0 to 1
 * over the whole chain, of which each line takes a share by its length. Edits to the chain change
 * these shares at once, while the geometry follows with RefreshLines.
 */
#include "engine/Rendering/Material.h"
#include "framework/Common/Toolkit/Creation.h"
#include "framework/Common/Toolkit/Hierarchy.h"
#include "framework/Components.h"
#include "framework/Visuals/Bezier/BezierMeshSprite.h"
#include "tests/Support/Drawing.h"
#include "tests/Support/SceneTest.h"

namespace {

using Corvand::Common::BezierPoint;
using Corvand::Visuals::BezierMeshSprite;
using Corvand::Visuals::BezierNode;
using Engine::Color;
using Engine::Mesh;
using Engine::Vec2;
using Engine::Vec3;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// Compares whole vectors by distance, which leaves room for rounding in sampled curves.
MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

// A shared node for AddPoint and AddLine; PointsDefined holds its points by value instead.
BezierNode Node(float x, float y = 0) {
    return std::make_shared<BezierPoint>(BezierPoint{.P = {x, y, 0}});
}

/// Positive when a closed mesh faces outwards. Measured from a point off every face, so that a hole shows too.
float Volume(const Mesh& mesh) {
    const auto corner = [&](std::size_t i) { return mesh.Vertices()[mesh.Triangles()[i]] - Vec3(7, 11, 13); };
    float volume = 0;
    for (std::size_t i = 0; i < mesh.Triangles().size(); i += 3) {
        // Signed volume of the tetrahedron between the reference point and one triangle. Over a
        // closed mesh the parts outside the body cancel out, and a mesh turned inside out gives a
        // negative sum.
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    }
    return volume;
}

class BezierSprite : public Testing::SceneTest {
protected:
    BezierSprite() {
        Corvand::RegisterComponents(Scene().Components());
        LoadText(R"(
children:
  - { name: Globals, tag: Globals, Globals: {}, children: [{ name: Desktop, PlatformGlobals: {} }] }
  - { name: Camera, position: [0, 0, -10], Camera: { IsOrthographic: true, Background: "#000000" }, PureCamera: {} }
  - { name: Path, BezierMeshSprite: { DefaultMaterial: Sprite } }
)");
        Path = &ComponentAt<BezierMeshSprite>("Path");
    }

    /// Loads the sprite with nodes at these places on the x axis.
    void Load(std::initializer_list<float> xs) {
        // Appends, so nodes that a test has put into PointsDefined stay in front; Load({}) uses
        // those alone.
        for (const float x : xs) Path->PointsDefined.push_back({.P = {x, 0, 0}});
        Path->LoadComponent();
    }

    // Returns the line's index and the time within that line, from 0 to 1. The index is -1 when
    // the chain has no lines.
    std::pair<int, float> LineAt(float t, float offset) {
        std::pair<int, float> place;
        Path->GetLineAt(place.first, place.second, t, offset);
        return place;
    }

    // The chain time at which each line ends: four lines of equal length give 0.25, 0.5, 0.75 and
    // 1.
    std::vector<float> Ranges() {
        std::vector<float> ends;
        for (int i = 0; i < Path->LinesNumber(); ++i) ends.push_back(Path->GetTimeAt(i, 1));
        return ends;
    }

    BezierMeshSprite* Path = nullptr;
};

TEST_F(BezierSprite, ABandKeepsItsWidthToItsEndsAndFacesUp) {
    Path->Type = BezierMeshSprite::Types::Band2Sided;
    // Even a zero Up vector has to give the normals checked below, which point to the camera at z
    // = -10.
    Path->Up = {};
    Load({0, 1});

    const Mesh& mesh = *Path->Mesh();
    EXPECT_EQ(mesh.Name(), "Path-mesh");
    // 15 samples with two vertices each. The 14 stretches between them take two triangles on each
    // of two sides, which is 12 indices.
    ASSERT_EQ(mesh.VertexCount(), 30);
    EXPECT_EQ(mesh.Triangles().size(), 14u * 12);
    EXPECT_THAT(mesh.Vertices().front(), IsNear(Vec3(0, -0.5f, 0)));
    EXPECT_THAT(mesh.Vertices().back(), IsNear(Vec3(1, 0.5f, 0)));
    EXPECT_EQ(mesh.UVs().back(), Vec2(1, 1));
    EXPECT_THAT(mesh.Normals(), Each(IsNear(Vec3(0, 0, -1))));
}

TEST_F(BezierSprite, ATubeIsClosedAtTheEndsOfTheChain) {
    Path->Type = BezierMeshSprite::Types::Cubic;
    Path->Size = {0.5f, 1.5f, 1};
    Load({0, 1, 4});
    // The cross-section of 0.5 by 1.5 times the length of 4 gives 3.
    EXPECT_NEAR(Volume(*Path->Mesh()), 3, 0.01f);
    EXPECT_THAT(std::span(Path->Mesh()->UVs()).first(4),
                testing::ElementsAreArray({Vec2(0, 0), Vec2(0.25f, 0), Vec2(1, 0), Vec2(0.75f, 0)}));

    Path->DeleteLine(0);
    Path->RefreshLines();
    // The length left is 3, so 0.75 * 3 = 2.25. The new start at x = 1 needs a cap of its own, or
    // the volume would be off.
    EXPECT_NEAR(Volume(*Path->Mesh()), 2.25f, 0.01f);
}

TEST_F(BezierSprite, StraightStretchesLoseTheirSamples) {
    Path->ResolutionBendMin = 0.01f;
    Load({0, 1});
    // A straight line has no bend to keep samples for, so its two ends remain, with two vertices
    // each.
    EXPECT_EQ(Path->Mesh()->VertexCount(), 4);

    Path->ResolutionForced = 4;
    // The changed setting reaches the mesh through this mark and the refresh after it. Four forced
    // stretches need 5 samples, hence 10 vertices.
    Path->SetMeshDirty(true);
    Path->RefreshLines();
    EXPECT_EQ(Path->Mesh()->VertexCount(), 10);
}

TEST_F(BezierSprite, OffsetsCrossJointsAndStopAtGaps) {
    Load({0, 1, 2});
    // Starts a separate piece from x = 5 to 7. The lengths are now 1, 1 and 2, so the lines end at
    // 0.25, 0.5 and 1.
    Path->AddLine(Node(5), Node(7));
    EXPECT_EQ(LineAt(0.25f, 0), std::pair(0, 1.0f));
    // 0.125 + 0.25 = 0.375, which is 1.5 units along the chain and so the middle of the second
    // line.
    EXPECT_EQ(LineAt(0.125f, 0.25f), std::pair(1, 0.5f));
    // 0.875 would lie beyond the gap, so the move stops at the end of the second line.
    EXPECT_EQ(LineAt(0.125f, 0.75f), std::pair(1, 1.0f));
    // A time of 9 counts as 1. Going back by 0.75 would cross the gap, so it stops at the start of
    // the third line.
    EXPECT_EQ(LineAt(9, -0.75f), std::pair(2, 0.0f));

    // No geometry bridges the gap.
    Path->RefreshLines();
    // Negative indices count from the end: -1 is the third of three lines, and -4 is out of range
    // just as 3 is.
    EXPECT_EQ(Path->GetLine(-1)->Vertices.front().x, 5);
    EXPECT_EQ(Path->GetLine(3), nullptr);
    EXPECT_EQ(Path->GetLine(-4), nullptr);
}

TEST_F(BezierSprite, EditsRefreshTheRangesAndTheTextureThatFollowsThem) {
    Load({1, 2, 3, 4});
    Path->AddPoint(Node(0), 0);
    EXPECT_EQ(Path->FirstPoint()->P.x, 0);
    EXPECT_THAT(Ranges(), ElementsAre(0.25f, 0.5f, 0.75f, 1));

    // Splits the line from 2 to 3 into two halves, which meet in one shared node and not in two
    // equal ones.
    Path->AddPoint(Node(2.5f), 3);
    EXPECT_EQ(Path->GetPointOfLine(2, 1), Path->GetPointOfLine(3, 0));
    EXPECT_THAT(Ranges(), ElementsAre(0.25f, 0.5f, 0.625f, 0.75f, 1));

    Path->RefreshLines();
    for (const int index : {-1, 99, 2}) Path->DeleteLine(index);
    EXPECT_THAT(Ranges(), ElementsAre(0.5f, 1));
    Path->RefreshLines();
    // The first line's nodes have not moved, but its share has grown from 0.25 to 0.5, and its
    // texture coordinates must follow.
    EXPECT_EQ(Path->GetLine(0)->UVs.back().y, 0.5f);
    EXPECT_FLOAT_EQ(Path->Mesh()->Bounds().Max().x, 2);
}

TEST_F(BezierSprite, EmptyAndDegenerateChains) {
    Load({3});
    Path->AddPoint(Node(1));
    // Leaves the chain without a line, so the queries below have to give their fallback answers.
    Path->DeleteLine(0);
    EXPECT_EQ(LineAt(0.5f, 0), std::pair(-1, 0.0f));
    EXPECT_EQ(Path->GetNearestToPoint({}), -1);
    EXPECT_EQ(Path->GetSizeAt(0), Vec3(1));
    EXPECT_EQ(Path->LastPoint(), nullptr);

    // The total length is zero or not a number here, so shares by length cannot be worked out and
    // the two lines get half each.
    for (const float x : {0.0f, Engine::Infinity, NAN}) {
        Path->LoadPoints(std::vector<BezierPoint>(3, {.P = {x, 0, 0}}));
        Path->CreateMesh();
        EXPECT_THAT(Ranges(), ElementsAre(0.5f, 1));
        EXPECT_EQ(LineAt(NAN, 0), std::pair(0, 0.0f));
    }
}

TEST_F(BezierSprite, CreatedHandlesMakeASmoothSymmetricalArch) {
    Load({0, 3});
    Path->HandleRatio = 0.2f;
    Path->CreateHandles();
    // The handle is the ratio times the distance to the neighbour: 0.2 * 3 = 0.6, pointing back.
    EXPECT_THAT(Path->LastPoint()->HPrev, IsNear(Vec3(-0.6f, 0, 0)));

    // The nodes are now (0, 0), (3, 4) and (6, 0). Both lines are 5 long, so the middle handles
    // have length 0.2 * 5 = 1, parallel to the line between the outer nodes.
    Path->LastPoint()->P.y = 4;
    Path->AddPoint(Node(6));
    Path->CreateHandles();
    EXPECT_THAT(Path->GetPointOfLine(0, 1)->HPrev, IsNear(Vec3(-1, 0, 0)));
    EXPECT_THAT(Path->GetPointOfLine(0, 1)->HNext, IsNear(Vec3(1, 0, 0)));
    // An end takes the middle handle's direction mirrored about its line: (1, 0) about (0.6, 0.8)
    // gives (0.72 - 1, 0.96).
    EXPECT_THAT(Path->GetTangentAt(0), IsNear(Vec3(-0.28f, 0.96f, 0)));
    EXPECT_THAT(Path->GetTangentAt(0.5f), IsNear(Vec3(1, 0, 0)));
    EXPECT_THAT(Path->GetTangentAt(1), IsNear(Vec3(-0.28f, -0.96f, 0)));
}

TEST_F(BezierSprite, SizesAndColoursEaseBetweenNodes) {
    Path->PointsDefined = {{.Color = {1, 0, 0, 1}}, {.P = {1, 0, 0}, .Color = {0, 0, 1, 1}, .Size = Vec3(5)}};
    Path->Size = {2, 1, 1};
    Load({});
    Path->SetColor({1, 1, 0.5f, 1});
    // The eased weight at a third is (1 - cos 60°) / 2 = 0.25, so the node size is 1 + 4 * 0.25 =
    // 2, multiplied by the sprite's own size. The colour uses the same weight and is multiplied by
    // the one set above.
    EXPECT_THAT(Path->GetSizeAt(1 / 3.0f), IsNear(Vec3(4, 2, 2)));
    EXPECT_THAT(Path->GetColorAt(1 / 3.0f).ToVec4(), IsNear(Engine::Vec4(0.75f, 0, 0.125f, 1)));
}

TEST_F(BezierSprite, NearestQueriesFollowAMovedChain) {
    Load({0, 1, 2});
    Path->MovePoints({10, 0, 0});
    Path->GetTransform().SetLocalPosition({100, 0, 0});
    // The middle node's 1, the move of 10 and the object's 100. The mesh bounds are local and
    // leave out the 100.
    EXPECT_EQ(Path->GetWorldPointAt(0.5f), Vec3(111, 0, 0));
    EXPECT_FLOAT_EQ(Path->Mesh()->Bounds().Center.x, 11);

    EXPECT_EQ(Path->GetNearestToWorldPoint({111, 5, 0}), 0.5f);
    EXPECT_EQ(Path->GetNearestToWorldPlane({110.5f, 5, 0}, {1, 0, 0}, false), 0.25f);
    // The whole chain is equally far from this plane, so the distance to the given point decides:
    // x = 11.5 is three quarters along.
    EXPECT_EQ(Path->GetNearestToPlane({11.5f, 0, 9}, {0, 0, 1}, true), 0.75f);

    // A cache that was dirty at the move does not move twice.
    Path->SetMeshDirty(true);
    Path->MovePoints({10, 0, 0});
    // Two moves of 10 put the middle node at 21; a cache moved twice would give another place.
    EXPECT_EQ(Path->GetNearestToPoint({21, 0, 0}), 0.5f);
}

// The truth is where the chain is drawn: its points through the sprite's transform, sampled densely.
TEST_F(BezierSprite, WorldQueriesMeasureInTheWorld) {
    Path->PointsDefined = {{.P = {2, 0, 0}}, {.P = {0, 0, 0}}, {.P = {0, 1, 0}}};
    Path->LoadComponent();
    auto& parent = Scene().CreateObject("Parent").GetTransform();
    Path->GetTransform().SetParent(&parent, false);
    // Uneven, mirrored and turned scales, on the sprite or its parent, for which the nearest place
    // in local units can be the wrong one. In the first pose the query (1.5, 4) is (1.5, 0.4)
    // locally and looks nearest to the flat arm, 0.4 away. In the world that arm is 4 away and the
    // upright one 1.5.
    const struct {
        Vec3 ParentScale;
        float ParentTurn;
        Vec3 Scale;
        float Turn;
    } poses[] = {
        {Vec3(1), 0, {1, 10, 1}, 0},  {Vec3(1), 0, {1, 10, 1}, 30},  {Vec3(1), 0, {-3, 1, 1}, 90},
        {Vec3(1), 0, {2, -5, 1}, 30}, {{2, 0.5f, 1}, 0, Vec3(1), 0}, {Vec3(2), 30, {1, 4, 1}, 0},
    };
    const auto turn = [](float degrees) { return glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1)); };
    for (const auto& pose : poses) {
        parent.SetLocalScale(pose.ParentScale);
        parent.SetLocalRotation(turn(pose.ParentTurn));
        Path->GetTransform().SetLocalScale(pose.Scale);
        Path->GetTransform().SetLocalRotation(turn(pose.Turn));
        for (const Vec3& query : {Vec3(1.5f, 4, 0), Vec3(-3, 2, 0), Vec3(4, -1, 0), Vec3(0.5f, 0.5f, 0)}) {
            float nearest = Engine::Infinity;
            for (int i = 0; i <= 3000; ++i) {
                nearest = std::min(nearest, glm::distance(Path->GetWorldPointAt(i / 3000.0f), query));
            }
            // Compared by distance and not by time, since two places on the chain may be equally
            // near. Half a step of 1.1 is 0.55, which the tolerance of 0.6 covers.
            const float found = glm::distance(Path->GetWorldPointAt(Path->GetNearestToWorldPoint(query)), query);
            // The cache samples each local unit 12 times, which stretches to under 1.1 units here.
            EXPECT_NEAR(found, nearest, 0.6f) << query.x << ", " << query.y << " at turn " << pose.Turn;

            // Of unit length, so that the dot products below are distances from the plane.
            const Vec3 normal = glm::normalize(Vec3(1, 2, 0));
            float lowest = Engine::Infinity;
            for (int i = 0; i <= 3000; ++i) {
                lowest = std::min(lowest, std::abs(glm::dot(normal, Path->GetWorldPointAt(i / 3000.0f) - query)));
            }
            const float height =
                glm::dot(normal, Path->GetWorldPointAt(Path->GetNearestToWorldPlane(query, normal, false)) - query);
            EXPECT_NEAR(std::abs(height), lowest, 0.6f) << query.x << ", " << query.y << " at turn " << pose.Turn;
        }
    }
}

TEST_F(BezierSprite, LineMeshesComeBackWithTheirLayer) {
    Path->HasLineSeperatedMesh = true;
    Path->MeshLayerName = "Layer";
    Load({0, 1, 2});
    // Indices start at 0, the numbers in the names at 1.
    EXPECT_EQ(Path->GetLine(1)->Mesh->Name(), "Path-line-2-mesh");
    Step();
    const std::size_t objects = Scene().ObjectCount();

    Path->CreateMesh();
    // Lets the replaced line objects go, so that an unchanged count shows that none were left
    // behind.
    Step();
    EXPECT_EQ(Scene().ObjectCount(), objects);
    // CreateMesh goes on counting, so the second line is now number 4. LoadMesh, used in the next
    // test, begins again at 1.
    EXPECT_EQ(ComponentAt<Engine::MeshFilter>("Path/Layer/Path-line-4").Mesh->VertexCount(), 30);
    // The geometry is in the lines' meshes, so the sprite's own one stays empty.
    EXPECT_THAT(Path->Mesh()->Vertices(), IsEmpty());

    Path->MovePoints({0, 3, 0});
    EXPECT_THAT(Path->GetLine(1)->MeshRenderer->Bounds().Center, IsNear(Vec3(1.5f, 3, 0)));
    Path->DeleteLine(0);
    Path->RefreshLines();
    // The former second line is now the first and keeps its place.
    EXPECT_THAT(Path->GetLine(0)->MeshRenderer->Bounds().Center, IsNear(Vec3(1.5f, 3, 0)));
    EXPECT_EQ(ObjectAt("Path/Layer").GetTransform().Children().size(), 1);
}

TEST_F(BezierSprite, ItKeepsTheChildrenThatItIsGivenAndRebuildsOnlyItsOwn) {
    LoadText(R"(
children:
  - name: Lined
    BezierMeshSprite: { DefaultMaterial: Sprite, HasLineSeperatedMesh: true, PointsDefined: [{}, { P: [1, 0] }, { P: [2, 0] }] }
    children: [{ name: Label, WorldText: { Text: A } }, { name: Marker }]
  - name: Whole
    BezierMeshSprite: { DefaultMaterial: Sprite, PointsDefined: [{}, { P: [1, 0] }] }
    children: [{ name: Label, WorldText: { Text: B } }]
)");
    const auto children = [&](std::string_view path) {
        std::vector<std::string> names;
        for (const Engine::Transform& child : ObjectAt(path).GetTransform().Children()) {
            // Objects marked for destruction can still be listed as children, so they are left
            // out.
            if (!child.GetObject().IsDoomed()) names.push_back(child.GetObject().Name());
        }
        return names;
    };
    Step();
    // The order matters too: the given children keep their places and the line objects come after
    // them.
    EXPECT_THAT(children("Lined"), ElementsAre("Label", "Marker", "Lined-line-1", "Lined-line-2"));
    EXPECT_THAT(children("Whole"), ElementsAre("Label"));

    for (const char* path : {"Lined", "Whole"}) ComponentAt<BezierMeshSprite>(path).LoadMesh();
    Step();
    EXPECT_THAT(children("Lined"), ElementsAre("Label", "Marker", "Lined-line-1", "Lined-line-2"));
    EXPECT_EQ(ComponentAt<Engine::MeshFilter>("Lined/Lined-line-2").Mesh->VertexCount(), 30);
    EXPECT_THAT(children("Whole"), ElementsAre("Label"));

    // A copy comes with copies of the line objects, which its own lines replace.
    Corvand::Common::Toolkit::Instantiate(&ComponentAt<BezierMeshSprite>("Lined"))->LoadComponent();
    Step();
    EXPECT_THAT(children("Lined (1)"), ElementsAre("Label", "Marker", "Lined (1)-line-1", "Lined (1)-line-2"));
    EXPECT_THAT(children("Lined"), ElementsAre("Label", "Marker", "Lined-line-1", "Lined-line-2"));
}

TEST_F(BezierSprite, ASecondMaterialGetsVerticesAndColoursOfItsOwn) {
    Path->Material2 = Scene().Assets().Get<Engine::Material>("Additive");
    Path->IsUV2 = Path->IsColored = true;
    Path->UV2Size = {1, 4};
    Path->UV2OffsetByDirection = {1, 0};
    Path->PointsDefined = {{.Color = Color::Black()}};
    Load({1});

    const Mesh& mesh = *Path->Mesh();
    // 30 vertices for each of the two materials. The second set starts at 30, so vertex 30 is at
    // the black first node again.
    ASSERT_EQ(mesh.Colors().size(), 60u);
    EXPECT_EQ(mesh.Colors()[30], Color::Black());
    EXPECT_EQ(mesh.Triangles(1).front(), mesh.Triangles(0).front() + 30);
    EXPECT_EQ(mesh.UVs()[28], Vec2(0, 1));
    // The same corner as vertex 28 in the second set: its y is 1 * 4, and the offset by direction
    // adds 0.5 to x.
    EXPECT_THAT(mesh.UVs()[58], IsNear(Vec2(0.5f, 4)));
    EXPECT_THAT(Path->MeshRenderer()->Materials(), ElementsAre(Path->DefaultMaterial, Path->Material2));
}

TEST_F(BezierSprite, ItIsDrawnInItsColourOnceAndFades) {
    Device().SetScreenSize({32, 32});
    Testing::Drawing drawing;
    Load({-4, 4});
    Step();
    Path->SetColor({1, 0.5f, 0, 1});
    Path->SetLocalTransparency(0.5f);
    for (const bool isColoredByLine : {false, true}) {
        Path->IsColored = Path->HasLineSeperatedMesh = isColoredByLine;
        Path->LoadMesh();
        // Half of (255, 128, 0) over black. A colour applied both to the vertices and by the
        // material would give a green of 32 and not 64.
        EXPECT_THAT(drawing.Draw().At(16, 16), Testing::IsColor(128, 64, 0)) << isColoredByLine;
    }
}

TEST_F(BezierSprite, ACopyThatComesWithARendererIsAlsoColouredOnceAndFollowsSetColor) {
    Device().SetScreenSize({32, 32});
    Testing::Drawing drawing;
    Load({-4, 4});
    Path->SetColor({1, 0.5f, 0, 1});
    Step();
    for (const bool isColored : {false, true}) {
        Path->IsColored = isColored;
        BezierMeshSprite& copy = *Corvand::Common::Toolkit::Instantiate(Path);
        copy.LoadComponent();
        // Hides the original, which lies in the same place, so that the pixel shows the copy.
        Path->GetObject().SetActive(false);
        EXPECT_THAT(drawing.Draw().At(16, 16), Testing::IsColor(255, 128, 0)) << isColored;
        // The copy has to change its own colour after loading, whether that is held in the
        // vertices or not.
        copy.SetColor({0, 0.5f, 1, 1});
        EXPECT_THAT(drawing.Draw().At(16, 16), Testing::IsColor(0, 128, 255)) << isColored;
        Corvand::Common::Toolkit::Destroy(copy);
    }
}

}  // namespace
