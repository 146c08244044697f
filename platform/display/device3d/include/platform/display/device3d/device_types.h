#pragma once

#include <bit>
#include <cstdint>

namespace wz {

// The records the 3D device takes: transforms, viewport, colours, materials, lights and the
// 32-byte vertex of the game's triangle lists.

// 4 x 4 floats, row-major; points are row vectors (p, 1) x M.
struct DeviceMatrix {
  float m[4][4] = {};

  static constexpr DeviceMatrix Identity() {
    DeviceMatrix r;
    for (int i = 0; i < 4; ++i) r.m[i][i] = 1.0f;
    return r;
  }
  friend bool operator==(const DeviceMatrix&, const DeviceMatrix&) = default;
};

enum class TransformKind : uint8_t { kWorld, kView, kProjection };

// Where the scene lands on the render target and the depth range it is mapped to.
struct DeviceViewport {
  uint32_t x = 0;
  uint32_t y = 0;
  uint32_t width = 0;
  uint32_t height = 0;
  float min_z = 0.0f;
  float max_z = 1.0f;

  friend bool operator==(const DeviceViewport&, const DeviceViewport&) = default;
};

struct DeviceColour {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  friend bool operator==(const DeviceColour&, const DeviceColour&) = default;
};

struct DeviceVector {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  friend bool operator==(const DeviceVector&, const DeviceVector&) = default;
};

struct DeviceMaterial {
  DeviceColour diffuse;
  DeviceColour ambient;
  DeviceColour specular;
  DeviceColour emissive;
  float power = 0.0f;

  friend bool operator==(const DeviceMaterial&, const DeviceMaterial&) = default;
};

enum class LightType : int32_t { kPoint = 1, kSpot = 2, kDirectional = 3 };

struct DeviceLight {
  LightType type = LightType::kPoint;
  DeviceColour diffuse;
  DeviceColour specular;
  DeviceColour ambient;
  DeviceVector position;
  DeviceVector direction;
  float range = 0.0f;
  float falloff = 0.0f;
  float attenuation0 = 0.0f;
  float attenuation1 = 0.0f;
  float attenuation2 = 0.0f;
  float theta = 0.0f;  // full angle of the inner cone, radians
  float phi = 0.0f;    // full angle of the outer cone, radians

  friend bool operator==(const DeviceLight&, const DeviceLight&) = default;
};

// The vertex of the triangle lists: position, normal, one pair of texture coordinates.
struct DeviceVertex {
  DeviceVector position;
  DeviceVector normal;
  float tu = 0.0f;
  float tv = 0.0f;
};
static_assert(sizeof(DeviceVertex) == 32);

// Render states. Values are u32; colours are 0xAARRGGBB (alpha ignored where it means nothing),
// floats are passed as their bit patterns (FloatState).
enum class RenderState : uint8_t {
  kZEnable,          // bool
  kZWriteEnable,     // bool
  kZFunc,            // CompareFunc
  kCullMode,         // CullMode
  kShadeMode,        // ShadeMode
  kLighting,         // bool
  kAmbient,          // colour
  kDitherEnable,     // bool
  kFogEnable,        // bool
  kFogColor,         // colour
  kFogTableMode,     // FogMode; only kNone is served
  kFogVertexMode,    // FogMode
  kFogStart,         // float
  kFogEnd,           // float
  kAlphaBlendEnable,  // bool
  kSrcBlend,         // BlendFactor
  kDestBlend,        // BlendFactor
  kAlphaTestEnable,  // bool
  kAlphaRef,         // 0..255
  kAlphaFunc,        // CompareFunc
  kCount,
};

enum class CompareFunc : uint32_t {
  kNever = 1,
  kLess = 2,
  kEqual = 3,
  kLessEqual = 4,
  kGreater = 5,
  kNotEqual = 6,
  kGreaterEqual = 7,
  kAlways = 8,
};
enum class CullMode : uint32_t { kNone = 1, kClockwise = 2, kCounterClockwise = 3 };
enum class ShadeMode : uint32_t { kFlat = 1, kGouraud = 2 };
enum class FogMode : uint32_t { kNone = 0, kLinear = 3 };
enum class BlendFactor : uint32_t {
  kZero = 1,
  kOne = 2,
  kSrcAlpha = 5,
  kInvSrcAlpha = 6,
};

// Texture-stage states of stage 0, the only stage the game uses.
enum class TextureStageState : uint8_t {
  kColorOp,
  kColorArg1,
  kColorArg2,
  kAlphaOp,
  kAlphaArg1,
  kAlphaArg2,
  kMinFilter,
  kMagFilter,
  kCount,
};
enum class TextureOp : uint32_t { kDisable = 1, kSelectArg1 = 2, kSelectArg2 = 3, kModulate = 4 };
enum class TextureArg : uint32_t { kDiffuse = 0, kCurrent = 1, kTexture = 2 };
enum class TextureFilter : uint32_t { kPoint = 1, kLinear = 2 };

constexpr uint32_t FloatState(float value) { return std::bit_cast<uint32_t>(value); }
constexpr float StateFloat(uint32_t value) { return std::bit_cast<float>(value); }
constexpr uint32_t BoolState(bool value) { return value ? 1u : 0u; }

// What the device can do. Fixed: the same on every machine, so texture sizes, formats and the
// texel reads that feed the ball path never differ between players.
struct DeviceCaps {
  bool textures_power_of_two = false;
  bool textures_square_only = false;
  uint32_t max_texture_side = 4096;
  // Bit (1 << CompareFunc) for each comparison the alpha test offers.
  uint32_t alpha_compare_caps = 0;
  uint32_t max_lights = 8;

  bool HasAlphaCompare(CompareFunc f) const {
    return (alpha_compare_caps & (1u << static_cast<uint32_t>(f))) != 0;
  }
};

// Flags of Clear: which buffers are cleared.
inline constexpr uint32_t kClearTarget = 1;
inline constexpr uint32_t kClearZBuffer = 2;

}  // namespace wz
