// A surface under the sun and the sky. The including shader writes the fragment stage's main(): it takes
// BaseSurface(), paints on it, and puts Shade(surface) into oColor. Lit.shader is the plainest example.

#include "Include/Shadows.glsl"

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST = vec4(1, 1, 0, 0);  // Scale (xy) and offset (zw) of the texture coordinates.
uniform vec4 _Color = vec4(1);
uniform vec3 _Emission = vec3(0);
uniform float _Specular = 0.16;  // Brightness of the sun's highlight.
uniform float _Shininess = 24;   // The higher, the smaller the highlight.
uniform float _Rim = 0.18;       // Skylight on what is seen at a grazing angle.

// Those that a shader does not read cost nothing.
varying vec3 vWorld;
varying vec3 vNormal;
varying vec3 vLocal;  // The mesh's own position and normal: a pattern made from them moves with the object.
varying vec3 vLocalNormal;
varying vec2 vUV;
varying vec4 vColor;
varying vec3 vToEye;
varying vec4 vShadow;
varying vec2 vFog;

#ifdef VERTEX

void main() {
    vWorld = ToWorld(aPosition);
    vNormal = NormalToWorld(aNormal);
    vLocal = aPosition;
    vLocalNormal = aNormal;
    vUV = aUV.xy * _MainTex_ST.xy + _MainTex_ST.zw;
    vColor = VertexColor() * _Color;
    vToEye = uEye.xyz - vWorld * uEye.w;
    vFog = FogAt(vWorld);
    vShadow = ShadowPoint(vWorld, vNormal);
    gl_Position = WorldToClip(vWorld);
}

#else

out vec4 oColor;

struct Surface {
    vec3 Color;
    float Alpha;
    vec3 Normal;  // In the world, of unit length.
    vec3 Emission;
    float Specular;
    float Shininess;
    float Rim;
};

// The surface as the material's properties describe it.
Surface BaseSurface() {
    vec4 color = vColor;
#ifdef TEXTURED
    color *= Straight(texture(_MainTex, vUV));
#endif
    vec3 normal = vNormal * inversesqrt(max(dot(vNormal, vNormal), 1e-12));
    return Surface(color.rgb, color.a, normal, _Emission, _Specular, _Shininess, _Rim);
}

vec4 Shade(Surface surface) {
    vec3 normal = surface.Normal;
    vec3 toEye = normalize(vToEye);

    // Square-root falloff, as the screen shows light, eased in so that the line between day and night stays soft.
    float facing = saturate(dot(normal, uToSun.xyz));
    float sun = sqrt(facing) * saturate(facing * 2.5) * Sunlight(vShadow);
    vec3 ambient = mix(uGroundAmbient.rgb, uSkyAmbient.rgb, normal.y * 0.5 + 0.5);

    // Shade deepens a colour as a painter would, rather than greying it.
    vec3 hue = surface.Color / max(max(surface.Color.r, surface.Color.g), max(surface.Color.b, 0.001));
    vec3 color = surface.Color * mix(vec3(1.0), hue, 0.22 * (1.0 - sun)) * (ambient + uSunColor.rgb * sun);

    float alignment = saturate(dot(normal, normalize(toEye + uToSun.xyz)));
    color += uSunColor.rgb * (2.0 * surface.Specular * sun * pow(alignment, surface.Shininess));
    float grazing = 1.0 - saturate(dot(normal, toEye));
    color += ambient * (surface.Rim * grazing * grazing * grazing);

    return vec4(Fogged(color + surface.Emission, vFog), surface.Alpha);
}

#endif
