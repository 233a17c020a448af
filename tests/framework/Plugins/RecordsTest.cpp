/*
 * Tests the small parts that the boolean operations are built from: vectors, vertices, faces,
 * lines and solids, each with values that can be checked by hand. Vertices made by At carry their
 * position as colour, so a blended colour shows which weights were used. Lines are tested both on
 * their own and as the intersection of two box faces. The default shapes are checked last, since
 * their winding and closedness decide whether volumes come out positive.
 */
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>
#include <gmock/gmock.h>

#include "framework/Plugins/Carvex/Line.h"
#include "framework/Plugins/Carvex/solids/DefaultCoordinates.h"
#include "tests/framework/Plugins/TestSolids.h"

namespace {

using namespace Carvex;

// Works for whatever has equals and toString, so points and vectors share it; the tolerance is
// 1e-6.
MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << arg.toString();
    return arg.equals(Tuple3d(x, y, z), 1e-6);
}

Vertex At(const Point3d& position, const Point3d& uvm = {}) {
    return {position, position.vector().color(), {0, 0, 1}, uvm, Vertex::UNKNOWN};
}

TEST(CarvexVector, NormalizeAndAngleSurviveRounding) {
    EXPECT_EQ(Vector3d().normalize(), Vector3d(0, 0, 0));
    // The square of 1e-200 underflows to zero, so a length taken directly from the squares would
    // make this vector look empty.
    EXPECT_EQ(Vector3d(1e-200, 0, 0).normalize(), Vector3d(1, 0, 0));
    // In doubles the square of sqrt(3) comes out just below 3, which puts the cosine just above 1,
    // where acos gives NaN.
    EXPECT_EQ(Vector3d(1, 1, 1).angle({1, 1, 1}), 0);
}

TEST(CarvexVertex, MarkSpreadsAnyStatusUpToTheBoundary) {
    VertexStore chain(100'000);
    for (size_t i = 1; i < chain.size(); ++i) {
        // Neighbours are linked both ways, so a walk can return to where it came from. The length
        // of the chain also rules out a recursion with one level per vertex.
        chain[i].addAdjacentVertex(chain[i - 1]);
        chain[i - 1].addAdjacentVertex(chain[i]);
    }
    chain[99'998].setStatus(Vertex::BOUNDARY);
    // setStatus leaves a vertex as it was when given OPPOSITE, whereas mark below does apply it.
    chain[0].setStatus(Face::OPPOSITE);
    EXPECT_EQ(chain[0].getStatus(), Vertex::UNKNOWN);
    // Marking with UNKNOWN must end although it leaves no trace on the vertices it visits, and the
    // next mark must still find them unmarked.
    chain[0].mark(Vertex::UNKNOWN);
    chain[0].mark(Face::OPPOSITE);
    EXPECT_EQ(chain[99'997].getStatus(), Face::OPPOSITE);
    EXPECT_EQ(chain[99'999].getStatus(), Vertex::UNKNOWN);

    Face face(chain[99'997], chain[99'998], chain[99'999]);
    // The corners are OPPOSITE, BOUNDARY and UNKNOWN, and none of these settles the face. Once the
    // third is OUTSIDE, that one alone decides.
    EXPECT_FALSE(face.simpleClassify());
    face.v3->mark(Vertex::OUTSIDE);
    EXPECT_TRUE(face.simpleClassify());
    EXPECT_EQ(face.getStatus(), Face::OUTSIDE);
}

TEST(CarvexVertex, InterpolationSnapsToTheEndsAndKeepsMaterialsApart) {
    const Vertex a = At({0, 0, 0}), b = At({4, 0, 0}, {1, 2, 0.4}), other = At({4, 0, 0}, {1, 2, 1});
    EXPECT_EQ(Vertex::interpolate(a, b, 0.0000005, Vertex::BOUNDARY).x, 0);
    EXPECT_EQ(Vertex::interpolate(a, b, 0.9999995, Vertex::BOUNDARY).x, 4);
    // The nearest point on the edge to (1, 7, 0) is (1, 0, 0), a quarter of the way. The third UVM
    // part of 0.4 counts as the same material as 0, so the first two are blended to 0.25 and 0.5.
    EXPECT_THAT(Vertex::interpolateNearest(a, b, {1, 7, 0}, Vertex::BOUNDARY).getUVM(), IsAt(0.25, 0.5, 0));

    const Vertex between = Vertex::interpolate(a, other, 0.75, Vertex::BOUNDARY);
    // Here the materials are 0 and 1, so the UVM is taken whole from a, even though the point is
    // nearer to the other end. The colour is still blended: 0.75 * 4 = 3.
    EXPECT_THAT(between.getUVM(), IsAt(0, 0, 0));
    EXPECT_THAT(between.getColor().vector(), IsAt(3, 0, 0));
    EXPECT_EQ(between.getStatus(), Vertex::BOUNDARY);
}

TEST(CarvexFace, InterpolationByEdgesWeighsTheNearestMost) {
    Vertex a = At({0, 0, 0}), b = At({4, 0, 0}), c = At({0, 3, 0});
    const Face face(a, b, c);
    // The centre of the inscribed circle is equally far from (1, 0), (0, 1) and (1.6, 1.8).
    const Vertex centre = face.CreateVertexAverageInterpolated2({1, 1, 0}, Vertex::BOUNDARY);
    EXPECT_THAT(centre.getPosition(), IsAt(1, 1, 0));
    // With equal distances the three colours count equally: x is (1 + 0 + 1.6) / 3 and y is (0 + 1
    // + 1.8) / 3.
    EXPECT_THAT(centre.getColor().vector(), IsAt(2.6 / 3, 2.8 / 3, 0));
    // The point lies on the edge from c to a, at distance zero, so that edge must take all the
    // weight without a division by zero.
    EXPECT_THAT(face.CreateVertexAverageInterpolated2({0, 2, 0}, Vertex::BOUNDARY).getColor().vector(), IsAt(0, 2, 0));
}

TEST(CarvexLine, MeetsPlanesAndLines) {
    // The direction comes first, then a point. The direction has length 2, yet the distance at the
    // end is -3 and not -1.5, so it is measured in units of length.
    const Line line({0, 2, 0}, {1, 1, 1});
    EXPECT_THAT(line.computePlaneIntersection({0, 1, 1}, {0, 5, 0}).value(), IsAt(1, 4, 1));
    // The line lies within the plane x = 1, and the answer is the line's own point; in the
    // parallel plane x = 2 there is none.
    EXPECT_THAT(line.computePlaneIntersection({1, 0, 0}, {1, 9, 9}).value(), IsAt(1, 1, 1));
    EXPECT_FALSE(line.computePlaneIntersection({1, 0, 0}, {2, 0, 0}));
    EXPECT_THAT(line.computeLineIntersection({{1, 1, 0}, {3, 9, 1}}).value(), IsAt(1, 7, 1));
    EXPECT_THAT(line.computeLineIntersection({{0, 0, 3}, {1, -2, 8}}).value(), IsAt(1, -2, 1));
    EXPECT_FALSE(line.computeLineIntersection({{0, -1, 0}, {0, 0, 0}}));
    EXPECT_EQ(line.computePointToPointDistance({1, -2, 1}), -3);
}

TEST(CarvexLine, OfTwoFacesLiesInBothPlanes) {
    Object3D box(TestSolids::Box({1, 2, 3}, {4, 6, 8}));
    for (const Face& a : box.getFaces()) {
        for (const Face& b : box.getFaces()) {
            const std::optional<Point3d> point = Line(a, b).getPoint();
            // Only perpendicular faces of a box give a line. Parallel faces, and a face paired
            // with itself or with the other half of its side, give no point.
            ASSERT_EQ(point.has_value(), a.getNormal().dot(b.getNormal()) == 0);
            if (!point) continue;
            EXPECT_EQ(a.getPlane().distance(*point), 0);
            EXPECT_EQ(b.getPlane().distance(*point), 0);
        }
    }
}

TEST(CarvexSolid, Transforms) {
    Solid solid;
    solid.setData({{1, 1, 0}, {1, 3, 0}}, {}, Color3f(1, 0, 0), Vector3d(0, 1, 0), Point3d());
    solid.rotate(std::numbers::pi / 2, std::numbers::pi / 2);
    // The two vertices have their middle at (1, 2, 0), and the turn is made about it: (0, 1, 0)
    // from the middle becomes (1, 0, 0).
    EXPECT_THAT(solid.getVertices()[1], IsAt(2, 2, 0));

    // The scale acts before the translation, so y goes from 2 to 6 and z from 0 to 5. The normal
    // takes the scale but not the translation, and is not brought back to length one.
    solid.ApplyMatrix(glm::scale(glm::translate(glm::mat4(1), {0, 0, 5}), {1, 3, 1}));
    EXPECT_THAT(solid.getVertices()[1], IsAt(2, 6, 5));
    EXPECT_THAT(solid.getNormals()[1], IsAt(0, 3, 0));
}

TEST(CarvexSolid, DefaultSolidsAreClosedAndWoundOutwards) {
    using namespace DefaultCoordinates;
    const auto check = [](const auto& vertices, const auto& indices, double volume) {
        const Solid solid({vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}, {}, {}, {});
        // The round shapes are made of flat faces and fall a little short of the exact volume,
        // hence 2 percent. A shape wound inwards would give a negative volume.
        EXPECT_NEAR(TestSolids::Volume(solid), volume, volume * 0.02);
        EXPECT_LT(TestSolids::Leak(solid), 1e-12);
        // No triangle may be lost as a duplicate or as degenerate when the object is built.
        EXPECT_EQ(Object3D(solid).getNumFaces() * 3u, indices.size());
    };
    check(DEFAULT_BOX_VERTICES, DEFAULT_BOX_COORDINATES, 1);
    check(DEFAULT_CONE_VERTICES, DEFAULT_CONE_COORDINATES, std::numbers::pi / 12);
    check(DEFAULT_CYLINDER_VERTICES, DEFAULT_CYLINDER_COORDINATES, std::numbers::pi / 4);
    check(DEFAULT_SPHERE_VERTICES, DEFAULT_SPHERE_COORDINATES, std::numbers::pi / 6);
}

}  // namespace
