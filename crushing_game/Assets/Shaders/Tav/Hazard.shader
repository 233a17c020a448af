// The plate under spikes: warning stripes.

#include "Tav/Cell.glsl"

uniform vec3 _SecondColor = vec3(0.2, 0.1, 0.2);

#ifdef FRAGMENT

void main() {
    Surface surface = BaseSurface();
    vec2 point = FacePoint();
    surface.Color = mix(surface.Color, _SecondColor, Inside((abs(fract((point.x + point.y) * 2.0) - 0.5) - 0.25) * 0.35));
    oColor = Shade(surface);
}

#endif
