// Looks a mask up for a sprite.

uniform vec4 _MainClip_ST = vec4(1, 1, 0, 0);  // Maps the part of the main texture that is shown to 0..1.
uniform sampler2D _MaskTex;
uniform vec4 _MaskTex_ST = vec4(1, 1, 0, 0);  // Maps that 0..1 to the mask.

#ifdef FRAGMENT
vec4 Mask() {
    vec2 at = vUV * _MainClip_ST.xy + _MainClip_ST.zw;
    vec4 mask = texture(_MaskTex, at * _MaskTex_ST.xy + _MaskTex_ST.zw);
    return at == saturate(at) ? mask : vec4(0.0);
}
#endif
