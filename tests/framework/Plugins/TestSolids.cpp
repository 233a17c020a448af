/*
 * Builds the solids that the tests cut and measures the results without using the modeller's own
 * geometry. Each family draws a pair of shapes from a random generator and places them so that a
 * certain difficulty arises, such as shared planes, tiny tilts or dense meshes. BooleanError runs
 * the modeller on a pair and condenses point samples, volumes and closedness into one number. The
 * order of the draws matters: an added or removed draw changes every later value from the same
 * generator, and so the pairs that a seed stands for.
 */
#include "tests/framework/Plugins/TestSolids.h"

#include <algorithm>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

#include "framework/Plugins/Carvex/solids/DefaultCoordinates.h"
#include "framework/Visuals/Procedural/ShapeBuilder.h"

namespace TestSolids {

using namespace Carvex;
using Corvand::Visuals::ShapeSettings;
using Shapes = ShapeSettings::Shapes;

namespace {

using Random = std::mt19937;

// The standard distributions differ between libraries; these draw the same pairs everywhere.
int Whole(Random& random, int low, int high) {
    // Both ends are included, so low must not exceed high: for 0 and 4 the remainder is taken by
    // 5.
    return low + static_cast<int>(random() % (high - low + 1));
}
double Real(Random& random, double low, double high) {
    // The product is a double before the division, so nothing is cut off. Both ends can occur, as
    // the generator runs from 0 to its maximum.
    return low + (high - low) * random() / Random::max();
}
bool Coin(Random& random) {
    return Whole(random, 0, 1) == 1;
}

glm::dvec3 Vector(Random& random, double low, double high) {
    // Braces evaluate their parts from left to right, which fixes the order of the three draws;
    // plain function arguments would leave it open.
    return {Real(random, low, high), Real(random, low, high), Real(random, low, high)};
}

glm::dvec3 Steps(Random& random, int low, int high, double step) {
    return glm::dvec3{Whole(random, low, high), Whole(random, low, high), Whole(random, low, high)} * step;
}

glm::dmat4 Move(const glm::dvec3& by) {
    return glm::translate(glm::dmat4(1), by);
}
glm::dmat4 Turn(double radians, const glm::dvec3& axis) {
    return glm::rotate(glm::dmat4(1), radians, axis);
}

glm::dmat4 AnyTurn(Random& random) {
    // The angle is drawn in a statement of its own, so that it comes before the axis on every
    // compiler.
    const double angle = Real(random, 0, 6.28);
    return Turn(angle, Vector(random, -1, 1));
}

glm::dvec3 Axis(Random& random) {
    // A column of the identity matrix is one of the three unit axes.
    return glm::dmat3(1)[Whole(random, 0, 2)];
}

/// Single precision, as in a scene, leaves rounding far above the plane tolerance; double leaves it below.
Solid Placed(Solid solid, const glm::dmat4& matrix, bool isSingle) {
    if (isSingle) {
        solid.ApplyMatrix(glm::mat4(matrix));
        return solid;
    }
    std::vector<Point3d> vertices;
    // Only positions are moved on this path; normals are copied unturned. The measures further
    // down read nothing but vertices and indices.
    for (const Point3d& p : solid.getVertices()) {
        const glm::dvec4 moved = matrix * glm::dvec4(p.x, p.y, p.z, 1);
        vertices.emplace_back(moved.x, moved.y, moved.z);
    }
    return {vertices, solid.getIndices(), solid.getColors(), solid.getNormals(), solid.getUVMs()};
}

Pair WithSecondPlaced(Pair pair, const glm::dmat4& matrix, Random& random) {
    return {pair.A, Placed(pair.B, matrix, Coin(random))};
}

Pair BothPlaced(const Pair& pair, const glm::dmat4& matrix, Random& random) {
    // One coin for both solids: planes that coincide before the move then go through the same
    // arithmetic and stay as close as rounding allows.
    const bool isSingle = Coin(random);
    return {Placed(pair.A, matrix, isSingle), Placed(pair.B, matrix, isSingle)};
}

/// Any of the shapes, filling a box of the given size.
ShapeSettings AnyShape(Random& random, glm::vec3 size, int fewestParts = 3, int mostParts = 8) {
    // Draws of 0 and 1 both end up as 1, so that shape comes up in two draws out of five and each
    // of the others in one.
    ShapeSettings settings{.Shape = static_cast<Shapes>(std::max(Whole(random, 0, 4), 1)),
                           .Scale = size,
                           .LongitudeParts = Whole(random, fewestParts, mostParts),
                           .LatitudeParts = Whole(random, fewestParts, mostParts),
                           .DepthParts = Whole(random, 1, 3)};
    // The first two values, 0.375 and 0.125, add up to half the width, which keeps the torus
    // within the requested box.
    if (settings.Shape == Shapes::Torus) settings.Scale = {size.x * 0.375f, size.x * 0.125f, size.y / 2};
    if (settings.Shape == Shapes::Cylinder) settings.Scale.x *= Whole(random, 0, 3) > 0 ? 1.0f : 0.0f;
    // The coin is tossed only for boxes, so other shapes use fewer draws. One box in three gets
    // one or two rounding parts.
    if (settings.Shape == Shapes::Box && Whole(random, 0, 2) == 0) {
        settings.RoundingParts = Whole(random, 1, 2);
        settings.RoundingType = static_cast<ShapeSettings::RoundingTypes>(Whole(random, 0, 1));
    }
    return settings;
}

Pair UnitShapes(Random& random) {
    return {Make(AnyShape(random, {1, 1, 1})), Make(AnyShape(random, {1, 1, 1}))};
}

Pair Scattered(const Pair& pair, Random& random) {
    // The turn is drawn before the offset. In the product below it acts first, so the solid turns
    // about the origin and moves afterwards.
    const glm::dmat4 turn = AnyTurn(random);
    return WithSecondPlaced(pair, Move(Vector(random, -0.5, 0.5)) * turn, random);
}

Pair General(Random& random) {
    const auto draw = [&] { return Make(AnyShape(random, Vector(random, 0.5, 1.5))); };
    return Scattered({draw(), draw()}, random);
}

Pair Coplanar(Random& random) {
    // Quarters are exact in binary, tenths are not: the first kind of offset puts faces exactly
    // into one plane, the second can miss it by rounding.
    glm::dvec3 offset = Coin(random) ? Steps(random, -3, 3, 0.25) : Steps(random, -6, 6, 0.1);
    // Clears the offset along one axis, so the sides across that axis stay in common planes. With
    // the y axis, (0.5, -0.25, 0.75) becomes (0.5, 0, 0.75).
    offset *= 1.0 - Axis(random);
    return WithSecondPlaced(UnitShapes(random), Move(offset), random);
}

Pair DefaultBoxes(Random& random) {
    const Solid box = Make({.Shape = Shapes::Box});
    const glm::dvec3 offset = Coin(random) ? Steps(random, -7, 7, 0.125) : Vector(random, -0.9, 0.9);
    return WithSecondPlaced({box, box}, Move(offset * (1.0 - Axis(random))), random);
}

Pair Identical(Random& random) {
    const Solid solid = General(random).B;
    return {solid, solid};
}

Pair Touching(Random& random) {
    const glm::dvec3 axis = Axis(random);
    // Exactly 1 along the chosen axis, which brings the sides of two unit shapes together without
    // an overlap. Across it the shift is a product of two steps, such as -0.5 * 0.5 = -0.25, and
    // is often zero.
    const glm::dvec3 offset = axis + (1.0 - axis) * Steps(random, -2, 2, 0.5) * Steps(random, 0, 2, 0.5);
    return WithSecondPlaced(UnitShapes(random), Move(offset), random);
}

Pair Nested(Random& random) {
    // The second shape measures 0.25 to 1 along each axis and is not moved, so it can share sides
    // with the first. The coin decides which one is subtracted from the other.
    const Pair pair{Make(AnyShape(random, {1, 1, 1})), Make(AnyShape(random, Steps(random, 1, 4, 0.25)))};
    return Coin(random) ? pair : Pair{pair.B, pair.A};
}

Pair RightAngles(Random& random) {
    const double angle = glm::radians(90.0) * Whole(random, 1, 3);
    const glm::dvec3 axis = Axis(random);
    // A rotation made in single precision misses the right angle by a little.
    const glm::dmat4 turn =
        Coin(random) ? Turn(angle, axis) : glm::dmat4(glm::mat4_cast(glm::angleAxis<float>(angle, glm::vec3(axis))));
    const glm::dmat4 move = Move(Steps(random, -1, 1, 0.25));
    return WithSecondPlaced(UnitShapes(random), move * turn, random);
}

Pair TurnedTogether(Random& random) {
    // The shared planes no longer lie along the axes after the common turn, so their coordinates
    // agree only up to rounding.
    const Pair pair = Coplanar(random);
    return BothPlaced(pair, AnyTurn(random), random);
}

Pair Tilted(Random& random) {
    // Drawing the exponent makes each order of magnitude equally likely, from 1e-2 down to 1e-14
    // radians, on both sides of the tolerances.
    const double angle = std::pow(10, -Real(random, 2, 14));
    const glm::dmat4 turn = Turn(angle, Coin(random) ? Axis(random) : Vector(random, -1, 1));
    const Solid solid = Make(AnyShape(random, {1, 1, 1}));
    // With the same solid twice, every face has a partner that is tilted by almost nothing.
    return WithSecondPlaced(Coin(random) ? Pair{solid, solid} : Coplanar(random), turn, random);
}

Pair Dense(Random& random) {
    const auto draw = [&] { return Make(AnyShape(random, {1, 1, 1}, 16, 40)); };
    const Pair pair{draw(), draw()};
    return Coin(random) ? Scattered(pair, random) : WithSecondPlaced(pair, Move(Steps(random, -1, 1, 0.25)), random);
}

Pair Scaled(Random& random, double factor) {
    const Pair pair = Coin(random) ? General(random) : Coplanar(random);
    return BothPlaced(pair, glm::scale(glm::dmat4(1), glm::dvec3(factor)), random);
}

Pair Bent(Random& random) {
    const auto draw = [&] {
        ShapeSettings settings = AnyShape(random, {1, 1, 0.25f}, 6, 10);
        settings.Shape = Coin(random) ? Shapes::Box : Shapes::Sphere;
        // Set again because AnyShape may have drawn a torus or a cylinder and changed the scale to
        // suit it, before the shape was replaced here.
        settings.Scale = {1, 1, 0.25f};
        settings.BendingAngle = Steps(random, 0, 3, 30);
        return Make(settings);
    };
    const Pair pair{draw(), draw()};
    return Coin(random) ? Scattered(pair, random) : WithSecondPlaced(pair, Move(Steps(random, -1, 1, 0.125)), random);
}

/// A result against a third shape, or against one of the solids that it was cut from.
Pair Chained(Random& random) {
    const Pair first = Coin(random) ? General(random) : Coplanar(random);
    BooleanModeller modeller(first.A, first.B);
    const Solid results[] = {modeller.getUnion(), modeller.getIntersection(), modeller.getDifference()};
    const Solid& result = results[Whole(random, 0, 2)];
    // All three are drawn whichever is used. The last one, first.B, already shaped the result, so
    // its faces may coincide with those left by the first cut.
    const Solid others[] = {General(random).B, Coplanar(random).B, first.B};
    const Solid& other = others[Whole(random, 0, 2)];
    // A scene keeps the result in single precision between the steps.
    return BothPlaced({result, other}, glm::scale(glm::dmat4(1), glm::dvec3(2)), random);
}

template <class Visitor>
void ForEachTriangle(const Solid& solid, Visitor visit) {
    const std::vector<int>& indices = solid.getIndices();
    // An unfinished triangle at the end is skipped, and an empty solid gives no visits at all.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        // Returns a copy, which matters in the next line: add and scale change the point they are
        // called on, and must not reach the solid's own vertices.
        const auto corner = [&](size_t n) { return solid.getVertices().at(indices[i + n]); };
        const Point3d centroid = corner(0).add(corner(1)).add(corner(2)).scale(1.0 / 3);
        // Half the cross product is the area vector: its length is the triangle's area and its
        // direction follows the winding.
        visit(centroid, cross(corner(1) - corner(0), corner(2) - corner(0)) * 0.5);
    }
}

/// By the solid angle that the surface covers, which shares nothing with the library's rays.
bool Contains(const Solid& solid, const Point3d& point) {
    const std::vector<int>& indices = solid.getIndices();
    double halfAngle = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto toCorner = [&](size_t n) { return normalized(solid.getVertices()[indices[i + n]] - point); };
        const Vector3d a = toCorner(0), b = toCorner(1), c = toCorner(2);
        // This is half the solid angle of the triangle as seen from the point, with the sign of
        // its winding. atan2 keeps the right quadrant when the second argument is negative, as it
        // is for large, close triangles.
        halfAngle += std::atan2(a.dot(cross(b, c)), 1 + a.dot(b) + b.dot(c) + c.dot(a));
    }
    // For a closed solid wound outwards the halves add up to 2 pi inside and to 0 outside, so pi
    // lies midway and leaves the most room for rounding.
    return halfAngle > std::numbers::pi;
}

}  // namespace

Solid Make(const ShapeSettings& settings) {
    const auto shape = Corvand::Visuals::ShapeBuilder(settings).Create().value();
    std::vector<Point3d> vertices, uvms;
    std::vector<Vector3d> normals;
    for (const auto& v : shape.Vertices) vertices.emplace_back(v.x, v.y, v.z);
    for (const auto& n : shape.Normals) normals.emplace_back(n.x, n.y, n.z);
    // The third part is the material, 0 for all shapes made here.
    for (const auto& uv : shape.UVs) uvms.emplace_back(uv.x, uv.y, 0);
    return {vertices, shape.Triangles, {}, normals, uvms};
}

Solid Box(const Point3d& low, const Point3d& high) {
    std::vector<Point3d> corners;
    for (const Point3d& p : DefaultCoordinates::DEFAULT_BOX_VERTICES) {
        // The sign of each default coordinate picks the low or the high side, so the order and the
        // winding of the default box carry over. low must not exceed high: one reversed axis would
        // turn the box inside out.
        corners.emplace_back((p.x < 0 ? low : high).x, (p.y < 0 ? low : high).y, (p.z < 0 ? low : high).z);
    }
    const auto& indices = DefaultCoordinates::DEFAULT_BOX_COORDINATES;
    return {corners, {indices.begin(), indices.end()}, {}, {}, {}};
}

double Volume(const Solid& solid) {
    double volume = 0;
    // Each triangle spans a tetrahedron with the origin, whose signed volume is a third of this
    // product. For the unit box at the origin, the sides at x, y and z = 1 give 1/3 each and the
    // other three give 0.
    ForEachTriangle(solid, [&](const Point3d& centroid, const Vector3d& area) { volume += area.dot(centroid) / 3; });
    return volume;
}

double Area(const Solid& solid) {
    double sum = 0;
    ForEachTriangle(solid, [&](const Point3d&, const Vector3d& area) { sum += area.length(); });
    return sum;
}

double Leak(const Solid& solid) {
    Vector3d sum;
    // The area vectors of a closed surface cancel out, whereas a box without one unit side leaves
    // 1. Two missing sides opposite each other would cancel too, so a zero alone does not prove
    // that a solid is closed.
    ForEachTriangle(solid, [&](const Point3d&, const Vector3d& area) { sum.add(area); });
    return sum.length();
}

double BooleanError(const Pair& pair) {
    BooleanModeller modeller(pair.A, pair.B);
    const Solid either = modeller.getUnion(), both = modeller.getIntersection(), onlyA = modeller.getDifference();
    const Bound bound(pair.B.getVertices());
    // Starts from the default seed on each call, so a pair is always tested at the same four
    // points.
    Random random;
    for (int sample = 0; sample < 4; ++sample) {
        const Point3d p{Real(random, bound.xMin, bound.xMax), Real(random, bound.yMin, bound.yMax),
                        Real(random, bound.zMin, bound.zMax)};
        const bool inA = Contains(pair.A, p), inB = Contains(pair.B, p);
        // One wrong point counts as an error of 1, far above what rounding in the volumes can
        // cause.
        if (Contains(either, p) != (inA || inB) || Contains(both, p) != (inA && inB)) return 1;
        if (Contains(onlyA, p) != (inA && !inB)) return 1;
    }

    const double a = Volume(pair.A), b = Volume(pair.B), shared = Volume(both);
    // Union plus intersection must equal a + b, and difference plus intersection must equal a. The
    // last two terms exceed zero only if the intersection is negative or larger than the smaller
    // solid. With a = b = 1 and 0.5 shared, the union has to be 1.5.
    const double volumeMiss = std::max({std::abs(Volume(either) + shared - a - b), std::abs(Volume(onlyA) + shared - a),
                                        -shared, shared - std::min(a, b)});
    // Volumes are divided by volumes and areas by areas, so one limit suits pairs enlarged 100
    // times and pairs shrunk to 0.02.
    return std::max(volumeMiss / (a + b),
                    std::max({Leak(either), Leak(both), Leak(onlyA)}) / (Area(pair.A) + Area(pair.B)));
}

const std::vector<Family>& Families() {
    // Built on the first call, so the list is ready even when the tests ask for it while they are
    // being registered, before main runs.
    static const std::vector<Family> families = {
        {"General", General},
        {"Coplanar", Coplanar},
        {"DefaultBoxes", DefaultBoxes},
        {"Identical", Identical},
        {"Touching", Touching},
        {"Nested", Nested},
        {"RightAngles", RightAngles},
        {"TurnedTogether", TurnedTogether},
        {"Tilted", Tilted},
        {"Dense", Dense},
        {"Large", [](Random& random) { return Scaled(random, 100); }},
        {"Small", [](Random& random) { return Scaled(random, 0.02); }},
        {"Bent", Bent},
        {"Chained", Chained},
    };
    return families;
}

}  // namespace TestSolids
