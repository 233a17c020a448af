// Covers the sprite with a colour and shows only what lies inside a rectangle of the world.

#include "Include/Transparent.glsl"
#include "Include/Flat.glsl"

uniform vec4 _ColorOverlay = vec4(1, 1, 1, 0);  // The alpha is how much it covers.
uniform vec4 _ClipRect = vec4(-10000, -10000, 10000, 10000);  // Left, bottom, right, top.

#ifdef FRAGMENT
void main() {
    vec4 color = BaseColor();
    vec2 inside = step(_ClipRect.xy, vWorld.xy) * step(vWorld.xy, _ClipRect.zw);
    oColor = vec4(mix(color.rgb, _ColorOverlay.rgb, _ColorOverlay.a), color.a * inside.x * inside.y);
}
#endif
