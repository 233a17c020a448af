// A goal zone: chequered like a finishing flag.

#include "Tav/Cell.glsl"

uniform vec3 _SecondColor = vec3(1, 1, 1);

#ifdef FRAGMENT

void main() {
    Surface surface = CellSurface();
    vec2 toLine = abs(fract(FacePoint() + 0.25) - 0.5) - 0.25;
    vec2 sides = clamp(toLine * vec2(110.0, abs(vLocalNormal.y) > 0.9 ? 35.0 : 110.0), -1.0, 1.0);
    surface.Color = mix(surface.Color, _SecondColor, 0.5 + 0.5 * sides.x * sides.y * (vLocalNormal.y > 0.9 ? 1.0 : Legibility(surface)));
    oColor = Shade(surface);
}

#endif
