// A gradient with far towers and banks of cloud. The camera looks down, so all of it lies around and below the true
// horizon. Its foot is the colour of the fog, in which the pillars end.

#include "Include/Sky.glsl"
#include "Tav/Puffs.glsl"

uniform vec3 _TopColor = vec3(0.25, 0.55, 0.95);
uniform vec3 _GlowColor = vec3(0.75, 0.9, 1.0);

#ifdef FRAGMENT

// How much of a pixel lies in a row of towers whose tops scatter up to `rise` above `foot`.
float Towers(float along, float height, float foot, float rise) {
    float index = floor(along);
    float chance = fract(index * index * 0.137 + index * 0.618);
    float across = abs(fract(along) - 0.5);
    float top = foot + rise * chance;
    float body = saturate((0.16 + 0.12 * fract(chance * 7.0) - across) * 130.0) * saturate((top - height) * 1600.0);
    float crown = saturate((0.09 - across) * 130.0) * saturate((top + 0.016 - height) * 1600.0);
    return max(body, crown) * saturate((height - foot + 0.07) * 6.0);
}

vec3 Banked(vec3 behind, float along, float height, float foot, float rise, float thickness) {
    float depth = foot + rise * Puffs(along) - height;
    return mix(behind, uFogColor.rgb, saturate(depth * 1200.0) * thickness * max(1.0 - depth * 5.0, 0.5));
}

void main() {
    float height = vDirection.y;
    vec3 color = mix(_GlowColor, _TopColor, smoothstep(-0.42, 0.12, height));

    color = mix(color, _TopColor * 0.9, 0.3 * Towers(vUV.x * 80.0, height, -0.27, 0.17));
    color = Banked(color, vUV.x * 240.0, height, -0.3, 0.04, 0.35);
    color = Banked(color, vUV.x * 180.0 + 17.0, height, -0.37, 0.05, 0.45);
    oColor = vec4(mix(color, uFogColor.rgb, smoothstep(0.4, 0.62, -height)), 1.0);
}

#endif
