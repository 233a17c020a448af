// Texture times colour, opaque.

#include "Include/Flat.glsl"

#ifdef FRAGMENT
void main() {
    oColor = vec4(BaseColor().rgb, 1.0);
}
#endif
