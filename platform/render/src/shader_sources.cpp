/*
 * Holds the text of the renderer's shader stages as constants. A vertex stage and a fragment stage
 * work together when the `out` names and types of the first match the `in` variables of the
 * second; UiFragment reads the vColor and vUv that ColorVertex writes. Attribute 0 is the position
 * in each vertex stage, but attribute 1 is a normal for meshes and a colour in ColorVertex, so
 * vertex layouts are not interchangeable. LitFragment and WaterFragment use the same names for
 * light, camera and fog, which lets one routine set these uniforms on either program.
 */
#include "shader_sources.h"

namespace platform::render::shaders {

// World position is passed on because the fragment stage needs it for fog, dissolve noise and
// ground layers: a world y of -0.6 becomes depth 2.5 on the 0 to 5 layer scale. uShadowMatrix must
// already include the move from -1..1 to 0..1, since the fragment stage only divides by w before
// sampling. The normal is left at whatever length the matrix gives it and is normalised per pixel.
// Attribute 2 multiplies the final colour, so a mesh has to supply it, white for no tint.
const std::string_view LitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;   // world to shadow-map texture space
out vec3 vWorldPos;
out vec3 vNormal;
out vec4 vColor;
out vec4 vShadowCoord;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPos = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
    vShadowCoord = uShadowMatrix * world;
    gl_Position = uViewProjection * world;
}
)";

// Toon shading: one sharp step between the shadow tint and the lit tint, a small hard
// highlight whose size follows the smoothness, and a thin rim. Ground materials take
// their colour from the depth layers; dissolving objects burn away along value noise.
const std::string_view LitFragment = R"(#version 330 core
in vec3 vWorldPos;
in vec3 vNormal;
in vec4 vColor;
in vec4 vShadowCoord;
uniform sampler2DShadow uShadowMap;
uniform int uShadows;
uniform float uShadowTexel;
uniform vec4 uColor;
uniform vec4 uHColor;
uniform vec4 uSColor;
uniform float uSmoothness;
uniform float uDissolve;
uniform int uLayered;
uniform int uUnlit;
uniform float uLayerPos[5];
uniform vec4 uLayerColor[5];
uniform vec3 uLightDir;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;

float hash(vec3 p) {
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
float valueNoise(vec3 x) {
    vec3 i = floor(x);
    vec3 f = fract(x);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(mix(hash(i), hash(i + vec3(1, 0, 0)), f.x), mix(hash(i + vec3(0, 1, 0)), hash(i + vec3(1, 1, 0)), f.x), f.y),
               mix(mix(hash(i + vec3(0, 0, 1)), hash(i + vec3(1, 0, 1)), f.x), mix(hash(i + vec3(0, 1, 1)), hash(i + vec3(1, 1, 1)), f.x), f.y),
               f.z);
}

// Layers in list order 5, 4, 3, 2, 1: the first whose threshold reaches the depth k wins,
// blended over a short band from the layer above so the strata do not alias.
vec4 layerColor(float worldY) {
    float k = clamp(-worldY / 1.2, 0.0, 1.0) * 5.0;
    int chosen = 4;
    for (int i = 0; i < 5; ++i) {
        if (uLayerPos[i] >= k) { chosen = i; break; }
    }
    vec4 c = uLayerColor[chosen];
    if (chosen > 0) {
        float edge = uLayerPos[chosen - 1];
        c = mix(uLayerColor[chosen - 1], c, smoothstep(edge, edge + 0.12, k));
    }
    return c;
}

// 1 in the sun, 0 in shadow: four filtered taps of the sun's depth map.
float sunlight(float ndl) {
    if (uShadows == 0) return 1.0;
    vec3 c = vShadowCoord.xyz / vShadowCoord.w;
    if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
    float bias = uShadowTexel * (1.5 + 3.0 * (1.0 - clamp(ndl, 0.0, 1.0)));
    float sum = 0.0;
    sum += texture(uShadowMap, vec3(c.xy + vec2(-0.5, -0.5) * uShadowTexel, c.z - bias));
    sum += texture(uShadowMap, vec3(c.xy + vec2(0.5, -0.5) * uShadowTexel, c.z - bias));
    sum += texture(uShadowMap, vec3(c.xy + vec2(-0.5, 0.5) * uShadowTexel, c.z - bias));
    sum += texture(uShadowMap, vec3(c.xy + vec2(0.5, 0.5) * uShadowTexel, c.z - bias));
    return sum * 0.25;
}

void main() {
    float burn = 0.0;
    if (uDissolve > 0.0) {
        float n = valueNoise(vWorldPos * 7.0) * 0.7 + valueNoise(vWorldPos * 19.0) * 0.3;
        if (n < uDissolve * 1.02) discard;
        burn = 1.0 - smoothstep(uDissolve, uDissolve + 0.06, n);
    }
    vec3 n = vNormal;
    n = dot(n, n) < 1e-8 ? vec3(0.0, 1.0, 0.0) : normalize(n);
    if (!gl_FrontFacing) n = -n;
    vec3 toEye = normalize(uCameraPos - vWorldPos);

    // Ground takes its colour from the layers alone; "_Color" only tints other meshes.
    vec4 albedo = uLayered != 0 ? vColor * vec4(layerColor(vWorldPos.y).rgb, uColor.a) : vColor * uColor;

    float fog = smoothstep(uFogRange.x, uFogRange.y, distance(uCameraPos, vWorldPos));
    if (uUnlit != 0) {
        fragColor = vec4(mix(albedo.rgb, uFogColor, fog), albedo.a);
        return;
    }
    float ndl = dot(n, uLightDir);
    float lit = smoothstep(0.0, 0.06, ndl) * sunlight(ndl);
    vec3 tint = mix(uSColor.rgb, uHColor.rgb, lit);
    vec3 color = albedo.rgb * tint * (0.92 + 0.08 * n.y);
    if (uSmoothness > 0.0) {
        vec3 h = normalize(uLightDir + toEye);
        float shininess = exp2(mix(3.0, 9.0, uSmoothness));
        float s = pow(max(dot(n, h), 0.0), shininess);
        // Low smoothness gives a faint, broad sheen; high a bright, small spot.
        color += smoothstep(0.5, 0.56, s) * lit * uHColor.rgb * 0.55 * smoothstep(0.0, 0.6, uSmoothness);
    }
    float rim = pow(1.0 - max(dot(n, toEye), 0.0), 4.0);
    color += rim * lit * 0.12;
    color = mix(color, vec3(1.0, 0.55, 0.15) * 1.6, burn);
    fragColor = vec4(mix(color, uFogColor, fog), albedo.a);
}
)";

// Depth only, from the sun.
const std::string_view ShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
}
)";

// Depth is written by the fixed pipeline, so main stays empty and no colour output is declared.
// Nothing is discarded here, so a mesh that LitFragment is partly dissolving still casts its whole
// outline. For the lookup in LitFragment to line up, the uViewProjection given to this program
// must be the same sun matrix that uShadowMatrix is built from.
const std::string_view ShadowFragment = R"(#version 330 core
void main() {}
)";

// What a projector throws onto the ground: a ring at the edge of its area over a faint
// fill, on surfaces that face it.
const std::string_view ProjectedVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uProjector;
out vec4 vProjected;
out vec3 vNormal;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vProjected = uProjector * world;
    vNormal = uNormalMatrix * aNormal;
    gl_Position = uViewProjection * world;
}
)";

const std::string_view ProjectedFragment = R"(#version 330 core
in vec4 vProjected;
in vec3 vNormal;
uniform vec4 uColor;
uniform float uRingWidth;
uniform float uFillAlpha;
uniform vec3 uProjectorForward;
out vec4 fragColor;
void main() {
    vec3 p = vProjected.xyz / vProjected.w;
    if (any(greaterThan(abs(p), vec3(1.0)))) discard;
    if (dot(vNormal, uProjectorForward) >= 0.0) discard;
    float r = length(p.xy);
    float w = max(uRingWidth, 0.01);
    float ring = 1.0 - smoothstep(0.0, w * 0.5, abs(r - (1.0 - w * 0.5)));
    float fill = (1.0 - smoothstep(1.0 - w, 1.0, r)) * uFillAlpha;
    float alpha = max(ring, fill) * uColor.a;
    if (alpha <= 0.003) discard;
    fragColor = vec4(uColor.rgb, alpha);
}
)";

const std::string_view WaterVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform float uTime;
out vec3 vWorldPos;
out vec3 vNormal;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    float a = world.x * 0.55 + uTime * 1.2;
    float b = world.z * 0.45 - uTime * 0.9;
    world.y += (sin(a) + sin(b)) * 0.045;
    vNormal = normalize(vec3(-cos(a) * 0.55 * 0.045, 1.0, -cos(b) * 0.45 * 0.045));
    vWorldPos = world.xyz;
    gl_Position = uViewProjection * world;
}
)";

// The swell mixes the two water colours by 0.3 to 0.85, so neither one ever shows pure. Foam is
// full where the two noise fields differ by less than 0.006 and gone beyond 0.022, then masked by
// a much broader noise. Alpha grows with foam and at grazing angles: a base of 0.6 with full foam
// seen from straight above gives 0.9. Fog then pulls alpha towards 1, so distant water ends as
// solid fog colour instead of showing what lies behind it. uFogRange.x must be below uFogRange.y,
// as smoothstep requires.
const std::string_view WaterFragment = R"(#version 330 core
in vec3 vWorldPos;
in vec3 vNormal;
uniform vec4 uColor;
uniform vec4 uDeepColor;
uniform vec4 uFoamColor;
uniform int uOpaque;
uniform float uTime;
uniform vec3 uLightDir;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;

// Arithmetic hash: software GL pays dearly for sin() per pixel.
float hash2(vec2 p) {
    vec3 p3 = fract(vec3(p.xyx) * 0.1031);
    p3 += dot(p3, p3.yzx + 33.33);
    return fract((p3.x + p3.y) * p3.z);
}
float noise2(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash2(i), hash2(i + vec2(1, 0)), f.x), mix(hash2(i + vec2(0, 1)), hash2(i + vec2(1, 1)), f.x), f.y);
}

void main() {
    vec2 p = vWorldPos.xz;
    float swell = noise2(p * 0.18 + vec2(uTime * 0.05, uTime * 0.03));
    vec4 base = mix(uDeepColor, uColor, 0.3 + 0.55 * smoothstep(0.2, 0.8, swell));
    // Cartoon foam: thin bright bands where two drifting noise fields meet, only in
    // some stretches of the sea.
    float bands = noise2(p * 0.32 + vec2(uTime * 0.12, -uTime * 0.08)) - noise2(p * 0.26 - vec2(uTime * 0.09, uTime * 0.05));
    float foam = 1.0 - smoothstep(0.006, 0.022, abs(bands));
    foam *= smoothstep(0.5, 0.72, noise2(p * 0.05 + vec2(uTime * 0.01, 0.0)));
    vec3 n = normalize(vNormal);
    vec3 toEye = normalize(uCameraPos - vWorldPos);
    vec3 h = normalize(uLightDir + toEye);
    float glint = smoothstep(0.96, 0.985, max(dot(n, h), 0.0));
    vec3 color = mix(base.rgb, uFoamColor.rgb, foam * 0.4) + glint * 0.5;
    float fresnel = pow(1.0 - max(dot(n, toEye), 0.0), 3.0);
    float alpha = clamp(base.a + fresnel * 0.2 + foam * 0.3, 0.0, 1.0);
    float fog = smoothstep(uFogRange.x, uFogRange.y, distance(uCameraPos, vWorldPos));
    fragColor = vec4(mix(color, uFogColor, fog), uOpaque != 0 ? 1.0 : mix(alpha, 1.0, fog));
}
)";

// Pre-transformed or world-space triangles with a colour and texture coordinates each:
// the sky, particles and interface quads.
const std::string_view ColorVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vUv;
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// uRound: 1 cuts the quad to a soft disc (particles), 0 draws it as it is (sky).
const std::string_view ColorFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
uniform int uRound;
out vec4 fragColor;
void main() {
    float alpha = vColor.a;
    if (uRound != 0) {
        float d = length(vUv * 2.0 - 1.0);
        alpha *= 1.0 - smoothstep(0.75, 1.0, d);
        if (alpha <= 0.0) discard;
    }
    fragColor = vec4(vColor.rgb, alpha);
}
)";

// uMode 0: a sprite (RGBA) tinted by the vertex colour. uMode 1: distance-field text,
// the edge kept about one pixel wide at any size; vUv.x < 0 marks a solid quad (no texture).
const std::string_view UiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uMode;
out vec4 fragColor;
void main() {
    if (uMode == 0) {
        fragColor = texture(uTexture, vUv) * vColor;
    } else {
        float d = texture(uTexture, vUv).r;
        float w = max(fwidth(d) * 0.75, 0.01);
        float a = smoothstep(0.5 - w, 0.5 + w, d);
        fragColor = vec4(vColor.rgb, vColor.a * a);
    }
    if (fragColor.a <= 0.002) discard;
}
)";

// The normal matrix here includes the view rotation, unlike uNormalMatrix in LitVertex, so a still
// object changes colour as the camera turns. With uneven scaling it has to be the inverse
// transpose, or normals lean off the surface. The length is not corrected here because
// interpolation would change it again; the fragment stage does that.
const std::string_view NormalsVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat3 uViewNormalMatrix;   // object to view space, for normals
uniform mat4 uViewProjection;
out vec3 vNormal;
void main() {
    vNormal = uViewNormalMatrix * aNormal;
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
}
)";

// Maps each component from -1..1 to 0..1, so (0, 0, 1) is stored as (0.5, 0.5, 1.0) and a reader
// gets it back with c * 2 - 1. A normal of almost no length becomes mid grey, which decodes to
// zero, instead of dividing by zero. Back faces are not flipped as they are in LitFragment.
const std::string_view NormalsFragment = R"(#version 330 core
in vec3 vNormal;
out vec4 fragColor;
void main() {
    float len = length(vNormal);
    vec3 n = len > 1e-6 ? vNormal / len : vec3(0.0);
    fragColor = vec4(n * 0.5 + 0.5, 1.0);
}
)";

}  // namespace platform::render::shaders
