// A see-through surface under the sun and the sky: glass and ice.

#include "Include/Lit.glsl"
#include "Include/Transparent.glsl"
#pragma cull Back

#ifdef FRAGMENT
void main() {
    oColor = Shade(BaseSurface());
}
#endif
