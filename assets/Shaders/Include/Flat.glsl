// A textured, coloured surface that ignores the light. The including shader writes the fragment stage's main(),
// usually starting from BaseColor(). To move vertices, it defines MOVE_VERTEX(position) before the include.

#include "Include/Common.glsl"

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST = vec4(1, 1, 0, 0);  // Scale (xy) and offset (zw) of the texture coordinates.
uniform vec4 _Color = vec4(1);

varying vec2 vUV;
varying vec4 vColor;
varying vec3 vWorld;

#ifdef VERTEX

#ifndef MOVE_VERTEX
#define MOVE_VERTEX(position) position
#endif

void main() {
    vUV = aUV.xy * _MainTex_ST.xy + _MainTex_ST.zw;
    vColor = VertexColor() * _Color;
    vWorld = ToWorld(MOVE_VERTEX(aPosition));
    gl_Position = WorldToClip(vWorld);
}

#else

out vec4 oColor;

vec4 BaseColor() {
#ifdef TEXTURED
    return Straight(texture(_MainTex, vUV)) * vColor;
#else
    return vColor;
#endif
}

#endif
