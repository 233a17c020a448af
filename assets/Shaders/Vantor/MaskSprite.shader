// Cuts the sprite to the shape in a mask's alpha.

#include "Include/Transparent.glsl"
#include "Include/Flat.glsl"
#include "Include/Masked.glsl"

#ifdef FRAGMENT
void main() {
    oColor = BaseColor() * vec4(1.0, 1.0, 1.0, Mask().a);
}
#endif
