// An opaque surface under the sun and the sky.

#include "Include/Lit.glsl"

#ifdef FRAGMENT
void main() {
    oColor = vec4(Shade(BaseSurface()).rgb, 1.0);
}
#endif
