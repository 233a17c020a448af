/*
 * Packs a view, the lighting and the shadow map's measures into the values that the shaders read.
 * The constructor fills in all but the shadow map's mapping, which SetShadows adds once the sun's
 * view is known.
 */
#include "engine/Rendering/Gl/ViewBlock.h"

namespace Engine::Gl {
namespace {

/// The slope and offset of the line that is 0 at `from` and 1 at `to`; always 0 when they are equal.
Vec2 Ramp(float from, float to) {
    // From 10 to 30 this gives (0.05, -0.5): 10 * 0.05 - 0.5 = 0 and 30 * 0.05 - 0.5 = 1. The test
    // avoids a division by zero.
    return from != to ? Vec2(1, -from) / (to - from) : Vec2();
}

}  // namespace

// The w of `Eye` tells two cases apart: 0 marks a direction, the same for every point of an
// orthographic view, and 1 marks a position.
ViewBlock::ViewBlock(const View& view, const Lighting& lighting, const Vec2& viewportSize, float time)
    : WorldToClip(view.WorldToClip()),
      SkyToClip(view.SkyToClip()),
      Eye(view.GetLens().IsOrthographic ? Vec4(-view.Forward(), 0) : Vec4(view.Position(), 1)),
      DepthPlane(view.Forward(), view.DepthOf({})),
      ToSun(lighting.SunRotation() * Vec3(0, 0, -1), 0),
      SunColor(lighting.SunColor.ToVec4()),
      SkyAmbient(lighting.SkyAmbient.ToVec4()),
      GroundAmbient(lighting.GroundAmbient.ToVec4()),
      FogColor(lighting.FogColor.ToVec4()),
      FogRamps(Ramp(lighting.FogTop, lighting.FogBottom), Ramp(lighting.FogStart, lighting.FogEnd)),
      ViewportSize(viewportSize),
      Time(time),
      ShadowStrength(Clamp01(lighting.ShadowStrength)),
      ShadowDistance(lighting.ShadowDistance) {}

void ViewBlock::SetShadows(const View& sunView, int mapSize, float filterWidth) {
    const auto size = static_cast<float>(mapSize);
    // Scaling and then moving by the same half takes clip space from -1..1 to map pixels and a
    // depth of 0..1. For a map of 1024, x goes from -1, 0 and 1 to 0, 512 and 1024.
    const Vec3 half = Vec3(size, size, 1) / 2.0f;
    WorldToShadow = ComposeMatrix(half, Quat(), half) * sunView.WorldToClip();
    ShadowPixel = 1 / size;
    // The world size of one map pixel times a quarter of the filter's width: a half height of 16
    // over 1024 pixels is 0.03125, and a width of 3 makes that about 0.023.
    ShadowOffset = sunView.GetLens().HalfHeight * 2 / size * filterWidth / 4;
}

}  // namespace Engine::Gl
