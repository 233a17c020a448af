/*
 * Helpers without state that stretch a bevelled source mesh into a box. The caller's vertex
 * function can combine SidesOf and BevelDirections, and Reshape runs it over a copy of the
 * source's vertices, so the source stays as it was.
 */
#include "crushing_game/Common/BoxShaping.h"

#include <cstdint>
#include <vector>

namespace Corvand::Common::BoxShaping {

using Engine::Vec3;

float DepthJitter(int gridX, int gridY) {
    // Unsigned arithmetic wraps where int would overflow. Place (1, 0) gives 117 % 17 = 15, so
    // 0.875; (-1, 0) gives -15, so -2.875.
    const auto scattered =
        static_cast<int>(static_cast<std::uint32_t>(gridY) * 43 + static_cast<std::uint32_t>(gridX) * 117);
    return static_cast<float>(scattered % 17) * 0.125f - 1;
}

Vec3 SidesOf(const Vec3& vertex) {
    return {vertex.x < 0 ? -1 : 1, vertex.y < 0 ? -1 : 1, vertex.z < 0 ? -1 : 1};
}

Vec3 BevelDirections(const Vec3& vertex, float limit) {
    const auto direction = [limit](float v) { return v < 0 ? (v >= -limit ? 1 : 0) : (v < limit ? -1 : 0); };
    return {direction(vertex.x), direction(vertex.y), direction(vertex.z)};
}

void Reshape(std::shared_ptr<Engine::Mesh>& mesh, const std::string& baseName, const Engine::Mesh& source,
             const std::function<Vec3(const Vec3&)>& moveVertex) {
    std::vector<Vec3> vertices = source.Vertices();
    for (Vec3& vertex : vertices) vertex = moveVertex(vertex);

    // The source itself is never filled, or the next reshape would start from stretched vertices.
    if (!mesh || mesh.get() == &source || !mesh->Name().starts_with(baseName)) {
        mesh = std::make_shared<Engine::Mesh>();
        mesh->SetName(baseName + "-mesh");
    }
    mesh->SetVertices(vertices);
    mesh->SetUVs(source.UVs());
    mesh->SetTriangles(source.Triangles(0));
    mesh->RecalculateNormals();
}

}  // namespace Corvand::Common::BoxShaping
