// Replaces the picture with a texture. A picture holds colour multiplied by alpha, as blending leaves it.

#include "Include/Flat.glsl"
#pragma depth Off

#ifdef FRAGMENT
void main() {
    vec4 color = BaseColor();
    oColor = vec4(color.rgb * color.a, color.a);
}
#endif
