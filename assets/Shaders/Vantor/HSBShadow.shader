// Like HSBSprite, for a picture with a shadow or glow painted in: _SC shifts the colour of the see-through pixels.

#include "Include/Transparent.glsl"
#include "Include/Flat.glsl"
#include "Include/HueMatrix.glsl"

#ifdef FRAGMENT
void main() {
    vec4 texel = Straight(texture(_MainTex, vUV));
    vec4 color = Recolored(texel);
    float seeThrough = saturate(2.0 * (1.0 - texel.a));
    oColor = vec4(saturate(color.rgb + 2.0 * seeThrough * Signed(_SC).rgb), color.a) * vColor;
}
#endif
