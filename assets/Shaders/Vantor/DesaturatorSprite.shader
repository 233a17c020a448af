// Turns the sprite into shades of one colour.

#include "Include/Transparent.glsl"
#include "Include/Flat.glsl"

uniform vec4 _ColorOverlay = vec4(1);  // The alpha is how much of the sprite's own colours goes.

#ifdef FRAGMENT
void main() {
    vec4 color = BaseColor();
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    oColor = vec4(mix(color.rgb, grey * _ColorOverlay.rgb, _ColorOverlay.a), color.a);
}
#endif
