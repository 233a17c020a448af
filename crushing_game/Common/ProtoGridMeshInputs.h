#pragma once

#include <string>

namespace Corvand::Common {

/// The settings that a grid cell is built from. They are one value so that a refresh can tell whether any has changed.
struct ProtoGridMeshInputs {
    static constexpr int ScaleOneValue = 10;

    std::string Type;  ///< One of ProtoGridMeshDefinition's type names.
    int GridX = 0;     ///< The centre, in half steps.
    int GridY = 0;
    int GridWidth = 1;  ///< In whole steps.
    int GridHeight = 1;
    float OffsetX = 0;        ///< In half steps.
    int OffsetZ = 0;          ///< In whole steps.
    float RandomOffsetZ = 0;  ///< The amplitude of a depth jitter that is fixed for each grid place.
    float SizeZ = 0;          ///< In steps.
    float Edge = 0;           ///< An "EdgeCube"'s bevel, in widths of its source's bevel.
    float Scale = 1;

    // Each corner's distance from the cell's middle height, in tenths; a negative one crosses the middle.
    int ScaleTopLeft = ScaleOneValue;
    int ScaleBottomLeft = ScaleOneValue;
    int ScaleTopRight = ScaleOneValue;
    int ScaleBottomRight = ScaleOneValue;
    // The depth of each side, in tenths.
    int ScaleLeftZ = ScaleOneValue;
    int ScaleRightZ = ScaleOneValue;

    std::string Material;  ///< An entry of the definition. Without a name the cell has no physics.
    bool IsMeshOn = true;
    float PhysicsMass = 0;  ///< Negative is no physics, 0 a static collider, positive a body.
    bool IsColliderOn = false;
    bool IsTriggerCollider = false;
    bool IsInteractionOn = false;  ///< A child "interaction" carries a 3D trigger for taps.

    bool operator==(const ProtoGridMeshInputs&) const = default;
};

}  // namespace Corvand::Common
