// Cuts the sprite to the shape in a mask's alpha and tints it with the colours stored there.

#include "Include/Transparent.glsl"
#include "Include/Flat.glsl"
#include "Include/Masked.glsl"

#ifdef FRAGMENT
void main() {
    oColor = BaseColor() * Mask();
}
#endif
