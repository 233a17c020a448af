/*
 * Times the subtraction of one sphere from another that overlaps it. Sphere converts a generated
 * mesh to the modeller's lists, and Difference does this once for each operand before the timed
 * loop.
 */
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "framework/Plugins/Carvex/BooleanModeller.h"
#include "framework/Visuals/Procedural/ShapeBuilder.h"

namespace {

using Corvand::Visuals::ShapeBuilder;
using Corvand::Visuals::ShapeSettings;

Carvex::Solid Sphere(int64_t triangles, const Engine::Vec3& centre) {
    // A grid of parts by parts cells has two triangles in each: 2048 triangles give the root of
    // 1024, so 32 parts, and 8192 give 64.
    const int parts = static_cast<int>(std::sqrt(triangles / 2));
    const auto sphere =
        *ShapeBuilder({.Shape = ShapeSettings::Shapes::Sphere, .LongitudeParts = parts, .LatitudeParts = parts})
             .Create();
    std::vector<Carvex::Point3d> vertices, uvms;
    std::vector<Carvex::Vector3d> normals;
    // Only the vertices are moved to the centre, as shifting a shape leaves its normals unchanged.
    for (const auto& v : sphere.Vertices) vertices.emplace_back(v.x + centre.x, v.y + centre.y, v.z + centre.z);
    for (const auto& n : sphere.Normals) normals.emplace_back(n.x, n.y, n.z);
    for (const auto& uv : sphere.UVs) uvms.emplace_back(uv.x, uv.y, 0);
    return {vertices, sphere.Triangles, {}, normals, uvms};
}

/// A sphere minus an offset sphere, from the operands to the result. The argument is the triangles in each.
void Difference(benchmark::State& state) {
    const Carvex::Solid a = Sphere(state.range(0), {0, 0, 0}), b = Sphere(state.range(0), {0.4f, 0.23f, 0.11f});
    for (auto _ : state) benchmark::DoNotOptimize(Carvex::BooleanModeller(a, b).getDifference());
}

BENCHMARK(Difference)->Name("Solids/Difference")->Arg(2048)->Arg(8192)->Arg(32768)->Unit(benchmark::kMillisecond);

}  // namespace
