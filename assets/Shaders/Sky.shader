// A gradient with soft banks of cloud, under an optional panorama that covers it by its alpha.

#include "Include/Sky.glsl"

uniform vec3 _TopColor = vec3(0.29, 0.60, 0.95);
uniform vec3 _HorizonColor = vec3(0.80, 0.92, 1.0);
uniform vec3 _BottomColor = vec3(0.72, 0.84, 0.96);
uniform float _Horizon = 0;   // Its height: -1 is straight down, 1 straight up.
uniform float _Spread = 0.5;  // How far from the horizon the other two colours are reached.
uniform vec4 _CloudColor = vec4(1, 1, 1, 0.5);
uniform sampler2D _MainTex;

#ifdef FRAGMENT

// From -1 to 1 and back once per unit: a sine at a fraction of the price.
vec3 Wave(vec3 phase) {
    vec3 ramp = abs(fract(phase) * 2.0 - 1.0);
    return ramp * ramp * (6.0 - 4.0 * ramp) - 1.0;
}

// Whole numbers of waves around the sky, so that there is no seam.
float Clouds(float around, float height) {
    vec3 warp = Wave(around * vec3(7.0, 19.0, 43.0) + height * vec3(1.3, -3.1, 7.0));
    vec3 bands = Wave(height * vec3(5.0, 8.3, 13.0) + around * vec3(3.0, -11.0, 23.0) + warp * vec3(0.2, 0.15, 0.1));
    return smoothstep(0.1, 0.95, dot(bands, vec3(0.55, 0.33, 0.17)));
}

void main() {
    float height = vDirection.y - _Horizon;
    float nearness = 1.0 - saturate(abs(height) / _Spread);
    vec3 color = mix(height > 0.0 ? _TopColor : _BottomColor, _HorizonColor, nearness * nearness);
    float cover = saturate(height * 10.0) * saturate(2.0 - 2.5 * vDirection.y);
    color = mix(color, _CloudColor.rgb, Clouds(vUV.x, height) * cover * _CloudColor.a);
#ifdef TEXTURED
    vec4 panorama = Straight(texture(_MainTex, vUV));
    color = mix(color, panorama.rgb, panorama.a);
#endif
    oColor = vec4(color, 1.0);
}

#endif
