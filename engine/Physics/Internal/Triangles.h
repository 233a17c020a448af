#pragma once

#include "engine/Physics/Simulation.h"
#include "engine/Rendering/Mesh.h"

namespace Engine {

/// Calls visit(a, b, c) with the scaled corners of every triangle that lies within the world. The mesh may be null.
template <class Visit>
void ForEachTriangle(const Mesh* mesh, const Vec3& scale, Visit visit) {
    for (int subMesh = 0; mesh && subMesh < mesh->SubMeshCount(); ++subMesh) {
        const std::vector<int>& indices = mesh->Triangles(subMesh);
        const auto corner = [&](std::size_t index) { return mesh->Vertices()[indices[index]] * scale; };
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vec3 a = corner(i);
            const Vec3 b = corner(i + 1);
            const Vec3 c = corner(i + 2);
            if (IsWithinWorld(a) && IsWithinWorld(b) && IsWithinWorld(c)) visit(a, b, c);
        }
    }
}

}  // namespace Engine
