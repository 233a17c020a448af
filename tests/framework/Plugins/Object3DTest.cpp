/*
 * Tests the steps that a boolean operation takes on the faces of one solid: building an Object3D,
 * splitting its faces along another one, and classifying them as inside, outside or coinciding.
 * The inputs are mostly single triangles, so the number of pieces, their total area and their
 * status can be worked out by hand. Building merges close vertices first, which is why some faces
 * vanish before any cut is made. The remaining tests cover the limit on size and the independence
 * of clones.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "framework/Plugins/Carvex/Object3D.h"
#include "tests/framework/Plugins/TestSolids.h"

namespace {

using namespace Carvex;
using TestSolids::Box;

// The order of the corners sets the direction of the normal, which the tests on pieces and on
// status rely on.
Solid Triangle(const Point3d& a, const Point3d& b, const Point3d& c) {
    return {{a, b, c}, {0, 1, 2}, {}, {}, {}};
}

TEST(Object3D, DropsDuplicateAndDegenerateFaces) {
    const std::vector<Point3d> points = {{0, 0, 0}, {1, 1, 0}, {0, 1, 0}, {3, 3, 0}, {5e-6, 0, 0}};
    const auto facesOf = [&](std::vector<int> indices) {
        return Object3D({points, indices, {}, {}, {}}).getNumFaces();
    };
    // The second triple is the first one rotated. In the third, vertex 4 lies 5e-6 from vertex 0
    // and merges with it, so 2, 4, 1 becomes 2, 0, 1, another rotation.
    EXPECT_EQ(facesOf({0, 1, 2, 1, 2, 0, 2, 4, 1}), 1) << "rotations, one over a merged vertex";
    EXPECT_EQ(facesOf({0, 1, 2, 0, 2, 1}), 2) << "a mirror image";
    EXPECT_EQ(facesOf({0, 1, 3}), 0) << "in one line";
    EXPECT_EQ(facesOf({0, 4, 2}), 0) << "two corners merged";
    EXPECT_EQ(facesOf({0, 1, 2, 0, 2}), 1) << "an unfinished triangle";
}

TEST(Object3D, VerticesMergeOnlyWhenAllAttributesAgree) {
    const std::vector<Point3d> same(5, Point3d(1, 2, 3));
    // All five share one position. Vertex 0 differs by its red colour, vertex 1 by its normal and
    // vertex 2 by its UVM, so each stays apart from the plain white vertex 3. There are no faces,
    // yet the vertices are kept and counted.
    const Solid solid(same, {}, {{1, 0, 0}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, {{}, {0, 1, 0}}, {{}, {}, {0, 0, 1}});
    // The last vertex has no attributes, so it is white and joins the one before.
    EXPECT_EQ(Object3D(solid).getNumVertices(), 4);
}

TEST(Object3D, AVertexMergesWithTheFirstMatchWhereverItLies) {
    // Steps smaller than the tolerance put every border between the grid's cells among the three.
    for (double x = -0.0011; x < 0.0011; x += 4e-6) {
        // The two lie 1.6e-5 apart and stay separate, while x is 8e-6 from both and could join
        // either. The one listed first has to win.
        const double first = x + 8e-6, second = x - 8e-6;
        const Object3D object(
            {{{first, 0, 0}, {second, 0, 0}, {x, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {2, 3, 4}, {}, {}, {}});
        ASSERT_EQ(object.getNumVertices(), 4);
        // Exact on purpose: the merged corner takes over the earlier vertex's position and is not
        // averaged with it.
        ASSERT_EQ(object.getFace(0)->v1->x, first);
    }
}

TEST(Object3D, EachKindOfCutMakesItsPieces) {
    struct Case {
        const char* Name;
        Point3d From, To;
        int Pieces;
    };
    const Case cases[] = {
        {"beside the face", {9, 9, 0}, {9, 12, 0}, 1},
        {"a whole edge", {-1, 0, 0}, {9, 0, 0}, 1},
        {"vertex along edge", {-1, 0, 0}, {3, 0, 0}, 2},
        {"within an edge", {2, 0, 0}, {5, 0, 0}, 3},
        {"vertex to edge", {-1, -1, 0}, {9, 9, 0}, 2},
        {"vertex to inside", {-1, -1, 0}, {2, 2, 0}, 3},
        {"edge to edge", {-1, 2, 0}, {9, 2, 0}, 3},
        {"edge to inside", {-1, 2, 0}, {3, 2, 0}, 4},
        {"inside", {1, 2, 0}, {3, 1, 0}, 5},
    };
    const Point3d corners[] = {{0, 0, 0}, {8, 0, 0}, {0, 8, 0}};
    for (const Case& cut : cases) {
        for (int variant = 0; variant < 6; ++variant) {
            SCOPED_TRACE(fmt::format("{}, variant {}", cut.Name, variant));
            // Variants 0 to 2 start the same triangle at each of its corners, and 3 to 5 repeat
            // that with the cutter turned round. The count of pieces must not depend on either.
            Object3D object(Triangle(corners[variant % 3], corners[(variant + 1) % 3], corners[(variant + 2) % 3]));
            // The cutter stands upright on the line from From to To, so it meets the plane of the
            // face along exactly that line.
            const Point3d above = cut.From + Vector3d(0, 0, 1);
            object.splitFaces(
                Object3D(variant < 3 ? Triangle(cut.From, cut.To, above) : Triangle(cut.To, cut.From, above)));

            EXPECT_EQ(object.getNumFaces(), cut.Pieces);
            double area = 0;
            for (const Face& piece : object.getFaces()) {
                area += piece.getArea();
                // The normal is taken from a face built anew from the three corners, so it shows
                // their present order: each piece must still face up like the whole.
                EXPECT_EQ(Face(*piece.v1, *piece.v2, *piece.v3).getNormal().z, 1);
            }
            // The whole triangle has an area of 8 * 8 / 2 = 32. Gaps would lower the sum and
            // overlaps would raise it.
            EXPECT_NEAR(area, 32, 1e-9);
        }
    }
}

TEST(Object3D, ACutInsideAFaceTurnsNoPieceOver) {
    std::mt19937 random(3);
    const auto inside = [&] {
        // u and v are both at least 0.000003 and u + v stays below 1, because v is at most 0.997
        // of what u leaves. The point is therefore strictly inside the long, thin triangle below.
        const double u = (random() % 997 + 1) / 1000.0, v = (random() % 997 + 1) / 1000.0 * (1 - u);
        return Point3d(40 * u + 50 * v, 4 * v, 0);
    };
    for (int i = 0; i < 300; ++i) {
        Object3D object(Triangle({0, 0, 0}, {40, 0, 0}, {50, 4, 0}));
        object.splitFaces(Object3D(Triangle(inside(), inside(), {0, 0, 9})));
        double area = 0;
        for (const Face& piece : object.getFaces()) area += piece.getArea();
        // The triangle has an area of 40 * 4 / 2 = 80. A piece that was turned over would lie on
        // top of its neighbours and push the sum above that.
        ASSERT_NEAR(area, 80, 1e-9) << i;
    }
}

TEST(Object3D, FacesAreClassifiedByWhereTheyLie) {
    const auto statusOf = [](double z, bool facesUp) {
        const Point3d a(0.2, 0.2, z), b(0.8, 0.2, z), c(0.2, 0.8, z);
        // Swapping a and b reverses the normal. At z = 1 the triangle lies in the top of the box,
        // where this alone decides between SAME and OPPOSITE.
        Object3D object(facesUp ? Triangle(a, b, c) : Triangle(b, a, c)), box(Box({0, 0, 0}, {1, 1, 1}));
        object.classifyFaces(box);
        EXPECT_THAT(object.getFace(0)->v1->getAdjacentVertices(),
                    testing::ElementsAre(object.getFace(0)->v2, object.getFace(0)->v3));
        return object.getFace(0)->getStatus();
    };
    EXPECT_EQ(statusOf(-1, true), Face::OUTSIDE);
    EXPECT_EQ(statusOf(-1, false), Face::OUTSIDE);
    EXPECT_EQ(statusOf(0.5, true), Face::INSIDE);
    EXPECT_EQ(statusOf(1, true), Face::SAME);
    EXPECT_EQ(statusOf(1, false), Face::OPPOSITE);
}

TEST(Object3D, ARayThatLiesInAFaceIsTurnedAside) {
    const Vector3d ray(0.0137, 0.0291, 1.0419);
    Object3D object(Triangle({-1, -1, 0}, {2, -1, 0}, {-1, 2, 0}));
    // This triangle holds the stretch of the ray from once to three times its length, seen from
    // the origin, which is the centroid of the face being classified. A ray cast that way runs
    // within the triangle's plane and has no single crossing point.
    Object3D grazed(Triangle(ray.point() + Vector3d(1, 0, 0), ray.point() + Vector3d(-1, 0, 0), (ray * 3).point()));
    object.classifyFaces(grazed);
    EXPECT_EQ(object.getFace(0)->getStatus(), Face::OUTSIDE);
}

TEST(Object3D, RefusesASizeAtWhichItsNormalsWouldOverflow) {
    const Solid vast = Box({0, 0, 0}, {1e200, 1e200, 1e200});
    // Braces are needed, as Object3D(vast) would declare a new variable called vast. The sides of
    // 1e200 would give a cross product near 1e400, beyond the range of a double.
    EXPECT_THROW(Object3D{vast}, std::invalid_argument);
    EXPECT_EQ(Object3D(vast, 1e-200).getNumFaces(), 12);
}

TEST(Object3D, ACloneSharesNothingWithItsOriginal) {
    auto original = std::make_unique<Object3D>(Box({0, 0, 0}, {1, 1, 1}));
    const Object3D clone = original->Clone();
    EXPECT_TRUE(clone.getFace(11)->equals(*original->getFace(11)));
    EXPECT_NE(clone.getFace(11)->v1, original->getFace(11)->v1);
    // The original goes before the clone is read again, so faces that still pointed to its
    // vertices would be reading freed memory.
    original.reset();
    EXPECT_EQ(clone.getNumVertices(), 8);
    EXPECT_EQ(clone.getFace(11)->getArea(), 0.5);
    // Faces run from 0 to 11; an index past the end gives a null pointer.
    EXPECT_EQ(clone.getFace(12), nullptr);
}

}  // namespace
