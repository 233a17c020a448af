// A Gaussian blur of the sprite's own texture, which should leave a clear margin for it.

#include "Include/Transparent.glsl"
#include "Include/Flat.glsl"

uniform vec4 _TintColor = vec4(1);
uniform float _Size = 0.0;      // Texture pixels between two of the 7 by 7 samples.
uniform float _Vibrancy = 0.0;  // 0 keeps the saturation, 1 doubles it, -1 takes it away.

#ifdef FRAGMENT

#include "Include/SpriteStore.glsl"

void main() {
    const float weights[4] = float[](0.2707, 0.2167, 0.1113, 0.0366);  // For a deviation of 1.5 samples.
    vec2 spacing = OrZero(_Size) / vec2(textureSize(_MainTex, 0));

    vec4 sum = vec4(0.0);
    for (int y = -3; y <= 3; ++y) {
        for (int x = -3; x <= 3; ++x) {
            vec4 texel = Straight(texture(_MainTex, vUV + vec2(x, y) * spacing));
            sum += vec4(texel.rgb, 1.0) * (texel.a * weights[abs(x)] * weights[abs(y)]);
        }
    }

    vec3 color = sum.rgb / max(sum.a, 0.0001);
    color += (color - dot(color, vec3(0.299, 0.587, 0.114))) * OrZero(_Vibrancy);
    // A sprite's colour and its tint are one value, so only the fade is taken from the former.
    oColor = vec4(saturate(color) * _TintColor.rgb, sum.a * vColor.a);
}

#endif
