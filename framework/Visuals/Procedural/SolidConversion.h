#pragma once

#include <memory>

#include "engine/Rendering/Mesh.h"
#include "framework/Plugins/Carvex/solids/Solid.h"

namespace Corvand::Visuals {

/// All sub-meshes together, with the attributes that the mesh has; alpha is dropped.
Carvex::Solid ConvertMeshToSolid(const Engine::Mesh& mesh, int materialIndex);

/// A new mesh. A solid without normals gets them from its triangles. Throws for a solid that is not valid.
std::shared_ptr<Engine::Mesh> ConvertSolidToMesh(const Carvex::Solid& solid);

/// Solid::ApplyMatrix, and the winding reversed if the matrix mirrors, which would turn the solid inside out.
void PlaceSolid(Carvex::Solid& solid, const Engine::Mat4& matrix);

}  // namespace Corvand::Visuals
