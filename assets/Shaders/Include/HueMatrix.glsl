// Recolours with a matrix whose rows are _RC, _GC and _BC. AnySprite::GetHSBSpritePixel does the same sum.

uniform vec4 _RC = vec4(1, 0, 0, 0);  // Weights of red, green and blue; the alpha is a signed offset.
uniform vec4 _GC = vec4(0, 1, 0, 0);
uniform vec4 _BC = vec4(0, 0, 1, 0);
uniform vec4 _SC = vec4(0);  // Four signed offsets for the see-through pixels.

#ifdef FRAGMENT

// Negative offsets arrive wrapped into the upper half of 0..1.
vec4 Signed(vec4 wrapped) {
    return wrapped - vec4(greaterThan(wrapped, vec4(0.5)));
}

vec4 Recolored(vec4 texel) {
    vec3 offsets = Signed(vec4(_RC.a, _GC.a, _BC.a, 0.0)).rgb;
    vec3 color = vec3(dot(texel.rgb, _RC.rgb), dot(texel.rgb, _GC.rgb), dot(texel.rgb, _BC.rgb)) + offsets;
    float alpha = texel.a + 2.0 * Signed(_SC).a * texel.a * (1.0 - texel.a);
    return saturate(vec4(color, alpha));
}

#endif
