// Brightens what lies behind: behind / (1 - colour). Blending limits that to twice as bright.

#include "Include/Transparent.glsl"
#include "Include/Flat.glsl"
#pragma blend DstColor One

#ifdef FRAGMENT
void main() {
    vec4 color = BaseColor();
    vec3 gain = color.rgb / max(1.0 - color.rgb, color.rgb);
    oColor = vec4(gain * color.a, 0.0);
}
#endif
