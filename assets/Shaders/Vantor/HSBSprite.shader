// Changes hue, saturation and brightness. The alpha of _SC thickens or thins the see-through pixels.

#include "Include/Transparent.glsl"
#include "Include/Flat.glsl"
#include "Include/HueMatrix.glsl"

#ifdef FRAGMENT
void main() {
    oColor = Recolored(Straight(texture(_MainTex, vUV))) * vColor;
}
#endif
