// A slippery block: streaks of light across it.

#include "Tav/Cell.glsl"

#ifdef FRAGMENT

void main() {
    Surface surface = CellSurface();
    vec2 point = FacePoint();
    float across = fract((point.x - point.y * 0.8) * 0.8 + 0.55);
    float streaks = Inside(abs(across - 0.3) - 0.1) + Inside(abs(across - 0.52) - 0.03);
    surface.Color = mix(surface.Color, vec3(1.0), 0.55 * streaks);
    oColor = Shade(surface);
}

#endif
