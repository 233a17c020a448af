#pragma once

#include <array>

#include "engine/Core/Maths.h"

namespace Corvand::Visuals {

/// The settings of a ProceduralMesh that its shape builders read. Angles are degrees.
struct ShapeSettings {
    enum class Shapes { None, Box, Sphere, Torus, Cylinder };
    friend constexpr auto NamesOf(Shapes) { return std::array{"None", "Box", "Sphere", "Torus", "Cylinder"}; }

    enum class RoundingTypes { Normal, Cut45 };
    friend constexpr auto NamesOf(RoundingTypes) { return std::array{"Normal", "Cut45"}; }

    enum class UVMappings { Shape, PlanarXY, PlanarXZ, PlanarZY };
    friend constexpr auto NamesOf(UVMappings) { return std::array{"Shape", "PlanarXY", "PlanarXZ", "PlanarZY"}; }

    Shapes Shape = Shapes::None;
    /// Box and sphere: the size. Torus: ring radius, tube radius across the ring, tube radius in height.
    /// Cylinder: top diameter, height, bottom diameter.
    Engine::Vec3 Scale{1, 1, 1};
    int LongitudeParts = 16;     ///< Along a box's x; around a sphere, a cylinder or a torus's tube.
    int LatitudeParts = 16;      ///< Along a box's y; a sphere's rings; around a torus's ring.
    int DepthParts = 1;          ///< Along a box's z.
    int RoundingParts = 0;       ///< Steps in each half of a box's rounded edge; 0 keeps the edges sharp.
    float RoundingScale = 0.1f;  ///< Radius of a box's rounded edges.
    RoundingTypes RoundingType = RoundingTypes::Normal;
    Engine::Vec2 BendingAngle{0, 0};  ///< The arcs that height and width become, curving towards −z.

    bool UVIsLocal = true;  ///< Planar mappings span the mesh's bounds, else they read world positions.
    Engine::Vec2 UVTiling{1, 1};
    Engine::Vec2 UVOffset{0, 0};
    float UVAngle = 0;
    UVMappings UVMapping = UVMappings::Shape;
};

}  // namespace Corvand::Visuals
