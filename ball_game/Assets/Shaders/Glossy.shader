// A sprite whose grey picture shades its tint: middle grey gives the tint itself, white a highlight and black a shadow.
// A plain sprite can only darken.

#include "Include/Transparent.glsl"
#include "Include/Flat.glsl"

#ifdef FRAGMENT
void main() {
    vec4 picture = texture(_MainTex, vUV);
    float light = picture.r * 2.0 - 1.0;
    vec3 shadow = vColor.rgb * vec3(0.16, 0.08, 0.3);  // Towards violet, or yellow would turn olive.
    oColor = vec4(mix(vColor.rgb, light > 0.0 ? vec3(1) : shadow, abs(light)), picture.a * vColor.a);
}
#endif
