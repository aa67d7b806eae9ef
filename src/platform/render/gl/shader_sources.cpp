/*
 * Builds the GLSL text for a shader kind by joining string pieces. SourceOf picks a vertex body
 * and a fragment body; Vertex and Fragment wrap them in the shared declarations, and preprocessor
 * defines select variants of one body. Each fragment body supplies Shade, which the common main
 * calls. The pieces depend on one another by name only, so a renamed uniform, input or varying
 * must change in each piece that uses it.
 */
#include "platform/render/gl/shader_sources.h"

namespace Platform::Gl {
namespace {

// GLSL wants the version directive ahead of all other code, so Vertex and Fragment put it before
// the defines.
constexpr const char* Version = "#version 330 core\n";

// The std140 layout fixes the offsets: three matrices of 64 bytes, then seven vec4 of 16, 304
// bytes in all, with u_CameraPosition at 192. The buffer filled on the CPU must keep this order
// and these sizes. Using vec4 throughout avoids the padding rules of vec3.
constexpr const char* FrameBlock = R"(
layout(std140) uniform Frame {
    mat4 u_View;
    mat4 u_Projection;
    mat4 u_ViewProjection;
    vec4 u_CameraPosition;
    vec4 u_CameraRight;
    vec4 u_CameraUp;
    vec4 u_ToLight;
    vec4 u_LightColor;
    vec4 u_AmbientColor;
    vec4 u_Time;
};
)";

// The locations must agree with the attribute constants in the header, and the outputs must match
// the inputs of FragmentCommon in name and type, or linking fails.
constexpr const char* VertexInputs = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_UV;
layout(location = 3) in vec4 a_Color;
layout(location = 4) in vec4 a_Model0;
layout(location = 5) in vec4 a_Model1;
layout(location = 6) in vec4 a_Model2;
layout(location = 7) in vec4 a_Model3;
layout(location = 8) in vec4 a_InstanceColor;
layout(location = 9) in vec3 a_Normal0;
layout(location = 10) in vec3 a_Normal1;
layout(location = 11) in vec3 a_Normal2;
out vec3 v_WorldPosition;
out vec3 v_Normal;
out vec2 v_UV;
out vec4 v_Color;
)";

// Mesh vertices placed by the instance matrix; normals by its inverse transpose.
constexpr const char* StandardVertex = R"(
void main() {
    mat4 model = mat4(a_Model0, a_Model1, a_Model2, a_Model3);
    vec4 world = model * vec4(a_Position, 1.0);
    v_WorldPosition = world.xyz;
    v_Normal = mat3(a_Normal0, a_Normal1, a_Normal2) * a_Normal;
    v_UV = a_UV;
    v_Color = a_Color * a_InstanceColor;
    gl_Position = u_ViewProjection * world;
#ifdef AT_FAR_PLANE
    gl_Position = gl_Position.xyww;
#endif
}
)";

// The quad's x and y span the camera's right and up, sized by the instance matrix's columns.
constexpr const char* BillboardVertex = R"(
void main() {
    vec3 center = a_Model3.xyz;
    vec2 size = vec2(length(a_Model0.xyz), length(a_Model1.xyz));
    vec3 world = center + u_CameraRight.xyz * (a_Position.x * size.x) + u_CameraUp.xyz * (a_Position.y * size.y);
    v_WorldPosition = world;
    v_Normal = -cross(u_CameraRight.xyz, u_CameraUp.xyz);
    v_UV = a_UV;
    v_Color = a_Color * a_InstanceColor;
    gl_Position = u_ViewProjection * vec4(world, 1.0);
}
)";

// Shade is declared here and defined by each body. SurfaceNormal falls back to straight up for a
// near-zero normal, which cannot be normalised, and flips it on back faces so both sides are lit.
// HueShift rotates the colour about the grey axis, so greys stay unchanged and 1 turn is a full
// circle. HsvToRgb with hue 0, saturation 1 and value 1 gives (1, 0, 0).
constexpr const char* FragmentCommon = R"(
in vec3 v_WorldPosition;
in vec3 v_Normal;
in vec2 v_UV;
in vec4 v_Color;
out vec4 o_Color;
// 1 for opaque surfaces: they cover the target whatever their colour's alpha.
uniform float u_Opaque;

vec4 Shade();

vec3 SurfaceNormal() {
    float length2 = dot(v_Normal, v_Normal);
    vec3 n = length2 > 1e-12 ? v_Normal * inversesqrt(length2) : vec3(0.0, 1.0, 0.0);
    return gl_FrontFacing ? n : -n;
}

vec3 HueShift(vec3 color, float turns) {
    const vec3 axis = vec3(0.57735);
    float angle = turns * 6.2831853;
    float c = cos(angle);
    return color * c + cross(axis, color) * sin(angle) + axis * dot(axis, color) * (1.0 - c);
}

vec3 HsvToRgb(float hue, float saturation, float value) {
    vec3 k = clamp(abs(fract(hue + vec3(0.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
    return value * mix(vec3(1.0), k, saturation);
}
)";

// Fog grows linearly with distance: with start 10 and end 30, a point 15 away is a quarter fogged.
// The lower bound on the divisor avoids dividing by zero when start and end are equal.
constexpr const char* FogFunctions = R"(
uniform vec4 _FogColor;
uniform float _FogStart;
uniform float _FogEnd;

vec3 ApplyFog(vec3 color) {
    float distanceToCamera = distance(v_WorldPosition, u_CameraPosition.xyz);
    float fog = clamp((distanceToCamera - _FogStart) / max(_FogEnd - _FogStart, 1e-4), 0.0, 1.0);
    return mix(color, _FogColor.rgb, fog);
}
)";

// Toon light: two tones split at the terminator, lifted to at least _Clamp; rim light on the
// silhouette; opaque variants fade by screen-door dithering, the transparent one by alpha.
constexpr const char* LitFragment = R"(
uniform sampler2D _MainTex;
uniform float _Clamp;
uniform vec4 _RimColor;
uniform float _RimIntensity;
uniform float _RimPower;
uniform float _Visibility;
#ifdef RAINBOW
uniform float _Scale;
uniform float _Speed;
#endif

float Dither(vec2 pixel) {
    ivec2 p = ivec2(mod(pixel, 4.0));
    int index = p.x + p.y * 4;
    const float bayer[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0,
                                      3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);
    return (bayer[index] + 0.5) / 16.0;
}

vec4 Shade() {
    vec4 albedo = texture(_MainTex, v_UV) * v_Color;
#ifdef RAINBOW
    float hue = fract(v_WorldPosition.y / max(_Scale, 1e-3) * 0.5 + u_Time.x * _Speed);
    albedo.rgb *= HsvToRgb(hue, 0.75, 1.0);
#endif
#ifdef FADE
    albedo.a *= _Visibility;
#else
    if (_Visibility < 1.0 && Dither(gl_FragCoord.xy) >= _Visibility) discard;
#endif
    vec3 n = SurfaceNormal();
    float facing = dot(n, normalize(u_ToLight.xyz));
    float tone = mix(0.5, 1.0, smoothstep(-0.05, 0.05, facing));
    float light = max(tone, _Clamp);
    vec3 toCamera = normalize(u_CameraPosition.xyz - v_WorldPosition);
    float rim = _RimIntensity * pow(1.0 - clamp(dot(n, toCamera), 0.0, 1.0), max(_RimPower, 0.01));
    vec3 color = albedo.rgb * (u_AmbientColor.rgb + u_LightColor.rgb * light) + _RimColor.rgb * rim;
    return vec4(ApplyFog(color), albedo.a);
}
)";

// The pattern is computed, without a texture, and moves with u_Time.x and _Offset. A wave value up
// to 0.55 shows the base colour, 0.85 and above the ripple colour, and 0.7 an even mix. A larger
// _RippleScale stretches the ripples; its lower bound avoids a division by zero.
constexpr const char* WaterFragment = R"(
uniform vec4 _RippleColor;
uniform float _RippleScale;
uniform float _Offset;

vec4 Shade() {
    vec2 p = (v_UV + vec2(0.0, _Offset)) / max(_RippleScale, 1e-3) * 8.0;
    float t = u_Time.x;
    float wave = sin(p.x * 6.0 + sin(p.y * 3.7 + t) * 1.5) * sin(p.y * 5.3 - t * 0.7 + sin(p.x * 2.1) * 1.2);
    float ripple = smoothstep(0.55, 0.85, wave);
    vec3 color = mix(v_Color.rgb, _RippleColor.rgb, ripple);
    return vec4(ApplyFog(color), v_Color.a);
}
)";

// The horizon takes the fog colour, so fogged ground meets the sky without a seam; the hue
// shift turns the upper sky only.
constexpr const char* SkyFragment = R"(
uniform vec4 _FogColor;
uniform float _Hue;

vec4 Shade() {
    vec3 direction = normalize(v_WorldPosition - u_CameraPosition.xyz);
    float height = smoothstep(-0.02, 0.45, direction.y);
    vec3 upper = clamp(HueShift(v_Color.rgb, _Hue), 0.0, 1.0);
    return vec4(mix(_FogColor.rgb, upper, height), 1.0);
}
)";

// Texture coordinates come from world x and z, not the mesh, so the pattern runs on across
// neighbouring pieces. A _Tiling of 0.5 spans the texture once every 2 units. The diffuse factor
// stays between 0.5 and 1, so faces turned from the light keep half of it.
constexpr const char* GroundFragment = R"(
uniform sampler2D _MainTex;
uniform float _Tiling;

vec4 Shade() {
    vec4 albedo = texture(_MainTex, v_WorldPosition.xz * _Tiling) * v_Color;
    float diffuse = clamp(dot(SurfaceNormal(), normalize(u_ToLight.xyz)), 0.0, 1.0) * 0.5 + 0.5;
    vec3 color = albedo.rgb * (u_AmbientColor.rgb + u_LightColor.rgb * diffuse);
    return vec4(ApplyFog(color), albedo.a);
}
)";

// The quad's coordinates are remapped so that radius is 0 at the centre and 1 at the middle of an
// edge; the corners, at about 1.41, come out empty. Softness 0.4 gives full coverage up to radius
// 0.6, fading out beyond. The extra 1e-3 keeps the two smoothstep edges apart at softness 0, where
// equal edges would be undefined.
constexpr const char* ParticleFragment = R"(
uniform sampler2D _MainTex;
uniform float _Softness;

vec4 Shade() {
    float radius = length(v_UV * 2.0 - 1.0);
    float edge = 1.0 - clamp(_Softness, 0.0, 1.0);
    float coverage = 1.0 - smoothstep(edge, 1.0 + 1e-3, radius);
    vec4 color = texture(_MainTex, v_UV) * v_Color;
    return vec4(color.rgb, color.a * coverage);
}
)";

// Works as a gauge along v: with _Fill at 0.25, everything above the lowest quarter of v is
// multiplied by _EmptyColor. With _Fill at 1, coordinates within 0 to 1 are left untinted.
constexpr const char* UnlitFragment = R"(
uniform sampler2D _MainTex;
uniform float _Fill;
uniform vec4 _EmptyColor;

vec4 Shade() {
    vec4 color = texture(_MainTex, v_UV) * v_Color;
    if (v_UV.y > _Fill) color *= _EmptyColor;
    return vec4(ApplyFog(color.rgb), color.a);
}
)";

// A round soft blot on the ground: darkest at the centre, gone at the rim.
constexpr const char* ShadowFragment = R"(
uniform float _Softness;

vec4 Shade() {
    float radius = length(v_UV * 2.0 - 1.0);
    float inner = 1.0 - clamp(_Softness, 0.0, 1.0);
    float coverage = 1.0 - smoothstep(inner, 1.0, radius);
    return vec4(v_Color.rgb, v_Color.a * coverage);
}
)";

// Only the red channel is read, as coverage; the colour comes from the vertex and instance
// colours.
constexpr const char* TextFragment = R"(
uniform sampler2D _MainTex;

vec4 Shade() {
    float coverage = texture(_MainTex, v_UV).r;
    return vec4(v_Color.rgb, v_Color.a * coverage);
}
)";

// The defines come before the body, whose #ifdef tests them.
std::string Vertex(const char* body, const char* defines = "") {
    return std::string(Version) + defines + FrameBlock + VertexInputs + body;
}

// Goes last, after the body has defined Shade.
constexpr const char* FragmentMain = R"(
void main() {
    vec4 color = Shade();
    o_Color = vec4(color.rgb, max(color.a, u_Opaque));
}
)";

// Pass fog as true exactly when the body calls ApplyFog, which GLSL needs declared before its use.
// SkyFragment declares _FogColor itself, so adding the fog piece there would declare it twice.
std::string Fragment(const char* body, bool fog, const char* defines = "") {
    return std::string(Version) + defines + FrameBlock + FragmentCommon + (fog ? FogFunctions : "") + body +
           FragmentMain;
}

} // namespace

ShaderSource SourceOf(ShaderKind kind) {
    switch (kind) {
    // Without FADE, a _Visibility of 0.5 keeps 8 of every 16 pixels in the 4 by 4 dither pattern.
    // The dark tone is 0.5, so a _Clamp of 0.7 lifts only the shaded side.
    case ShaderKind::Lit: return {Vertex(StandardVertex), Fragment(LitFragment, true)};
    case ShaderKind::LitTransparent: return {Vertex(StandardVertex), Fragment(LitFragment, true, "#define FADE\n")};
    // The hue follows world height and repeats every 2 * _Scale units, drifting with time by
    // _Speed.
    case ShaderKind::LitRainbow: return {Vertex(StandardVertex), Fragment(LitFragment, true, "#define RAINBOW\n")};
    case ShaderKind::Water: return {Vertex(StandardVertex), Fragment(WaterFragment, true)};
    // The define copies w into z, so depth after the perspective divide is 1, the far plane. A
    // strict less-than depth test would reject that against a buffer cleared to 1.
    case ShaderKind::Sky: return {Vertex(StandardVertex, "#define AT_FAR_PLANE\n"), Fragment(SkyFragment, false)};
    case ShaderKind::Ground: return {Vertex(StandardVertex), Fragment(GroundFragment, true)};
    // Billboards take only position and column lengths from the instance matrix, so its rotation
    // has no effect.
    case ShaderKind::Particles: return {Vertex(BillboardVertex), Fragment(ParticleFragment, false)};
    case ShaderKind::Unlit: return {Vertex(StandardVertex), Fragment(UnlitFragment, true)};
    case ShaderKind::Shadow: return {Vertex(StandardVertex), Fragment(ShadowFragment, false)};
    case ShaderKind::Text: return {Vertex(StandardVertex), Fragment(TextFragment, false)};
    }
    // A value outside the cases yields two empty strings, not an exception.
    return {};
}

} // namespace Platform::Gl
