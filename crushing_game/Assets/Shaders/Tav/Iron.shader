// A heavy block: tread plate.

#include "Tav/Cell.glsl"

#ifdef FRAGMENT

void main() {
    Surface surface = CellSurface();
    vec2 point = FacePoint() * 4.0;
    vec2 inTile = fract(point) - 0.5;
    inTile.x *= mod(floor(point.x) + floor(point.y), 2.0) * 2.0 - 1.0;
    float along = clamp((inTile.x + inTile.y) * 0.5, -0.2, 0.2);
    surface.Color *= 1.0 + 0.55 * Inside(length(inTile - along) * 0.25 - 0.028);
    oColor = Shade(surface);
}

#endif
