/*
 * Checks the geometry that ShapeBuilder makes from ShapeSettings, without a scene: vertex counts,
 * volumes, normals, seams, texture coordinates and bending. Whole shapes go through Create, while
 * mapping and bending are also applied alone to a few vertices whose results can be worked out by
 * hand. Carvex solids serve to measure whether a surface is closed and faces outward. Many
 * settings are given by position, so the order of the fields in ShapeSettings matters here.
 */
#include <gmock/gmock.h>

#include "engine/Core/Error.h"
#include "framework/Visuals/Procedural/ShapeBuilder.h"
#include "tests/framework/Plugins/TestSolids.h"

namespace {

using namespace Corvand::Visuals;
using Engine::Pi;
using Engine::Vec2;
using Engine::Vec3;
using enum ShapeSettings::Shapes;
using UVMappings = ShapeSettings::UVMappings;
constexpr auto Cut45 = ShapeSettings::RoundingTypes::Cut45;

// Serves both Vec2 and Vec3. A NaN fails, because its comparison is false.
MATCHER_P(IsNear, expected, Engine::ToString(expected)) {
    *result_listener << Engine::ToString(arg);
    return glm::distance(arg, expected) < 1e-4f;
}

// A missing result makes value() throw, so a test cannot go on with an empty shape.
ShapeGeometry Build(const ShapeSettings& settings) {
    return ShapeBuilder(settings).Create().value();
}

TEST(ShapeBuilder, ShapesAreClosedOutwardAndOfTheirSize) {
    struct Case {
        const char* Name;
        ShapeSettings Settings;
        size_t Vertices, Triangles;
        double Volume;
    };
    // Expected volumes come from formulas. For the rounded box of side 1 and radius 0.2 they add
    // the core 0.6³, six slabs 0.6 · 0.6 · 0.2, twelve quarter cylinders and one ball in eight
    // parts; the chamfered box has prisms and pyramids instead. A rounding of 9 is limited to half
    // the side, which leaves nearly a ball, π/6. A cylinder's Scale holds the two end diameters in
    // x and z and the height in y.
    const Case cases[] = {
        {"box", {.Shape = Box, .Scale = {1, 2, 3}}, 2 * 17 * 17 + 4 * 17 * 2, 2 * 512 + 4 * 32, 6},
        {"rounded box",
         {Box, {1, 1, 1}, 1, 1, 1, 2, 0.2f},
         6 * 49,
         6 * 72,
         0.216 + 0.432 + 0.072 * Pi + 0.032 * Pi / 3},
        {"box rounded to a ball", {Box, {1, 1, 1}, 1, 1, 1, 8, 9}, 6 * 19 * 19, 12 * 18 * 18, 0.527},
        {"chamfered box", {Box, {1, 1, 1}, 1, 1, 1, 1, 0.2f, Cut45}, 6 * 25, 6 * 32, 0.216 + 0.432 + 0.144 + 0.032 / 3},
        {"ellipsoid", {Sphere, {2, 1, 3}, 48, 32}, 49 * 34, 2 * 48 * 32, Pi},
        {"torus", {Torus, {2, 0.5f, 0.25f}, 48, 64}, 49 * 65, 2 * 48 * 64, 2 * Pi * Pi * 2 * 0.125},
        {"cylinder", {Cylinder, {1, 2, 1}, 48}, 4 * 48 + 4, 4 * 48, Pi / 2},
        {"cone", {Cylinder, {0, 3, 2}, 48}, 4 * 48 + 4, 4 * 48, Pi},
        {"bent box", {.Shape = Box, .Scale = {1, 1, 0.1f}, .BendingAngle = {90, 0}}, 714, 1152, 0.1 * 0.7071 * Pi / 2},
    };
    for (const Case& shape : cases) {
        SCOPED_TRACE(shape.Name);
        const ShapeGeometry geometry = Build(shape.Settings);
        ASSERT_EQ(geometry.Vertices.size(), shape.Vertices);
        ASSERT_EQ(geometry.Normals.size(), shape.Vertices);
        ASSERT_EQ(geometry.UVs.size(), shape.Vertices);
        ASSERT_EQ(geometry.Triangles.size(), 3 * shape.Triangles);

        const Carvex::Solid solid = TestSolids::Make(shape.Settings);
        // Flat facets miss some of a curved volume: 48 sides give about 0.3% less than the circle,
        // well within the 1%.
        EXPECT_NEAR(TestSolids::Volume(solid), shape.Volume, shape.Volume * 0.01);
        EXPECT_LT(TestSolids::Leak(solid), 1e-6);
        const Carvex::Object3D object(solid);
        for (const Carvex::Face& face : object.getFaces()) {
            for (const Carvex::Vertex* vertex : face.getVertices()) {
                ASSERT_NEAR(vertex->getNormal().length(), 1, 1e-5);
                // Smooth normals differ from the facet's own, but by less than 60°. A flipped
                // triangle would give a negative product.
                ASSERT_GT(vertex->getNormal().dot(face.getNormal()), 0.5) << face.toString();
            }
        }
    }
}

TEST(ShapeBuilder, NormalsFollowTheSurface) {
    // Ring 1 of 3 lies 45° below the pole.
    EXPECT_THAT(Build({Sphere, {2, 1, 1}, 4, 3}).Normals[5], IsNear(glm::normalize(Vec3(1, 2, 0))));
    // Almost flat, yet the normal has to point up. Scaling it like a position would tip it
    // sideways.
    EXPECT_THAT(Build({Sphere, {1, 0.0001f, 1}, 4, 3}).Normals[5], IsNear(Vec3(0, 1, 0)));
    // With two rounding parts a face has 7 vertices a side, so this is the middle of the second
    // row. It lies on the chamfer between the top and the face towards -z.
    EXPECT_THAT(Build({Box, {1, 1, 1}, 1, 1, 1, 2, 0.2f, Cut45}).Normals[7 + 3],
                IsNear(glm::normalize(Vec3(0, 1, -1))));
}

// The first and last vertex of a ring share a place but not a u. With one vertex for both, the
// last strip would run back through the whole texture. The positions must be equal, not just near,
// for the surface to close.
TEST(ShapeBuilder, SeamsCloseExactlyAndCarryTheEndOfTheTexture) {
    const auto checkSeam = [](const ShapeSettings& settings, int first, int last, float endU) {
        const ShapeGeometry shape = Build(settings);
        EXPECT_EQ(shape.Vertices[first], shape.Vertices[last]);
        EXPECT_THAT(shape.UVs[last], IsNear(Vec2(endU, shape.UVs[first].y)));
        EXPECT_EQ(shape.UVs[first].x, 0);
    };
    checkSeam({.Shape = Sphere}, 17, 33, 1);
    checkSeam({.Shape = Torus}, 3, 16 * 17 + 3, 1);
    // The side of a cylinder of diameter 1 is π long, and u runs on to that length instead of 1.
    checkSeam({.Shape = Cylinder}, 34, 66, Pi);
}

TEST(ShapeBuilder, ABoxsOwnMappingGivesEachFaceItsPlace) {
    // One part per side gives four vertices per face. Sizes are relative to the 2 by 4 front, so
    // the depth of 1 takes 1/2 in u on the sides and 1/4 in v at the top and bottom.
    const ShapeGeometry box = Build({.Shape = Box, .Scale = {2, 4, 1}, .LongitudeParts = 1, .LatitudeParts = 1});
    const Vec2 firstCorners[] = {{0, 1}, {0.5f, 1}, {1, 1}, {-0.5f, 1}, {0, 1.25f}, {0, 0}};
    const Vec2 lastCorners[] = {{1, 0}, {1.5f, 0}, {1.5f, 0}, {0, 0}, {1, 1}, {1, -0.25f}};
    for (int face = 0; face < 6; ++face) {
        EXPECT_THAT(box.UVs[4 * face], IsNear(firstCorners[face])) << face;
        EXPECT_THAT(box.UVs[4 * face + 3], IsNear(lastCorners[face])) << face;
    }
}

TEST(ShapeBuilder, PlanarMappings) {
    const auto map = [](const ShapeSettings& settings) {
        // The first two vertices set the bounds to 0 and 10, so the third, the one returned, maps
        // to tenths of its position.
        const Vec3 vertices[] = {{0, 0, 0}, {10, 10, 10}, {1, 2, 3}};
        Vec2 uvs[3] = {{}, {}, {7, 7}};
        ShapeBuilder(settings, Engine::ComposeMatrix({100, 0, 0}, {}, {1, 2, 1})).ApplyUV(vertices, uvs);
        return uvs[2];
    };
    // Without a planar mapping the coordinates already there are kept.
    EXPECT_THAT(map({}), IsNear(Vec2(7, 7)));
    EXPECT_THAT(map({.UVMapping = UVMappings::PlanarXZ}), IsNear(Vec2(0.1f, 0.3f)));
    EXPECT_THAT(map({.UVMapping = UVMappings::PlanarZY}), IsNear(Vec2(0.3f, 0.2f)));
    // World coordinates are not divided by the bounds: 100 + 1 and 2 · 2.
    EXPECT_THAT(map({.UVIsLocal = false, .UVMapping = UVMappings::PlanarXY}), IsNear(Vec2(101, 4)));
    // Shows the order of the steps: (0.1, 0.2) is tiled to (1, 4), moved to (2, 7), and then
    // turned by 90° to (-7, 2).
    EXPECT_THAT(map({.UVTiling = {10, 20}, .UVOffset = {1, 3}, .UVAngle = 90, .UVMapping = UVMappings::PlanarXY}),
                IsNear(Vec2(-7, 2)));
}

TEST(ShapeBuilder, BendingKeepsTheChordUnlessTheShapeIsTooDeep) {
    const float root = std::sqrt(0.5f);
    const auto check = [](float depth, Vec2 angles, Vec3 vertex, Vec3 bentVertex, Vec3 bentNormal) {
        Vec3 normal(0, 0, 1);
        ShapeBuilder({.Scale = {1, 1, depth}, .BendingAngle = angles}).ApplyBending({&vertex, 1}, {&normal, 1});
        EXPECT_THAT(vertex, IsNear(bentVertex));
        EXPECT_THAT(normal, IsNear(bentNormal));
    };
    // At a small depth the end keeps its height of 0.5, and the radius follows as √0.5.
    check(0.1f, {90, 0}, {0.3f, 0.5f, 0}, {0.3f, 0.5f, 0.5f - root}, {0, root, root});
    check(0.1f, {0, 90}, {-0.5f, 0.3f, 0}, {-0.5f, 0.3f, 0.5f - root}, {-root, 0, root});
    // At depth 1 the radius is 1 instead, so the end moves out to √0.5. With the opposite angle,
    // below, nothing is bent.
    check(1, {90, 0}, {0, 0.5f, 0}, {0, root, root - 1}, {0, root, root});
    check(1, {-90, 0}, {0, 0.5f, 0}, {0, 0.5f, 0}, {0, 0, 1});
}

TEST(ShapeBuilder, UnusableSettingsGiveAnErrorOrFiniteNumbers) {
    for (const auto shape : {Box, Sphere, Torus, Cylinder}) {
        EXPECT_THAT([&] { Build({.Shape = shape, .LongitudeParts = 0}); },
                    testing::ThrowsMessage<Engine::Error>(testing::HasSubstr("LongitudeParts is 0")));
        EXPECT_THROW(Build({.Shape = shape, .LongitudeParts = INT_MAX}), Engine::Error);

        // Zero sizes invite divisions by zero in normals, mapping and bending.
        const ShapeGeometry flat =
            Build({.Shape = shape, .Scale = {0, 0, 0}, .RoundingParts = -1, .BendingAngle = {90, 90}});
        for (size_t i = 0; i < flat.Vertices.size(); ++i) {
            // The sum covers both vectors, as a NaN or infinity in either one makes it not finite.
            ASSERT_TRUE(Engine::IsFinite(flat.Vertices[i] + flat.Normals[i]) && Engine::IsFinite(flat.UVs[i]));
        }
    }
    EXPECT_THROW(Build({.Shape = Box, .RoundingParts = INT_MAX}), Engine::Error);
}

}  // namespace
