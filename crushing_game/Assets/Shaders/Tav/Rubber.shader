// A bouncy block: spotted.

#include "Tav/Cell.glsl"

#ifdef FRAGMENT

void main() {
    Surface surface = CellSurface();
    vec2 point = FacePoint();
    vec2 inTile = fract(vec2(point.x + point.y, point.x - point.y) * 2.0 + 0.5) - 0.5;
    surface.Color = mix(surface.Color, vec3(1.0, 0.92, 0.97), 0.8 * Inside(length(inTile) * 0.354 - 0.07));
    oColor = Shade(surface);
}

#endif
