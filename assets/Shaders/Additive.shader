// Adds its light to the picture: sparks and glows.

#include "Include/Transparent.glsl"
#include "Include/Flat.glsl"
#pragma blend SrcAlpha One

#ifdef FRAGMENT
void main() {
    oColor = BaseColor();
}
#endif
