#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Rendering/Mesh.h"

// What ProtoGridMesh and Cube share: both stretch a bevelled cube into a box at a place on a grid.
namespace Corvand::Common::BoxShaping {

/// A fixed, scattered depth factor for a grid place: from -1 to 1, and down to -3 at negative coordinates.
float DepthJitter(int gridX, int gridY);

/// Per axis, -1 for a negative coordinate and otherwise 1.
Engine::Vec3 SidesOf(const Engine::Vec3& vertex);

/// Per axis, the direction towards the centre when the coordinate lies inside the faces at ±limit, and otherwise 0.
Engine::Vec3 BevelDirections(const Engine::Vec3& vertex, float limit);

/// Fills `mesh` with the source's first sub-mesh, every vertex moved. A mesh whose name does not begin with `baseName`
/// belongs to somebody else, and is first replaced by a new one.
void Reshape(std::shared_ptr<Engine::Mesh>& mesh, const std::string& baseName, const Engine::Mesh& source,
             const std::function<Engine::Vec3(const Engine::Vec3&)>& moveVertex);

}  // namespace Corvand::Common::BoxShaping
