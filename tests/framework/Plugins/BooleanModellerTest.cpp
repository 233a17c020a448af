/*
 * Checks the boolean operations on triangle solids by measuring what comes out. Random pairs drawn
 * from the families go through BooleanError, while hand-made boxes and spheres are held against
 * volumes, areas, counts and attributes worked out beforehand. The usual path is to build a
 * BooleanModeller from two solids and ask it for the union, the intersection or the difference.
 * Further tests cover empty, broken and random input, where the outcome has to be an empty or
 * valid solid, or a refusal that names the fault.
 */
#include <set>

#include <gmock/gmock.h>

#include "framework/Plugins/Carvex/BooleanModeller.h"
#include "tests/framework/Plugins/TestSolids.h"

namespace {

using namespace Carvex;
using namespace TestSolids;
using Shapes = Corvand::Visuals::ShapeSettings::Shapes;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

const Solid UnitBox = Box({0, 0, 0}, {1, 1, 1});

class BooleanFamily : public testing::TestWithParam<Family> {};

TEST_P(BooleanFamily, ResultsAreClosedAndTheirVolumesAddUp) {
    // The tilted and the chained pairs are the ones that come to rest on the modeller's second attempts.
    const std::string& name = GetParam().Name;
    // The names are compared as text with those in Families(). A family that is renamed there
    // drops to the default of 25 pairs without any failure here.
    const unsigned pairs = name == "Dense" || name == "DefaultBoxes" ? 6
                           : name == "Tilted" || name == "Chained"   ? 60
                                                                     : 25;
    for (unsigned seed = 0; seed < pairs; ++seed) {
        // Every seed gets its own generator, so a pair that fails can be drawn again from its seed
        // alone, without the pairs before it.
        std::mt19937 random(seed);
        EXPECT_LT(BooleanError(GetParam().Draw(random)), 2e-5) << "seed " << seed;
    }
}

// GoogleTest takes the family's name as the end of the test's name, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, BooleanFamily, testing::ValuesIn(Families()),
                         [](const auto& info) { return info.param.Name; });

TEST(BooleanModeller, AlignedBoxesMatchTheirExactVolumesInEveryArrangement) {
    // On each axis: apart, touching, overlapping, flush inside, inside, equal, flush around, around.
    const std::pair<double, double> spans[] = {{1.5, 2},    {1, 2}, {0.5, 2}, {0, 0.25},
                                               {0.25, 0.5}, {0, 1}, {-1, 1},  {-1, 2}};
    // Length that a span shares with the unit box's [0, 1]. {0.5, 2} gives min(2, 1) - max(0.5, 0)
    // = 0.5, while {1.5, 2} gives 1 - 1.5 = -0.5, which the outer max lifts to 0.
    const auto overlap = [](auto span) {
        return std::max(std::min(span.second, 1.0) - std::max(span.first, 0.0), 0.0);
    };
    for (const auto& x : spans) {
        for (const auto& y : spans) {
            for (const auto& z : spans) {
                const Solid other = Box({x.first, y.first, z.first}, {x.second, y.second, z.second});
                SCOPED_TRACE(Bound(other.getVertices()).toString());
                // For boxes along the axes the common part is itself a box, so its volume is the
                // product of the three overlaps. The union then counts that part once and the
                // difference loses it.
                const double shared = overlap(x) * overlap(y) * overlap(z);
                BooleanModeller modeller(UnitBox, other);
                EXPECT_NEAR(Volume(modeller.getIntersection()), shared, 1e-12);
                EXPECT_NEAR(Volume(modeller.getUnion()), 1 + Volume(other) - shared, 1e-12);
                EXPECT_NEAR(Volume(modeller.getDifference()), 1 - shared, 1e-12);
            }
        }
    }
}

TEST(BooleanModeller, CoincidingFacesAreKeptOnceOrNotAtAll) {
    BooleanModeller touching(UnitBox, Box({1, 0, 0}, {2, 1, 1}));
    // Two cubes have an area of 12 together, and the two faces that meet at x = 1 lie inside the
    // union, which leaves 10. Keeping one of them would give 11.
    EXPECT_NEAR(Area(touching.getUnion()), 10, 1e-12);
    EXPECT_NEAR(Area(touching.getDifference()), 6, 1e-12);
    EXPECT_TRUE(touching.getIntersection().isEmpty());

    BooleanModeller identical(UnitBox, UnitBox);
    // 36 indices are the 12 triangles of one box; 72 would mean that both copies of the surface
    // were kept.
    EXPECT_EQ(identical.getUnion().getIndices().size(), 36u);
    EXPECT_TRUE(identical.getDifference().isEmpty());
}

TEST(BooleanModeller, WorksAtAnySize) {
    for (double size : {1e-300, 1e-9, 1e9, 1e300}) {
        Solid shared =
            BooleanModeller(Box({0, 0, 0}, {size, size, size}), Box({size / 2, 0, 0}, {2 * size, size, size}))
                .getIntersection();
        // Brought back to unit size before it is measured: at 1e300 the volume itself would
        // overflow a double, and at 1e-300 it would vanish to zero.
        shared.scale(1 / size, 1 / size, 1 / size);
        EXPECT_NEAR(Volume(shared), 0.5, 1e-12) << size;
    }
}

TEST(BooleanModeller, NewVerticesCarryInterpolatedAttributes) {
    // Attributes that are linear in the position stay so wherever a face is cut.
    const auto painted = [](const Solid& solid, double material) {
        std::vector<Color3f> colors;
        std::vector<Vector3d> normals;
        std::vector<Point3d> uvms;
        for (const Point3d& p : solid.getVertices()) {
            // The colour repeats the position, the normal is twice the position and the first two
            // UVM parts are x + y and z. The expected value at a new vertex can therefore be
            // computed from where it lies.
            colors.push_back(p.vector().color());
            normals.push_back(p.vector() * 2);
            uvms.emplace_back(p.x + p.y, p.z, material);
        }
        return Solid(solid.getVertices(), solid.getIndices(), colors, normals, uvms);
    };
    const Solid result =
        BooleanModeller(painted(UnitBox, 0), painted(Make({.Shape = Shapes::Sphere}), 1)).getDifference();

    std::set<double> materials;
    for (size_t i = 0; i < result.getVertices().size(); ++i) {
        const Point3d p = result.getVertices()[i], uvm = result.getUVMs().at(i);
        // The third UVM part is constant on each operand, 0 on the box and 1 on the sphere, so it
        // tells which surface a vertex came from. It must never be blended, or this exact
        // comparison would miss.
        const bool isPocket = uvm.z == 1;
        materials.insert(uvm.z);
        EXPECT_TRUE(result.getColors().at(i).vector().equals(p, 1e-9));
        // The sphere's faces become the wall of the pocket and look the other way in the
        // difference, hence the factor -2 instead of 2.
        EXPECT_TRUE(result.getNormals().at(i).equals(p.vector() * (isPocket ? -2 : 2), 1e-9));
        EXPECT_TRUE(uvm.equals({p.x + p.y, p.z, uvm.z}, 1e-9));
    }
    // The set is sorted and free of duplicates, so this holds only if both surfaces are present
    // and no vertex has a mixed material.
    EXPECT_THAT(materials, testing::ElementsAre(0, 1));
}

TEST(BooleanModeller, ResultsDoNotDependOnWhatWasAskedBefore) {
    BooleanModeller modeller(UnitBox, Make({.Shape = Shapes::Sphere}));
    const Solid intersection = modeller.getIntersection(), difference = modeller.getDifference();
    // These comparisons are exact. A difference that left the second solid turned over would show
    // in the normals of the intersection asked for after it.
    EXPECT_EQ(modeller.getIntersection().getVertices(), intersection.getVertices());
    EXPECT_EQ(modeller.getIntersection().getNormals(), intersection.getNormals());
    EXPECT_EQ(modeller.getDifference().getVertices(), difference.getVertices());
    EXPECT_EQ(modeller.getDifference().getIndices(), difference.getIndices());
    EXPECT_THAT([&] { modeller.Clone(); }, ThrowsMessage<std::logic_error>(StrEq("CLONE of adjacents! ")));
}

TEST(BooleanModeller, MergeKeepsEveryFaceUncut) {
    const Solid merged = BooleanModeller::ComposeSolidByMerge(UnitBox, Box({0.5, 0.5, 0.5}, {1.5, 1.5, 1.5}));
    EXPECT_EQ(merged.getVertices().size(), 16u);
    // Merging only joins the lists: 8 + 8 vertices and 36 + 36 indices. The common cube of side
    // 0.5 is counted twice, so the volume is 2 where a union would have 1.875.
    EXPECT_EQ(merged.getIndices().size(), 72u);
    EXPECT_NEAR(Volume(merged), 2, 1e-12);
}

TEST(BooleanModeller, AnEmptySolidIsAValidOperand) {
    BooleanModeller minusNothing(UnitBox, Solid()), fromNothing(Solid(), UnitBox), neither({}, {});
    EXPECT_NEAR(Volume(minusNothing.getUnion()), 1, 1e-12);
    EXPECT_NEAR(Volume(minusNothing.getDifference()), 1, 1e-12);
    EXPECT_NEAR(Volume(fromNothing.getUnion()), 1, 1e-12);
    EXPECT_TRUE(minusNothing.getIntersection().isEmpty());
    EXPECT_TRUE(fromNothing.getDifference().isEmpty());
    EXPECT_TRUE(neither.getUnion().isEmpty());
}

TEST(BooleanModeller, BrokenSolidsAreRefusedWithTheirFault) {
    const std::pair<Solid, const char*> cases[] = {
        {{{{0, 0, 0}}, {0, 0, 1}, {}, {}, {}}, "index 2 is 1, but there are 1 vertices"},
        {{{{0, 0, 0}}, {0, -1, 0}, {}, {}, {}}, "index 1 is -1"},
        {Box({0, 0, 0}, {1, NAN, 1}), "vertex 2 is not finite"},
        {Box({0, 0, 0}, {INFINITY, 1, 1}), "vertex 1 is not finite"},
    };
    for (const auto& broken : cases) {
        const auto refusal = ThrowsMessage<std::invalid_argument>(HasSubstr(broken.second));
        // The broken solid is the second operand here and the first one below, so both places are
        // covered. The expected text names the first offending index or vertex, which for the
        // boxes depends on the corner order of the default box.
        EXPECT_THAT([&] { BooleanModeller(UnitBox, broken.first); }, refusal);
        EXPECT_THAT([&] { BooleanModeller::ComposeSolidByMerge(broken.first, UnitBox); }, refusal);
    }
}

TEST(BooleanModeller, TriangleSoupGivesSomeValidSolid) {
    std::mt19937 random(1);
    const auto soup = [&] {
        std::vector<Point3d> vertices(8);
        // 31 indices make ten triangles with one index left over. With 8 vertices on a coarse grid
        // whose heights differ by at most 2e-7, repeated corners, duplicates and nearly coplanar
        // overlaps are common.
        std::vector<int> indices(31);
        for (Point3d& p : vertices) p = Point3d(random() % 3, random() % 3, random() % 3 * 1e-7);
        for (int& index : indices) index = random() % vertices.size();
        return Solid(vertices, indices, {}, {}, {});
    };
    for (int i = 0; i < 30; ++i) EXPECT_NO_THROW(BooleanModeller(soup(), soup()).getUnion().validate());
}

}  // namespace
