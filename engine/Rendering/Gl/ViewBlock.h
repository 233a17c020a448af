#pragma once

#include "engine/Rendering/Lighting.h"
#include "engine/Rendering/View.h"

namespace Engine::Gl {

/// The uniform block "View" of Shaders/Include/Common.glsl, which explains the members, in std140 layout.
struct alignas(16) ViewBlock {
    Mat4 WorldToClip;
    Mat4 SkyToClip;
    Mat4 WorldToShadow;
    Vec4 Eye;
    Vec4 DepthPlane;
    Vec4 ToSun;
    Vec4 SunColor;
    Vec4 SkyAmbient;
    Vec4 GroundAmbient;
    Vec4 FogColor;
    Vec4 FogRamps;
    Vec2 ViewportSize;
    float Time = 0;
    float ShadowStrength = 0;
    float ShadowDistance = 1;
    float ShadowPixel = 0;
    float ShadowOffset = 0;

    ViewBlock(const View& view, const Lighting& lighting, const Vec2& viewportSize, float time);
    void SetShadows(const View& sunView, int mapSize, float filterWidth);
};

}  // namespace Engine::Gl
