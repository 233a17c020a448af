// Texture times colour, blended by alpha and seen from both sides: sprites, widgets and particles.

#include "Include/Transparent.glsl"
#include "Include/Flat.glsl"

#ifdef FRAGMENT
void main() {
    oColor = BaseColor();
}
#endif
