#pragma once

#include <cstdint>

#include "platform/display/device3d/device_types.h"
#include "pipeline_types.h"

namespace wz {

struct TriangleSetup;
struct RasterState;

// The longest run of a row shaded with one texture setup: texel positions are exact at both ends
// of a run and stepped linearly between them.
inline constexpr int32_t kRunPixels = 16;

// Shades the rows of one band of a triangle: in row y_first + r, the covered pixels run from
// first[r] to last[r] (none where first[r] > last[r]).
using BandShader = void (*)(const RasterState& state, const TriangleSetup& t, int32_t y_first,
                            int32_t rows, const int32_t* first, const int32_t* last,
                            uint64_t& written);

// What the rasterizer writes to and how, fixed for a whole draw call.
struct RasterState {
  uint8_t* target = nullptr;
  uint32_t target_pitch = 0;
  bool target_555 = false;
  uint8_t* depth = nullptr;  // none: no depth test and no depth write
  uint32_t depth_pitch = 0;
  uint32_t depth_bytes = 2;
  double depth_scale = 65535.0;
  // Pixels outside left..right-1, top..bottom-1 are never touched: the viewport.
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  CullMode cull = CullMode::kCounterClockwise;
  bool flat = false;
  bool z_test = true;
  bool z_write = true;
  CompareFunc z_func = CompareFunc::kLessEqual;

  const uint32_t* texels = nullptr;  // 0xAARRGGBB, none: opaque white
  int32_t texture_width = 0;
  int32_t texture_height = 0;
  int32_t texture_mask_x = -1;  // size - 1 for power-of-two sizes, else -1
  int32_t texture_mask_y = -1;
  float inverse_texture_width = 0.0f;  // 1 / size, set with the masks
  float inverse_texture_height = 0.0f;
  TextureFilter min_filter = TextureFilter::kPoint;
  TextureFilter mag_filter = TextureFilter::kPoint;
  TextureOp color_op = TextureOp::kModulate;
  TextureArg color_arg1 = TextureArg::kTexture;
  TextureArg color_arg2 = TextureArg::kCurrent;
  TextureOp alpha_op = TextureOp::kSelectArg1;
  TextureArg alpha_arg1 = TextureArg::kTexture;
  TextureArg alpha_arg2 = TextureArg::kCurrent;

  bool fog = false;
  uint32_t fog_r = 0, fog_g = 0, fog_b = 0;  // 0..255
  bool alpha_test = false;
  CompareFunc alpha_func = CompareFunc::kAlways;
  int32_t alpha_ref = 0;
  bool blend = false;
  BlendFactor src_blend = BlendFactor::kOne;
  BlendFactor dest_blend = BlendFactor::kZero;
  bool dither = false;
  // Rows of textured, modulated, fogged triangles go through the SSE2 row where the state fits
  // it; off, they take the scalar path (tests compare the two). Set before SelectShaders, which
  // narrows it.
  bool vector_rows = true;
  // Those rows go eight pixels at a time where the processor has AVX2 and the texture's sides are
  // powers of two; off, four at a time. The same pixels either way. Narrowed by SelectShaders too.
  bool wide_rows = true;

  // The band shaders for the state above, chosen by SelectShaders: one per texture filter.
  BandShader shade_point = nullptr;
  BandShader shade_linear = nullptr;
};

// Picks the band shaders that fit the state's texture, fog, alpha and blend settings.
void SelectShaders(RasterState& state);

// The pixel rows first_row..last_row within the state's viewport that a triangle may cover (none
// when first_row > last_row); false when RasterizeTriangle would not draw it.
bool TriangleRows(const RasterState& state, const ScreenVertex& a, const ScreenVertex& b,
                  const ScreenVertex& c, int32_t& first_row, int32_t& last_row);

// Rasterizes one triangle with the top-left fill rule; returns whether it was drawn (not culled
// and not empty). Only the rows of the state's viewport are touched, so rasterizers whose
// viewports hold different rows of one target may run at the same time.
bool RasterizeTriangle(const RasterState& state, const ScreenVertex& a, const ScreenVertex& b,
                       const ScreenVertex& c, uint64_t& written);

}  // namespace wz
