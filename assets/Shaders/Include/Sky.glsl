// A dome behind everything. The including shader writes the fragment stage's main().

#include "Include/Common.glsl"
#pragma depth Test
#pragma cull Front

uniform float _Rotation = 0;  // Degrees about the vertical axis.

varying vec3 vDirection;  // Within the turned sky; nearly of unit length.
varying vec2 vUV;         // Once around (u), and from straight down to straight up (v).

#ifdef VERTEX

void main() {
    float c = cos(radians(_Rotation)), s = sin(radians(_Rotation));
    vDirection = aNormal;
    vUV = vec2(1.0 - aUV.x, aUV.y);  // Seen from inside.
    vec4 clip = uSkyToClip * vec4(aNormal.x * c + aNormal.z * s, aNormal.y, aNormal.z * c - aNormal.x * s, 1.0);
    // Just short of the far plane, where rounding could clip it away.
    gl_Position = vec4(clip.xy, clip.w * 0.999999, clip.w);
}

#else

out vec4 oColor;

#endif
