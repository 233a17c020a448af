// A target, with a face on the side towards the player.

#include "Tav/Cell.glsl"

uniform float _Mood = 0;      // Calm, alarmed, happy, sad.
uniform float _FaceSize = 1;
uniform vec3 _Ink = vec3(0.27, 0.13, 0.16);
uniform vec3 _Blush = vec3(1, 0.45, 0.35);

#ifdef FRAGMENT

// The lower half of a ring, with round ends.
float Smile(vec2 point, float radius) {
    point.x = abs(point.x);
    return (point.y < 0.0 ? abs(length(point) - radius) : length(point - vec2(radius, 0.0))) - 0.024;
}

float Eye(vec2 point) {
    if (_Mood == 2.0) return Smile(vec2(point.x, -0.025 - point.y), 0.065);
    if (_Mood == 1.0) return length(point) - 0.085;
    float openness = saturate(abs(mod(uTime, 3.7) - 3.5) * 12.0 + 0.2);
    return (length(point / vec2(0.065, 0.085 * openness)) - 1.0) * 0.065;
}

float Mouth(vec2 point) {
    if (_Mood == 1.0) return length((point + vec2(0.0, 0.06)) * vec2(1.0, 0.8)) - 0.07;
    if (_Mood == 2.0) return max(length(point - vec2(0.0, 0.03)) - 0.15, point.y - 0.03);
    return Smile(_Mood == 3.0 ? vec2(point.x, -0.1 - point.y) : point, 0.085);
}

void main() {
    Surface surface = CellSurface();
    surface.Color *= 1.0 + vec3(0.0, 0.22, 0.5) * vLocal.y;

    float isFront = step(vLocalNormal.z, -0.3);
    vec2 point = vec2(abs(vLocal.x), vLocal.y) / _FaceSize;
    vec2 inEye = vLocal.xy / _FaceSize - vec2(sign(vLocal.x) * 0.19, 0.1);
    float ink = Inside(min(Eye(inEye), Mouth(point + vec2(0.0, 0.08)))) * isFront;
    float glint = ink * step(_Mood, 1.5) * Inside(length(inEye - vec2(-0.02, 0.03)) - 0.024);
    float cheek = saturate(2.2 - length((point - vec2(0.3, -0.08)) * vec2(1.0, 1.4)) * 24.0) * isFront;

    surface.Color = mix(mix(surface.Color, _Blush, 0.55 * cheek), _Ink, ink) + glint;
    surface.Emission *= 1.0 - ink;
    oColor = Shade(surface);
}

#endif
