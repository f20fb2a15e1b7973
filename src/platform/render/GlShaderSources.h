#pragma once
// GLSL ES 3.0 sources of the GLES renderer. Colours arrive as the designer picked them (sRGB);
// shading converts them to linear light, lights, fogs and converts back, so that a colour in full
// light shows as picked and light falls off the way the eye expects. Gamma 2 (a square and a
// square root) stands in for the sRGB curve: close to it, and cheap enough for software rendering.
namespace platform::GlShaderSources {

inline constexpr const char* kCommon = R"(
vec3 ToLinear(vec3 c) { return c * c; }
vec3 ToGamma(vec3 c) { return sqrt(max(c, vec3(0.0))); }

uniform int uFogMode;      // 0 none, 1 linear, 2 exponential, 3 exponential squared
uniform vec3 uFogColor;    // linear
uniform vec3 uFogParams;   // density, start, end

// Selects rather than branches: a software renderer runs every branch of every pixel, so the
// three modes share one exponential.
float FogAmount(float distance) {
  float linear = clamp((distance - uFogParams.y) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0);
  float d = uFogParams.x * distance;
  float exponential = 1.0 - exp(-d * (uFogMode == 3 ? d : 1.0));
  return uFogMode == 0 ? 0.0 : (uFogMode == 1 ? linear : exponential);
}
)";

// Meshes, drawn instanced: each instance brings its matrix, colour and glossiness.
inline constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aParams;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;  // rgb in linear light
out float vGloss;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  // The cofactor matrix is the inverse transpose up to scale: right for any scaling, and cheap.
  vec3 m0 = model[0].xyz, m1 = model[1].xyz, m2 = model[2].xyz;
  mat3 cofactor = mat3(cross(m1, m2), cross(m2, m0), cross(m0, m1));
  vNormal = cofactor * aNormal * sign(dot(m0, cross(m1, m2)));
  vWorld = world.xyz;
  vUv = aUv;
  vColor = vec4(aColor.rgb * aColor.rgb, aColor.a);
  vGloss = aParams.x;
  gl_Position = uViewProjection * world;
}
)";

// Sunlight with shadows, sky ambient, a highlight and a rim: what every lit surface gets, so that
// a mesh and an impostor ball of the same colour look the same.
inline constexpr const char* kLighting = R"(
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;  // the way the light travels
uniform vec3 uSunColor;      // linear, times intensity
uniform vec3 uSkyTop;        // linear
uniform vec3 uSkyHorizon;
uniform vec3 uSkyBottom;
uniform float uAmbient;
uniform highp sampler2DShadow uShadowMap;
uniform mat4 uShadowMatrix;      // world to shadow map (0..1 in x, y and depth)
uniform int uShadowOn;
uniform float uShadowStrength;
uniform vec2 uShadowOffsets;     // x: one texel in map units; y: the normal offset in metres

// How much sun reaches this point: filtered taps around it (four, or one where every tap is paid
// on the CPU), fading out at the map's edge.
float SunVisibility(vec3 world, vec3 normal) {
  if (uShadowOn == 0) return 1.0;
  vec3 c = (uShadowMatrix * vec4(world + normal * uShadowOffsets.y, 1.0)).xyz;
  float edge = min(min(c.x, 1.0 - c.x), min(c.y, 1.0 - c.y));
  if (edge <= 0.0 || c.z >= 1.0) return 1.0;
#ifdef ONE_SHADOW_TAP
  float lit = texture(uShadowMap, c);
#else
  float t = uShadowOffsets.x * 0.75;
  float lit = (texture(uShadowMap, c + vec3(-t, -t, 0.0)) + texture(uShadowMap, c + vec3(t, -t, 0.0)) +
               texture(uShadowMap, c + vec3(-t, t, 0.0)) + texture(uShadowMap, c + vec3(t, t, 0.0))) * 0.25;
#endif
  float strength = uShadowStrength * clamp(edge * 20.0, 0.0, 1.0);
  return mix(1.0, lit, strength);
}

// `albedo` linear, `n` unit length; the result is linear and fogged.
vec3 Shade(vec3 albedo, vec3 n, vec3 world, float gloss) {
  vec3 toLight = -uSunDirection;
  vec3 toEye = normalize(uCameraPosition - world);
  float diffuse = max(dot(n, toLight), 0.0);
  if (diffuse > 0.0) diffuse *= SunVisibility(world, n);
  // Sky above, bounce from the ground below.
  vec3 ambient = mix(uSkyBottom * 0.6, mix(uSkyHorizon, uSkyTop, 0.5), n.y * 0.5 + 0.5) * uAmbient;
  float shininess = exp2(10.0 * gloss + 1.0);
  float highlight = pow(max(dot(n, normalize(toLight + toEye)), 0.0), shininess) * gloss * diffuse;
  float edge = 1.0 - max(dot(n, toEye), 0.0);
  edge *= edge;
  float rim = edge * edge * 0.2;
  vec3 color = albedo * (ambient * 0.55 + uSunColor * diffuse) + uSunColor * highlight * 0.6 + uSkyHorizon * rim * uAmbient;
  return mix(color, uFogColor, FogAmount(length(world - uCameraPosition)));
}
)";

inline constexpr const char* kMeshFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in float vGloss;
uniform sampler2D uTexture;
out vec4 fragColor;
COMMON
LIGHTING
void main() {
  vec4 texel = texture(uTexture, vUv);
  vec4 base = vColor * vec4(ToLinear(texel.rgb), texel.a);
#ifdef LIT
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  fragColor = vec4(ToGamma(Shade(base.rgb, n, vWorld, vGloss)), base.a);
#else
  vec3 color = mix(base.rgb, uFogColor, FogAmount(length(vWorld - uCameraPosition)));
  fragColor = vec4(ToGamma(color), base.a);
#endif
}
)";

// Balls as impostors: one camera-facing quad each (a ball's instance brings the same matrix,
// colour and glossiness a mesh's does, its world radius in params.y). The quad covers the ball's
// outline in perspective; the fragment shader casts the eye's ray at the ball, shades the hit
// with the true normal and writes its depth, so balls cut into each other and into meshes exactly.
// With SHADOW the same quads face the sun and write only the depth into the shadow map.
inline constexpr const char* kImpostorVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;  // -1 or 1 in each axis
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aParams;
uniform mat4 uViewProjection;
uniform vec3 uRayOrigin;   // the eye (perspective)
uniform vec3 uRayForward;  // the view's forward axis (orthographic: every ray's direction)
uniform int uOrthographic;
out vec3 vWorld;
flat out vec3 vCenter;
flat out float vRadius;
flat out vec4 vColor;  // rgb in linear light
flat out float vGloss;
void main() {
  vec3 center = aModel3.xyz;
  float radius = aParams.y;
  vec3 forward = uRayForward;
  float halfSize = radius;
  if (uOrthographic == 0) {
    vec3 toCenter = center - uRayOrigin;
    float distance = length(toCenter);
    forward = toCenter / max(distance, 1e-6);
    // The cone of rays touching the ball, cut where it passes the centre; none from inside.
    float tangent = distance * distance - radius * radius;
    halfSize = tangent > 1e-6 ? radius * distance * inversesqrt(tangent) : 0.0;
  }
  vec3 side = normalize(cross(abs(forward.y) < 0.99 ? vec3(0.0, 1.0, 0.0) : vec3(1.0, 0.0, 0.0), forward));
  vec3 up = cross(forward, side);
  vWorld = center + (side * aCorner.x + up * aCorner.y) * halfSize;
  vCenter = center;
  vRadius = radius;
  vColor = vec4(aColor.rgb * aColor.rgb, aColor.a);
  vGloss = aParams.x;
  gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

inline constexpr const char* kImpostorFragment = R"(#version 300 es
precision highp float;
precision highp int;  // as the vertex stage: uniforms they share must match
in vec3 vWorld;
flat in vec3 vCenter;
flat in float vRadius;
flat in vec4 vColor;
flat in float vGloss;
uniform mat4 uViewProjection;
uniform vec3 uRayOrigin;
uniform vec3 uRayForward;
uniform int uOrthographic;
out vec4 fragColor;
COMMON
LIGHTING
void main() {
  vec3 origin = uOrthographic == 1 ? vWorld : uRayOrigin;
  vec3 direction = uOrthographic == 1 ? uRayForward : normalize(vWorld - uRayOrigin);
  vec3 offset = origin - vCenter;
  float along = dot(offset, direction);
  float square = along * along - (dot(offset, offset) - vRadius * vRadius);
  vec3 hit = origin + direction * (-along - sqrt(max(square, 0.0)));
  vec4 clip = uViewProjection * vec4(hit, 1.0);
  float depth = clip.z / clip.w * 0.5 + 0.5;
#ifdef SHADOW
  // What polygon offset does for meshes, which a written depth does not get.
  depth += 1.5 * max(abs(dFdx(depth)), abs(dFdy(depth))) + 2.0 / 16777216.0;
#endif
  if (square < 0.0) discard;
  gl_FragDepth = clamp(depth, 0.0, 1.0);
#ifdef SHADOW
  fragColor = vec4(0.0);
#else
  vec3 n = (hit - vCenter) / vRadius;
#ifdef LIT
  fragColor = vec4(ToGamma(Shade(vColor.rgb, n, hit, vGloss)), 1.0);
#else
  fragColor = vec4(ToGamma(mix(vColor.rgb, uFogColor, FogAmount(length(hit - uCameraPosition)))), 1.0);
#endif
#endif
}
)";

// The shadow map: depth only.
inline constexpr const char* kShadowFragment = R"(#version 300 es
void main() {}
)";

// Trails, lines, particles and sprites: world-space triangles with their own colours.
inline constexpr const char* kDynamicVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
  vWorld = aPosition;
  vUv = aUv;
  vColor = vec4(aColor.rgb * aColor.rgb, aColor.a);  // linear light
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kDynamicFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uRound;  // a soft disc instead of the texture's alpha
uniform vec3 uCameraPosition;
out vec4 fragColor;
COMMON
void main() {
  vec4 texel = texture(uTexture, vUv);
  vec4 color = vColor * vec4(ToLinear(texel.rgb), texel.a);
  if (uRound == 1) color.a *= 1.0 - smoothstep(0.55, 1.0, length(vUv * 2.0 - 1.0));
  vec3 fogged = mix(color.rgb, uFogColor, FogAmount(length(vWorld - uCameraPosition)));
  fragColor = vec4(ToGamma(fogged), color.a);
}
)";

// The sky: a grid over the whole view, coloured per vertex by the direction it looks. A smooth
// gradient needs no more, and software renderers fill the screen far faster this way.
inline constexpr const char* kSkyVertex = R"(#version 300 es
uniform mat4 uInverseViewProjection;
uniform int uColumns;  // grid cells across; the rows follow from the vertex count
uniform vec3 uSkyTop;  // linear
uniform vec3 uSkyHorizon;
uniform vec3 uSkyBottom;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
out vec3 vColor;
COMMON
void main() {
  // Two triangles a cell: vertex i of a cell is one of its corners.
  int cell = gl_VertexID / 6, corner = gl_VertexID % 6;
  int dx = (corner == 1 || corner == 2 || corner == 4) ? 1 : 0;
  int dy = (corner == 2 || corner == 4 || corner == 5) ? 1 : 0;
  vec2 grid = vec2(float(cell % uColumns + dx), float(cell / uColumns + dy));
  vec2 ndc = grid / float(uColumns) * 2.0 - 1.0;
  vec4 nearPoint = uInverseViewProjection * vec4(ndc, -1.0, 1.0);
  vec4 farPoint = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
  vec3 direction = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
  float y = direction.y;
  vec3 color = y > 0.0 ? mix(uSkyHorizon, uSkyTop, pow(y, 0.6)) : mix(uSkyHorizon, uSkyBottom, pow(-y, 0.4));
  color += uSunColor * pow(max(dot(direction, -uSunDirection), 0.0), 24.0) * 0.12;
  vColor = ToGamma(color);
  gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 300 es
precision mediump float;
in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, 1.0); }
)";

// The UI: screen pixels, origin bottom left.
inline constexpr const char* kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uAlphaMask;  // the texture's alpha masks a plain colour (text glyphs)
out vec4 fragColor;
void main() {
  vec4 texel = texture(uTexture, vUv);
  fragColor = uAlphaMask == 1 ? vec4(vColor.rgb, vColor.a * texel.a) : vColor * texel;
}
)";

}  // namespace platform::GlShaderSources
