// For meshes built in code: the texture times the vertex colours and the sprite's colour.

#include "Include/Transparent.glsl"
#include "Include/Flat.glsl"

#ifdef FRAGMENT
void main() {
    oColor = BaseColor();
}
#endif
