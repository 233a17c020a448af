// What the renderer gives every shader. docs/rendering.md describes shader files.

// The same members in the same order as Gl::ViewBlock.
layout(std140) uniform View {
    mat4 uWorldToClip;
    mat4 uSkyToClip;
    mat4 uWorldToShadow;  // To the shadow map's pixels (xy) and depth (z).
    vec4 uEye;            // A position when w is 1; for an orthographic camera w is 0 and xyz points at it.
    vec4 uDepthPlane;     // Its dot product with a world position is that position's depth.
    vec4 uToSun;
    vec4 uSunColor;
    vec4 uSkyAmbient;
    vec4 uGroundAmbient;
    vec4 uFogColor;
    vec4 uFogRamps;       // Density is y * [0] + [1] by height and depth * [2] + [3] by distance.
    vec2 uViewportSize;   // Pixels.
    float uTime;          // Seconds.
    float uShadowStrength;
    float uShadowDistance;
    float uShadowPixel;   // One pixel of the shadow map as a share of its side...
    float uShadowOffset;  // ...and how far a surface stands off itself to avoid its own shadow, in world units.
};

#define saturate(value) clamp(value, 0.0, 1.0)

// Shaders work with straight colour, but a render texture holds colour multiplied by alpha, the way see-through
// things blend into it: every texel of "_MainTex" goes through here. One within half a step of opaque is left as it
// is, so that opaque pictures come out the same to the bit.
vec4 Straight(vec4 texel) {
#ifdef PREMULTIPLIED
    if (texel.a > 0.0 && texel.a < 0.998) texel.rgb = min(texel.rgb / texel.a, 1.0);
#endif
    return texel;
}

// How far in front of the camera a position lies.
float Depth(vec3 world) {
    return dot(uDepthPlane, vec4(world, 1.0));
}

// How deep a position lies in the height fog and in the distance fog. It can be interpolated.
vec2 FogAt(vec3 world) {
    return vec2(world.y, Depth(world)) * uFogRamps.xz + uFogRamps.yw;
}

vec3 Fogged(vec3 color, vec2 fog) {
    vec2 clear = 1.0 - smoothstep(0.0, 1.0, fog);
    return mix(color, uFogColor.rgb, (1.0 - clear.x * clear.y) * uFogColor.a);
}

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aUV;
layout(location = 3) in vec4 aUV2;
layout(location = 4) in vec4 aColor;

uniform mat4 uToWorld;
uniform vec4 uTint;

vec3 ToWorld(vec3 position) {
    return (uToWorld * vec4(position, 1.0)).xyz;
}

vec4 WorldToClip(vec3 position) {
    return uWorldToClip * vec4(position, 1.0);
}

// Right under any scale: uneven, mirrored, or zero on an axis.
vec3 NormalToWorld(vec3 normal) {
    vec3 x = uToWorld[0].xyz, y = uToWorld[1].xyz, z = uToWorld[2].xyz;
    vec3 turned = mat3(cross(y, z), cross(z, x), cross(x, y)) * normal;
    float mirror = dot(x, cross(y, z)) < 0.0 ? -1.0 : 1.0;
    return turned * (mirror * inversesqrt(max(dot(turned, turned), 1e-30)));
}

vec4 VertexColor() {
    return aColor * uTint;
}

#endif
