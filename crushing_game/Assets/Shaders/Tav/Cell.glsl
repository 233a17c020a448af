// What every grid cell shares: bevels that catch the light, and helpers for patterns that move with the cell.

#include "Include/Lit.glsl"

uniform float _BevelLight = 0.2;

#ifdef FRAGMENT

// 1 where a signed distance is negative, with an edge about a pixel wide.
float Inside(float distance) {
    return saturate(0.5 - distance * 55.0);
}

Surface CellSurface() {
    Surface surface = BaseSurface();
    vec3 lean = abs(vLocalNormal);
    float isBevel = step(0.3, lean.z) * step(lean.z, 0.9);
    surface.Emission += (surface.Color + 0.4) * (isBevel * _BevelLight * max(surface.Normal.y - 0.4 * surface.Normal.x, 0.0));
    return surface;
}

// Patterns would shimmer on a face that is seen almost edge on; this fades from 1 to 0 there.
float Legibility(Surface surface) {
    return saturate(dot(surface.Normal, normalize(uEye.xyz - vWorld)) * 8.0 - 0.6);
}

// The cell's own coordinates across whichever face this is.
vec2 FacePoint() {
    vec3 lean = abs(vLocalNormal);
    return lean.z >= max(lean.x, lean.y) - 0.01 ? vLocal.xy : lean.y > lean.x ? vLocal.xz : vLocal.zy;
}

#endif
