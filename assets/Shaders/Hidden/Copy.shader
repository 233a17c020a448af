// Replaces the picture with a texture.

#include "Include/Flat.glsl"
#pragma depth Off

#ifdef FRAGMENT
void main() {
    oColor = BaseColor();
}
#endif
