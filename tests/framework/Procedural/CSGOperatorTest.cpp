/*
 * Runs a CSGOperator in a loaded scene on two unit cubes that overlap by a quarter, and measures
 * what appears on the output object. The operator acts during scene steps, so each test changes a
 * field, steps, then reads the output mesh or the errors taken from the scene. Volumes identify
 * the operation: 0.75 for the difference, 1.75 for the union and 0.25 for the intersection.
 */
#include "engine/Rendering/MeshRenderer.h"
#include "framework/Components.h"
#include "framework/Visuals/Procedural/CSGObject.h"
#include "framework/Visuals/Procedural/CSGOperator.h"
#include "framework/Visuals/Procedural/CSGSceneObject.h"
#include "framework/Visuals/Procedural/SolidConversion.h"
#include "tests/Support/SceneTest.h"
#include "tests/framework/Plugins/TestSolids.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

class CSGOperatorTest : public Testing::SceneTest {
protected:
    CSGOperatorTest() {
        Corvand::RegisterComponents(Scene().Components());
        // Slightly more than a physics step, so that rounding cannot make a frame shorter than
        // one.
        FrameSeconds = Scene::PhysicsStepSeconds * 1.01f;
        LoadText(R"(
children:
  - { name: A, CSGObject: {} }
  - { name: B, position: [0.75, 0, 0], CSGObject: { SolidMesh: Cube } }
  - { name: Out, CSGObject: {} }
  - { name: Operator, CSGOperator: { operation: Difference, objectA: /A, objectB: /B, output: /Out, ObjMaterial: Unlit } }
)");
        // A holds a bare solid and no SolidMesh, so assigning nullopt later leaves it with nothing
        // to read again.
        ComponentAt<CSGObject>("A").AssignSolid(TestSolids::Box({-0.5, -0.5, -0.5}, {0.5, 0.5, 0.5}));
    }

    CSGOperator& Operator() { return ComponentAt<CSGOperator>("Operator"); }
    std::shared_ptr<Mesh> Shown() { return ComponentAt<MeshFilter>("Out").Mesh; }
    double ShownVolume() { return TestSolids::Volume(Corvand::Visuals::ConvertMeshToSolid(*Shown(), 0)); }
};

TEST_F(CSGOperatorTest, ShowsTheOperationAndFollowsChangesWithoutRereadingTheOperands) {
    Step();
    EXPECT_NEAR(ShownVolume(), 0.75, 1e-6);
    EXPECT_THAT(ComponentAt<MeshRenderer>("Out").Materials(), ElementsAre(Operator().ObjMaterial));
    EXPECT_FALSE(ObjectAt("A").IsActiveSelf() || ObjectAt("B").IsActiveSelf());

    // Holding the pointer keeps the first mesh alive, so a later mesh cannot get the same address
    // and pass for it.
    const std::shared_ptr<Mesh> first = Shown();
    Step(3);
    EXPECT_EQ(Shown(), first);
    Operator().enableOperator = true;
    Step();
    EXPECT_NE(Shown(), first);

    // With A's solid gone, the right volumes below can come only from the operands read earlier: 1
    // + 1 - 0.25 = 1.75 for the union.
    ComponentAt<CSGObject>("A").AssignSolid(std::nullopt);
    Operator().operation = CSGOperator::OperatorType::Union;
    Step();
    EXPECT_NEAR(ShownVolume(), 1.75, 1e-6);
    Operator().operation = CSGOperator::OperatorType::Intersection;
    Step();
    EXPECT_NEAR(ShownVolume(), 0.25, 1e-6);
}

TEST_F(CSGOperatorTest, StaysIdleWithoutTheFirstSolid) {
    ComponentAt<CSGObject>("A").AssignSolid(std::nullopt);
    Step();
    Operator().enableOperator = true;
    Step();
    // One entry after two steps and a set flag: the failure is not reported again. A direct
    // ApplyCSG throws instead.
    EXPECT_THAT(TakeErrors(), ElementsAre("ObjectA is not a CSGObject."));
    EXPECT_FALSE(ObjectAt("Out").GetComponent<MeshFilter>());
    EXPECT_THROW(Operator().ApplyCSG(), Error);
}

TEST_F(CSGOperatorTest, StaysIdleWithoutTheSecondObject) {
    Operator().objectB = nullptr;
    Step(2);
    EXPECT_THAT(TakeErrors(), ElementsAre("ObjectB is not a CSGObject."));
    // Operands are hidden once an operation works, so a failed start must leave A visible.
    EXPECT_TRUE(ObjectAt("A").IsActive());
}

TEST_F(CSGOperatorTest, AMissingOutputIsReportedOnce) {
    Operator().output = nullptr;
    Step(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("There is no output")));
}

TEST_F(CSGOperatorTest, GenerateSolidMovesTheSolidOnlyOnAnObjectWithAMeshFilter) {
    CSGObject& holder = ComponentAt<CSGObject>("A");
    holder.GetTransform().SetPosition({3, 0, 0});
    holder.GenerateSolid();
    EXPECT_THAT(TakeErrors(), ElementsAre("No mesh filter to get vertices from."));

    CSGSceneObject::GenerateMesh(holder.GetObject(), nullptr, *holder.GetSolid());
    EXPECT_LT(ComponentAt<MeshFilter>("A").Mesh->Normals().at(0).x, 0) << "normals are computed for a bare solid";
    holder.GenerateSolid();
    // The first vertex has x = -0.5 and the object stands at 3, which gives 2.5. A second shift
    // would give 5.5.
    EXPECT_EQ(holder.GetSolid()->getVertices()[0].x, 2.5);
}

TEST_F(CSGOperatorTest, EachApplicationPlacesTheOutputSolidOnceFromItsOwnSpace) {
    const auto smallestX = [](const Carvex::Solid& solid) {
        double x = INFINITY;
        for (const Carvex::Point3d& vertex : solid.getVertices()) x = std::min(x, vertex.x);
        return x;
    };
    struct Case {
        const char* Name;
        bool FromSolidMesh;
        double OwnX;  ///< The smallest x of the solid in the output's own space.
    };
    for (const Case& c : {Case{"assigned", false, 0}, Case{"read from SolidMesh", true, -0.5}}) {
        SCOPED_TRACE(c.Name);
        CSGObject& out = ComponentAt<CSGObject>("Out");
        out.GetTransform().SetPosition({2, 0, 0});
        out.SolidMesh = ComponentAt<CSGObject>("B").SolidMesh;
        // Without an assigned solid, GetSolid reads SolidMesh and places the solid at once: -0.5 +
        // 2 = 1.5.
        out.AssignSolid(c.FromSolidMesh ? std::nullopt : std::optional(TestSolids::Box({0, 0, 0}, {1, 1, 1})));
        if (c.FromSolidMesh) {
            EXPECT_EQ(smallestX(*out.GetSolid()), c.OwnX + 2) << "when it is read";
        }
        for (int application = 1; application <= 3; ++application) {
            // Flipped rather than set, because the operator reacts to a change and the flag
            // carries over into the next case. A shift that added up would show as 4 after the
            // second application of the first case.
            Operator().enableOperator = !Operator().enableOperator;
            Step();
            EXPECT_EQ(smallestX(*out.GetSolid()), c.OwnX + 2) << "after application " << application;
        }
    }
}

}  // namespace
