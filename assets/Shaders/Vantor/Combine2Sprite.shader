// Cross-fades from the main texture to a second one.

#include "Include/Transparent.glsl"
#include "Include/Flat.glsl"

uniform sampler2D _BlendTex;
uniform float _BlendAlpha = 0.0;

#ifdef FRAGMENT
void main() {
    vec4 from = Straight(texture(_MainTex, vUV));
    vec4 to = texture(_BlendTex, vUV);
    // Weighted by alpha, so that the invisible pixels of one picture do not stain the other.
    vec4 blend = mix(vec4(from.rgb * from.a, from.a), vec4(to.rgb * to.a, to.a), saturate(_BlendAlpha));
    oColor = vec4(blend.rgb / max(blend.a, 0.0001), blend.a) * vColor;
}
#endif
