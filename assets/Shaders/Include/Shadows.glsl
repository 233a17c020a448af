// The sun's shadows.

#include "Include/Common.glsl"

// A surface's place in the shadow map (xyz) and how far shadows have faded there (w). It can be interpolated.
vec4 ShadowPoint(vec3 world, vec3 normal) {
    float fade = 6.0 * Depth(world) / uShadowDistance - 5.0;  // Over the last sixth of the distance.
    return vec4((uWorldToShadow * vec4(world + normal * uShadowOffset, 1.0)).xyz, fade);
}

#if defined(FRAGMENT) && SHADOW_TAPS > 0

uniform highp sampler2DShadow uShadowMap;

float Tap(float x, float y, float depth) {
    return texture(uShadowMap, vec3(x, y, depth));
}

// 1 in the sun, less in shadow. Every tap blends four pixels, and is placed and weighted so that together they make
// a tent filter 3 or 5 pixels wide that slides smoothly over the map.
float Sunlight(vec4 point) {
    vec2 corner = floor(point.xy + 0.5);
    vec2 f = point.xy + 0.5 - corner;
    corner -= 0.5;
#if SHADOW_TAPS == 4
    vec2 w0 = 3.0 - 2.0 * f, w1 = 1.0 + 2.0 * f;
    vec2 p0 = (corner + (2.0 - f) / w0 - 1.0) * uShadowPixel;
    vec2 p1 = (corner + f / w1 + 1.0) * uShadowPixel;
    float light = (w0.y * (w0.x * Tap(p0.x, p0.y, point.z) + w1.x * Tap(p1.x, p0.y, point.z)) +
                   w1.y * (w0.x * Tap(p0.x, p1.y, point.z) + w1.x * Tap(p1.x, p1.y, point.z))) / 16.0;
#else
    vec2 w0 = 4.0 - 3.0 * f, w2 = 1.0 + 3.0 * f;
    vec2 p0 = (corner + (3.0 - 2.0 * f) / w0 - 2.0) * uShadowPixel;
    vec2 p1 = (corner + (3.0 + f) / 7.0) * uShadowPixel;
    vec2 p2 = (corner + f / w2 + 2.0) * uShadowPixel;
    mat3 taps = mat3(Tap(p0.x, p0.y, point.z), Tap(p1.x, p0.y, point.z), Tap(p2.x, p0.y, point.z),
                     Tap(p0.x, p1.y, point.z), Tap(p1.x, p1.y, point.z), Tap(p2.x, p1.y, point.z),
                     Tap(p0.x, p2.y, point.z), Tap(p1.x, p2.y, point.z), Tap(p2.x, p2.y, point.z));
    float light = dot(vec3(w0.x, 7.0, w2.x), taps * vec3(w0.y, 7.0, w2.y)) / 144.0;
#endif
    return mix(1.0, light, (1.0 - saturate(point.w)) * uShadowStrength);
}

#else

float Sunlight(vec4 point) {
    return 1.0;
}

#endif
