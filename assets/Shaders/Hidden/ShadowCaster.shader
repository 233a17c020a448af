// Draws depth into the shadow map.

#include "Include/Common.glsl"

#ifdef VERTEX
void main() {
    gl_Position = WorldToClip(ToWorld(aPosition));
}
#else
void main() {}
#endif
