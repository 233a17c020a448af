// A drifting bank of cloud in the colour of the fog, on an upright quad.

#include "Include/Common.glsl"
#include "Include/Transparent.glsl"
#include "Tav/Puffs.glsl"

uniform float _Drift = 0.1;  // Units a second.
uniform float _Size = 1;     // The height of its puffs.
uniform vec4 _Shade = vec4(1, 1, 1, 1);

varying vec2 vPoint;  // In sizes, from the middle of the quad's top edge.

#ifdef VERTEX

void main() {
    vec3 world = ToWorld(aPosition);
    vPoint = (world.xy - ToWorld(vec3(0.0, 0.5, 0.0)).xy) / _Size + vec2(mod(uTime * _Drift / _Size + world.z * 3.0, 60.0), 0.0);
    gl_Position = WorldToClip(world);
}

#else

out vec4 oColor;

void main() {
    float depth = Puffs(vPoint.x) - 1.05 - vPoint.y;
    vec3 color = mix(min(uFogColor.rgb * 1.04 + 0.05, 1.0), uFogColor.rgb * _Shade.rgb, saturate(depth * 0.55));
    oColor = vec4(color, saturate(depth * 45.0) * min(_Shade.a + depth * 0.2, 1.0));
}

#endif
