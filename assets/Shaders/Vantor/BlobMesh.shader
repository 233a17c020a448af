// A mesh that wobbles and shimmers like a drop of jelly. All zero, it is a plain mesh.

#include "Include/Transparent.glsl"
#include "Include/Common.glsl"
#include "Include/SpriteStore.glsl"

uniform vec4 _Layer = vec4(0);         // Of one layer of a stack: offset (xy), growth, lead in seconds.
uniform vec4 _ColorEffects = vec4(0);  // Shimmer: strength, waves per second, waves across; then added brightness.
uniform vec4 _MoveEffects = vec4(0);   // Wobble: strength, waves per second, lobes; then squash and stretch.
uniform vec4 _LerpColor = vec4(0);     // The colour is blended towards this one by its alpha.

const float FullTurn = 6.2831853;

float Phase(float wavesPerSecond) {
    return FullTurn * fract((uTime + OrZero(_Layer.w)) * wavesPerSecond);
}

vec3 Wobbled(vec3 position) {
    vec4 layer = OrZero(_Layer), move = OrZero(_MoveEffects);
    float angle = position.xy == vec2(0.0) ? 0.0 : atan(position.y, position.x);
    float radius = 1.0 + layer.z + move.x * sin(round(move.z) * angle + Phase(move.y));
    vec2 squash = 1.0 + vec2(1.0, -1.0) * move.w * sin(Phase(move.y));
    return vec3(position.xy * radius * squash + layer.xy, position.z);
}

#define MOVE_VERTEX(position) Wobbled(position)
#include "Include/Flat.glsl"

#ifdef FRAGMENT
void main() {
    vec4 color = BaseColor(), effects = OrZero(_ColorEffects);
    vec4 target = abs(_LerpColor.a) < 9999.0 ? _LerpColor : vec4(0.0);
    float shimmer = effects.x * sin(FullTurn * effects.z * 0.5 * (vUV.x + vUV.y) + Phase(effects.y));
    oColor = vec4(mix(color.rgb, target.rgb, target.a) + shimmer + effects.w, color.a);
}
#endif
