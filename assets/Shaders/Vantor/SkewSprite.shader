// Shears the sprite about its pivot.

#include "Include/Transparent.glsl"
#include "Include/SpriteStore.glsl"

uniform float _HorizontalSkew = 0.0;  // Moves x by this much for each unit of y...
uniform float _VerticalSkew = 0.0;    // ...and y for each unit of x.

#define MOVE_VERTEX(p) (p + vec3(p.y * OrZero(_HorizontalSkew), p.x * OrZero(_VerticalSkew), 0.0))
#include "Include/Flat.glsl"

#ifdef FRAGMENT
void main() {
    oColor = BaseColor();
}
#endif
