#pragma once

#include <memory>

#include "engine/Rendering/Mesh.h"

/// The built-in meshes, each centred on the origin and one unit across. Scene files name them as the functions are
/// named. Every call makes a new mesh.
namespace Engine::Primitives {

inline constexpr float DefaultBevel = 0.05f;
inline constexpr int DefaultSegments = 32;

/// In the xy plane, facing the viewer (-z).
std::shared_ptr<Mesh> Quad();
std::shared_ptr<Mesh> Cube();
/// A cube whose faces end `bevel` short of its edges. Faces, bevels and corners are flat: they share no vertices.
std::shared_ptr<Mesh> EdgeCube(float bevel = DefaultBevel);
/// u runs once around y, v from the bottom pole to the top one.
std::shared_ptr<Mesh> Sphere(int segments = DefaultSegments);
/// Its axis is y.
std::shared_ptr<Mesh> Cylinder(int segments = DefaultSegments);

}  // namespace Engine::Primitives
