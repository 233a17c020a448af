// What cannot be crushed: masonry.

#include "Tav/Cell.glsl"

#ifdef FRAGMENT

void main() {
    Surface surface = CellSurface();
    vec2 point = FacePoint() * vec2(1.0, 2.0);
    float row = floor(point.y);
    point.x += row * 0.5;
    vec2 toJoint = (0.5 - abs(fract(point) - 0.5)) * vec2(1.0, 0.5);
    float tone = fract(floor(point.x) * 0.37 + row * 0.61 + floor(point.x) * row * 0.13);
    surface.Color *= (0.94 + 0.12 * tone) * (1.0 - 0.2 * Legibility(surface) * Inside(min(toJoint.x, toJoint.y) - 0.018));
    oColor = Shade(surface);
}

#endif
