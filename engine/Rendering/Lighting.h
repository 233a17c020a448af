#pragma once

#include "engine/Core/Color.h"

namespace Engine {

/// The light that lit shaders see. The defaults are a bright day with the sun above the viewer's left shoulder.
/// Distances are world units.
struct Lighting {
    Vec3 SunAngles{48, 36, 0};  ///< Euler angles that turn the z axis the way the light travels.
    Color SunColor{0.48f, 0.42f, 0.28f};
    Color SkyAmbient{0.64f, 0.69f, 0.82f};     ///< On what faces up.
    Color GroundAmbient{0.60f, 0.57f, 0.64f};  ///< On what faces down.

    float ShadowStrength = 0.85f;  ///< The share of the sunlight that a shadow takes away.
    float ShadowSoftness = 0.25f;  ///< The least width of a shadow's edge. A wide view makes it wider.
    float ShadowDistance = 40;     ///< Shadows fade out towards this distance from the camera.

    Color FogColor{1, 1, 1, 0};  ///< Its alpha is the fog's greatest density, so by default there is none.
    float FogTop = 0;            ///< Height fog begins at this world y...
    float FogBottom = 0;         ///< ...and is full at this one. Equal heights switch it off.
    float FogStart = 0;          ///< Distance fog begins this far from the camera...
    float FogEnd = 0;            ///< ...and is full here. Equal distances switch it off.

    Quat SunRotation() const { return FromEuler(SunAngles); }
};

}  // namespace Engine
