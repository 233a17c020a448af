/*
 * Computes the meshes of a box, a cone, a cylinder and a sphere at compile time. A profile
 * function gives the radius and height of each ring, and Lathe turns these into vertices and
 * triangles that share one numbering through at(). The header has to be included here: its extern
 * declarations give the constants external linkage, which constexpr alone would not.
 */
#include "framework/Plugins/Carvex/solids/DefaultCoordinates.h"

#include <numbers>

namespace Carvex::DefaultCoordinates {
namespace {

constexpr double Pi = std::numbers::pi;

/// A power series, because std::sin cannot run at compile time. Exact to rounding for angles up to 2.5 π.
constexpr double sine(double angle) {
    // Since sin(π − a) = sin(a), the series runs around π, and angles from 0 to 2.5 π keep x
    // within 1.5 π of zero.
    const double x = Pi - angle;
    double term = x, sum = x;
    // Each term comes from the one before: n = 3 turns x into −x³ / 6.
    for (int n = 3; n < 40; n += 2) sum += term *= -x * x / (n * (n - 1));
    return sum;
}

constexpr double cosine(double angle) {
    return sine(angle + Pi / 2);
}

struct Ring {
    double radius;
    double y;
};

/// A solid of revolution: the top pole, the rings from the top down, the bottom pole.
template <int Rings, int Segments>
struct Lathe {
    static constexpr int BottomPole = Rings * Segments + 1;

    static constexpr auto vertices(Ring (*profile)(double ring)) {
        std::array<Point3d, BottomPole + 1> points;
        points.front() = {0, 0.5, 0};
        points.back() = {0, -0.5, 0};
        for (int ring = 0; ring < Rings; ++ring) {
            const auto [radius, y] = profile(ring);
            for (int segment = 0; segment < Segments; ++segment) {
                const double angle = 2 * Pi * segment / Segments;
                points[at(ring, segment)] = {radius * cosine(angle), y, radius * sine(angle)};
            }
        }
        return points;
    }

    static constexpr auto triangles() {
        std::array<int, 6 * Rings * Segments> indices{};
        size_t count = 0;
        for (int ring = 0; ring < Rings; ++ring) {
            for (int segment = 0; segment < Segments; ++segment) {
                const int left = at(ring, segment), right = at(ring, segment + 1);
                // One triangle points up and one down from each ring edge. Those of neighbouring
                // rings pair up to fill the quads between them, and at the outer rings the tip is
                // a pole.
                for (int index : {right, left, at(ring - 1, segment), left, right, at(ring + 1, segment + 1)}) {
                    indices[count++] = index;
                }
            }
        }
        return indices;
    }

    static constexpr int at(int ring, int segment) {
        // The modulo closes the ring: with 36 segments, at(1, 36) is 37, the same as at(1, 0).
        // Rings −1 and Rings stand for the poles.
        return ring < 0 ? 0 : ring == Rings ? BottomPole : 1 + ring * Segments + segment % Segments;
    }
};

using Cone = Lathe<4, 36>;
using Cylinder = Lathe<3, 36>;
using Sphere = Lathe<15, 32>;

// Rings 0 to 3 have radii 0.125 to 0.5 and heights 0.25 to −0.5, on a straight line from the top
// pole.
constexpr Ring coneProfile(double ring) {
    return {(ring + 1) / 8, 0.5 - (ring + 1) / 4};
}
// Rings 0 and 2 are level with the poles, which makes the caps flat; ring 1 halves the side.
constexpr Ring cylinderProfile(double ring) {
    return {0.5, 0.5 - ring / 2};
}
constexpr Ring sphereProfile(double ring) {
    return {sine(Pi * (ring + 1) / 16) / 2, cosine(Pi * (ring + 1) / 16) / 2};
}

}  // namespace

// clang-format off
constexpr std::array<Point3d, 8> DEFAULT_BOX_VERTICES = {{
    {-0.5, -0.5, -0.5}, {0.5, -0.5, -0.5}, {-0.5, 0.5, -0.5}, {0.5, 0.5, -0.5},
    {-0.5, -0.5,  0.5}, {0.5, -0.5,  0.5}, {-0.5, 0.5,  0.5}, {0.5, 0.5,  0.5}}};
constexpr std::array<int, 36> DEFAULT_BOX_COORDINATES = {
    0, 2, 3,  0, 3, 1,    4, 5, 7,  4, 7, 6,   // -z, +z
    0, 4, 6,  0, 6, 2,    1, 3, 7,  1, 7, 5,   // -x, +x
    0, 1, 5,  0, 5, 4,    2, 6, 7,  2, 7, 3};  // -y, +y
// clang-format on

constexpr std::array<Point3d, 146> DEFAULT_CONE_VERTICES = Cone::vertices(coneProfile);
constexpr std::array<int, 864> DEFAULT_CONE_COORDINATES = Cone::triangles();
constexpr std::array<Point3d, 110> DEFAULT_CYLINDER_VERTICES = Cylinder::vertices(cylinderProfile);
constexpr std::array<int, 648> DEFAULT_CYLINDER_COORDINATES = Cylinder::triangles();
constexpr std::array<Point3d, 482> DEFAULT_SPHERE_VERTICES = Sphere::vertices(sphereProfile);
constexpr std::array<int, 2880> DEFAULT_SPHERE_COORDINATES = Sphere::triangles();

}  // namespace Carvex::DefaultCoordinates
