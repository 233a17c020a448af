// The texture times the sprite's colour.

#include "Include/Transparent.glsl"
#include "Include/Flat.glsl"

#ifdef FRAGMENT
void main() {
    oColor = BaseColor();
}
#endif
