/*
 * Converts between the engine's meshes and the modeller's solids, and places a solid in space.
 * Both directions copy list by list through Converted, so the results share no vertex data with
 * their source. The material index travels in the third coordinate of each UV on the way to a
 * solid and is dropped on the way back.
 */
#include "framework/Visuals/Procedural/SolidConversion.h"

#include <algorithm>
#include <vector>

namespace Corvand::Visuals {

using Carvex::Color3f;
using Carvex::Point3d;
using Carvex::Tuple3d;
using Carvex::Vector3d;
using Engine::Color;
using Engine::Vec2;
using Engine::Vec3;

namespace {

template <class From, class Convert>
auto Converted(const std::vector<From>& values, Convert convert) {
    // The element type comes from an unevaluated call, so front() never runs and an empty list is
    // fine; it gives an empty list.
    std::vector<decltype(convert(values.front()))> converted(values.size());
    std::ranges::transform(values, converted.begin(), convert);
    return converted;
}

/// A solid's attribute list may have any length; a mesh's has one value for each vertex, or none.
template <class T>
std::vector<T> FittedTo(const Engine::Mesh& mesh, std::vector<T> values, const T& fallback) {
    // Reads the vertex count from the mesh, so the vertices must be set before. With 4 vertices, 2
    // colours are padded with 2 fallbacks and 6 are cut to 4.
    if (!values.empty()) values.resize(mesh.Vertices().size(), fallback);
    return values;
}

Vec3 Narrowed(const Tuple3d& tuple) {
    return {tuple.x, tuple.y, tuple.z};
}

}  // namespace

Carvex::Solid ConvertMeshToSolid(const Engine::Mesh& mesh, int materialIndex) {
    return {Converted(mesh.Vertices(), [](const Vec3& v) { return Point3d(v.x, v.y, v.z); }), mesh.AllTriangles(),
            Converted(mesh.Colors(), [](const Color& c) { return Color3f(c.R, c.G, c.B); }),
            Converted(mesh.Normals(), [](const Vec3& n) { return Vector3d(n.x, n.y, n.z); }),
            Converted(mesh.UVs(), [&](const Vec2& uv) { return Point3d(uv.x, uv.y, materialIndex); })};
}

std::shared_ptr<Engine::Mesh> ConvertSolidToMesh(const Carvex::Solid& solid) {
    solid.validate();
    const auto opaque = [](const Color3f& c) { return Color{float(c.r), float(c.g), float(c.b), 1}; };
    const auto withoutMaterial = [](const Point3d& uvm) { return Vec2(uvm.x, uvm.y); };

    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetVertices(Converted(solid.getVertices(), Narrowed));
    // Cuts an incomplete last triangle: 8 indices give 8 / 3 * 3 = 6.
    mesh->SetTriangles(std::span(solid.getIndices()).first(solid.getIndices().size() / 3 * 3));
    mesh->SetColors(FittedTo(*mesh, Converted(solid.getColors(), opaque), Color::White()));
    mesh->SetUVs(FittedTo(*mesh, Converted(solid.getUVMs(), withoutMaterial), Vec2(0)));
    // The modeller gives zero normals to what came without any.
    if (std::ranges::all_of(solid.getNormals(), [](const Vector3d& normal) { return normal == Vector3d(); })) {
        // An empty list of normals also ends here, because all_of is true for it.
        mesh->RecalculateNormals();
    } else {
        mesh->SetNormals(FittedTo(*mesh, Converted(solid.getNormals(), Narrowed), Vec3(0)));
    }
    return mesh;
}

void PlaceSolid(Carvex::Solid& solid, const Engine::Mat4& matrix) {
    solid.ApplyMatrix(matrix);
    // A negative determinant means mirroring: a scale of (-1, 1, 1) gives -1, while mirroring two
    // axes gives 1 and keeps the winding.
    if (glm::determinant(matrix) >= 0) return;
    std::vector<int> indices = solid.getIndices();
    // Triangle (0, 1, 2) becomes (1, 0, 2), which faces the other way over the same vertices.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
    solid.setData(solid.getVertices(), std::move(indices), solid.getColors(), solid.getNormals(), solid.getUVMs());
}

}  // namespace Corvand::Visuals
