#include "rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "dither.h"
#include "row_uv.h"
#include "shade_row_avx2.h"
#include "shade_row_sse2.h"
#include "triangle_setup.h"

namespace wz {

namespace {

// Sub-pixel precision of the fixed-point edge setup: 1/16 pixel.
constexpr int32_t kSubPixelBits = 4;
constexpr int32_t kSubPixel = 1 << kSubPixelBits;
// Rows handed to the band shader at a time.
constexpr int32_t kBandRows = 8;
constexpr uint32_t kFullRun = (1u << kRunPixels) - 1u;

// Edges of a triangle with positive area: E(x, y) >= 0 inside, with the top-left rule folded in.
struct Edge {
  int64_t step_x = 0;  // E(x + 1, y) - E(x, y), per pixel
  int64_t step_y = 0;
  int64_t at_origin = 0;  // E at pixel (0, 0), biased

  int64_t At(int32_t x, int32_t y) const { return at_origin + step_x * x + step_y * y; }
};

// A screen position in sub-pixels, rounded half away from zero.
int64_t ToSubPixels(float position) {
  const double scaled = static_cast<double>(position) * kSubPixel;
  return static_cast<int64_t>(scaled < 0.0 ? scaled - 0.5 : scaled + 0.5);
}


Edge MakeEdge(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
  // E(P) = (x1 - x0) * (Py - y0) - (y1 - y0) * (Px - x0), P in sub-pixels at pixel centres.
  const int64_t dx = x1 - x0;
  const int64_t dy = y1 - y0;
  const bool top_left = dy < 0 || (dy == 0 && dx > 0);
  Edge e;
  e.step_x = -dy * kSubPixel;
  e.step_y = dx * kSubPixel;
  e.at_origin = dx * (-y0) - dy * (-x0) - (top_left ? 0 : 1);
  return e;
}

// floor(n / d) and ceil(n / d) for d > 0, exactly.
int64_t FloorDiv(int64_t n, int64_t d) {
  const int64_t q = n / d;
  return (n % d != 0 && n < 0) ? q - 1 : q;
}

int64_t CeilDiv(int64_t n, int64_t d) {
  const int64_t q = n / d;
  return (n % d != 0 && n > 0) ? q + 1 : q;
}

// Where a triangle covers row y between min_x and max_x: a triangle's pixels in a row are one
// unbroken run, bounded on the left by the edges whose value rises along the row and on the right
// by those whose value falls; each bound is the exact place the edge's value turns negative.
// An empty row gets first > last.
void RowSpan(const Edge (&edges)[3], int32_t min_x, int32_t max_x, int32_t y, int32_t& first,
             int32_t& last) {
  int64_t low = min_x, high = max_x;
  for (const Edge& e : edges) {
    const int64_t at_row_start = e.At(0, y);
    if (e.step_x > 0) {
      low = std::max(low, CeilDiv(-at_row_start, e.step_x));
    } else if (e.step_x < 0) {
      high = std::min(high, FloorDiv(at_row_start, -e.step_x));
    } else if (at_row_start < 0) {
      high = low - 1;
    }
  }
  if (low > high) {
    first = 1;
    last = 0;
    return;
  }
  first = static_cast<int32_t>(low);
  last = static_cast<int32_t>(high);
}

// ---- texture sampling ----

// Wraps a texel number into 0..size-1: a mask for power-of-two sizes, a remainder otherwise.
[[gnu::always_inline]] inline int32_t WrapTexel(int32_t i, int32_t size, int32_t mask) {
  if (mask >= 0) return i & mask;
  if (static_cast<uint32_t>(i) < static_cast<uint32_t>(size)) return i;
  i %= size;
  return i < 0 ? i + size : i;
}

[[gnu::always_inline]] inline uint32_t SamplePoint(const RasterState& s, float u, float v) {
  const int32_t x = WrapTexel(FloorToInt(u * s.texture_width), s.texture_width, s.texture_mask_x);
  const int32_t y = WrapTexel(FloorToInt(v * s.texture_height), s.texture_height, s.texture_mask_y);
  return s.texels[size_t(y) * s.texture_width + x];
}

// Lerps the four 8-bit channels of two texels, weight 0..256 toward b, rounded.
[[gnu::always_inline]] inline uint32_t LerpTexel(uint32_t a, uint32_t b, uint32_t w) {
  const uint32_t iw = 256 - w;
  const uint32_t rb =
      (((a & 0x00FF00FFu) * iw + (b & 0x00FF00FFu) * w + 0x00800080u) >> 8) & 0x00FF00FFu;
  const uint32_t ag =
      (((a >> 8) & 0x00FF00FFu) * iw + ((b >> 8) & 0x00FF00FFu) * w + 0x00800080u) & 0xFF00FF00u;
  return rb | ag;
}

[[gnu::always_inline]] inline uint32_t SampleLinear(const RasterState& s, float u, float v) {
  const float fu = u * s.texture_width - 0.5f;
  const float fv = v * s.texture_height - 0.5f;
  const int32_t iu = FloorToInt(fu);
  const int32_t iv = FloorToInt(fv);
  const uint32_t wu = static_cast<uint32_t>(std::clamp((fu - iu) * 256.0f, 0.0f, 256.0f));
  const uint32_t wv = static_cast<uint32_t>(std::clamp((fv - iv) * 256.0f, 0.0f, 256.0f));
  const int32_t x0 = WrapTexel(iu, s.texture_width, s.texture_mask_x);
  const int32_t x1 = x0 + 1 == s.texture_width ? 0 : x0 + 1;
  const int32_t y0 = WrapTexel(iv, s.texture_height, s.texture_mask_y);
  const int32_t y1 = y0 + 1 == s.texture_height ? 0 : y0 + 1;
  const uint32_t* row0 = s.texels + size_t(y0) * s.texture_width;
  const uint32_t* row1 = s.texels + size_t(y1) * s.texture_width;
  return LerpTexel(LerpTexel(row0[x0], row0[x1], wu), LerpTexel(row1[x0], row1[x1], wu), wv);
}

// Texel positions in 16.16 fixed point, for power-of-two textures: the mask wraps them.
[[gnu::always_inline]] inline uint32_t SamplePointFixed(const RasterState& s, int32_t u, int32_t v) {
  const int32_t x = (u >> 16) & s.texture_mask_x;
  const int32_t y = (v >> 16) & s.texture_mask_y;
  return s.texels[size_t(y) * s.texture_width + x];
}

[[gnu::always_inline]] inline uint32_t SampleLinearFixed(const RasterState& s, int32_t u, int32_t v) {
  u -= 0x8000;  // texel centres lie half a texel in
  v -= 0x8000;
  const uint32_t wu = static_cast<uint32_t>(u >> 8) & 0xFF;
  const uint32_t wv = static_cast<uint32_t>(v >> 8) & 0xFF;
  const int32_t x0 = (u >> 16) & s.texture_mask_x;
  const int32_t x1 = (x0 + 1) & s.texture_mask_x;
  const int32_t y0 = (v >> 16) & s.texture_mask_y;
  const int32_t y1 = (y0 + 1) & s.texture_mask_y;
  const uint32_t* row0 = s.texels + size_t(y0) * s.texture_width;
  const uint32_t* row1 = s.texels + size_t(y1) * s.texture_width;
  return LerpTexel(LerpTexel(row0[x0], row0[x1], wu), LerpTexel(row1[x0], row1[x1], wu), wv);
}

// ---- fragment helpers ----

[[gnu::always_inline]] inline bool Compare(CompareFunc f, uint32_t value, uint32_t reference) {
  switch (f) {
    case CompareFunc::kNever: return false;
    case CompareFunc::kLess: return value < reference;
    case CompareFunc::kEqual: return value == reference;
    case CompareFunc::kLessEqual: return value <= reference;
    case CompareFunc::kGreater: return value > reference;
    case CompareFunc::kNotEqual: return value != reference;
    case CompareFunc::kGreaterEqual: return value >= reference;
    default: return true;
  }
}

// x / 255 rounded, for x in 0..255 * 255.
[[gnu::always_inline]] inline uint32_t Div255(uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

[[gnu::always_inline]] inline uint32_t Combine(TextureOp op, uint32_t arg1, uint32_t arg2) {
  switch (op) {
    case TextureOp::kSelectArg1: return arg1;
    case TextureOp::kSelectArg2: return arg2;
    case TextureOp::kModulate: return Div255(arg1 * arg2);
    default: return arg2;  // a disabled stage passes the diffuse colour on
  }
}

[[gnu::always_inline]] inline uint32_t Argument(TextureArg arg, uint32_t texture, uint32_t diffuse) {
  return arg == TextureArg::kTexture ? texture : diffuse;
}

[[gnu::always_inline]] inline uint32_t BlendWeight(BlendFactor f, uint32_t src_alpha) {
  switch (f) {
    case BlendFactor::kZero: return 0;
    case BlendFactor::kOne: return 255;
    case BlendFactor::kSrcAlpha: return src_alpha;
    default: return 255 - src_alpha;  // kInvSrcAlpha
  }
}

// A 16.16 fixed-point attribute of 0..255 (or 0..256) as a whole number, rounded and clamped.
[[gnu::always_inline]] inline uint32_t FixedToByte(int32_t v, int32_t high = 255) {
  const int32_t i = (v + 0x8000) >> 16;
  return static_cast<uint32_t>(i < 0 ? 0 : (i > high ? high : i));
}

[[gnu::always_inline]] inline int32_t ToFixed(float v) {
  const float f = v * 65536.0f;
  return f >= 2.0e9f ? 2000000000 : (f <= -2.0e9f ? -2000000000 : static_cast<int32_t>(f));
}

[[gnu::always_inline]] inline uint16_t Pack(const RasterState& s, uint32_t r8, uint32_t g8,
                                            uint32_t b8, int32_t x, int32_t y) {
  const uint32_t d = s.dither ? kBayer[y & 3][x & 3] : 0u;
  if (s.target_555) {
    const uint32_t r5 = std::min(31u, (r8 + d / 2) >> 3);
    const uint32_t g5 = std::min(31u, (g8 + d / 2) >> 3);
    const uint32_t b5 = std::min(31u, (b8 + d / 2) >> 3);
    return static_cast<uint16_t>((r5 << 10) | (g5 << 5) | b5);
  }
  const uint32_t r5 = std::min(31u, (r8 + d / 2) >> 3);
  const uint32_t g6 = std::min(63u, (g8 + d / 4) >> 2);
  const uint32_t b5 = std::min(31u, (b8 + d / 2) >> 3);
  return static_cast<uint16_t>((r5 << 11) | (g6 << 5) | b5);
}

[[gnu::always_inline]] inline void Unpack(const RasterState& s, uint16_t p, uint32_t& r8,
                                          uint32_t& g8, uint32_t& b8) {
  if (s.target_555) {
    r8 = (p >> 10) & 31;
    g8 = (p >> 5) & 31;
    b8 = p & 31;
    r8 = (r8 << 3) | (r8 >> 2);
    g8 = (g8 << 3) | (g8 >> 2);
    b8 = (b8 << 3) | (b8 >> 2);
  } else {
    r8 = (p >> 11) & 31;
    g8 = (p >> 5) & 63;
    b8 = p & 31;
    r8 = (r8 << 3) | (r8 >> 2);
    g8 = (g8 << 2) | (g8 >> 4);
    b8 = (b8 << 3) | (b8 >> 2);
  }
}

// Depth values are read and written as whole 16- or 32-bit words where the format has them, so
// the compiler knows a depth write cannot change the rasterizer's state.
[[gnu::always_inline]] inline uint32_t ReadDepth(const uint8_t* at, uint32_t bytes) {
  switch (bytes) {
    case 2: return *reinterpret_cast<const uint16_t*>(at);
    case 3: return uint32_t{at[0]} | (uint32_t{at[1]} << 8) | (uint32_t{at[2]} << 16);
    default: return *reinterpret_cast<const uint32_t*>(at);
  }
}

[[gnu::always_inline]] inline void WriteDepth(uint8_t* at, uint32_t bytes, uint32_t value) {
  switch (bytes) {
    case 2:
      *reinterpret_cast<uint16_t*>(at) = static_cast<uint16_t>(value);
      break;
    case 3:
      at[0] = static_cast<uint8_t>(value);
      at[1] = static_cast<uint8_t>(value >> 8);
      at[2] = static_cast<uint8_t>(value >> 16);
      break;
    default:
      *reinterpret_cast<uint32_t*>(at) = value;
      break;
  }
}

// A run of a row for the vector rows, its texel positions stepped as `uv` says.
[[gnu::always_inline]] inline VectorRow SteppedRow(int32_t x0, int32_t y, uint32_t mask, float fx,
                                                   float fy, const RowUv& uv) {
  return {.x0 = x0, .y = y, .mask = mask, .fx = fx, .fy = fy, .tex_u = uv.u, .tex_v = uv.v,
          .step_u = uv.step_u, .step_v = uv.step_v};
}

// One run of a triangle's row, at most kRunPixels long. The template flags remove the work a
// state does not need, so the per-pixel loop holds no decision that is the same for the whole
// draw. Colours, alpha and fog run in 16.16 fixed point across the run.
template <bool kTextured, bool kLinear, bool kFog, bool kAlphaTest, bool kBlend, bool kModulateStage>
[[gnu::always_inline]] inline void ShadeRow(const RasterState& s, const TriangleSetup& t,
                                            const ColourSteps& steps, int32_t y, int32_t x0,
                                            uint32_t mask, uint64_t& written) {
  const float fx = static_cast<float>(x0 - t.x_ref);
  const float fy = static_cast<float>(y - t.y_ref);
  const float z_first = t.At(kPlaneZ, fx, fy);
  float inv_w = t.At(kPlaneInvW, fx, fy);
  float u_w = t.At(kPlaneUW, fx, fy);
  float v_w = t.At(kPlaneVW, fx, fy);

  // Rows of the vector path take the depth test first: a row hidden behind what is already
  // drawn needs no texture setup.
  constexpr bool kVectorable = kTextured && kModulateStage && kFog;
  RowDepth depth;
  if constexpr (kVectorable) {
    if (s.vector_rows) {
      TestRowDepth(s, x0, y, mask, z_first, t.dx[kPlaneZ], depth);
      if (depth.pass == 0) return;
    }
  }
  RowUv uv;
  bool fixed_uv = false;
  if constexpr (kTextured) fixed_uv = FixedRowUv(s, t, inv_w, u_w, v_w, mask, uv);
  if constexpr (kVectorable) {
    VectorRow row = SteppedRow(x0, y, mask, fx, fy, uv);
    if (fixed_uv && s.vector_rows) {
      written += ShadeVectorRow<kLinear, kAlphaTest, kBlend>(s, t, steps, row, depth);
      return;
    }
    if constexpr (!kLinear) {
      if (s.vector_rows) {
        // Textures that cannot be stepped in fixed point (sides not powers of two): the texture
        // position is divided by w at every place, as below, but four places at a time. The
        // planes are summed place by place as the scalar loop sums them, for the same values.
        const int32_t count = 32 - __builtin_clz(mask);
        alignas(16) float divided[3 * kRunPixels];
        for (int32_t k = 0; k < (count + 3) / 4 * 4; ++k, inv_w += t.dx[kPlaneInvW],
                     u_w += t.dx[kPlaneUW], v_w += t.dx[kPlaneVW]) {
          divided[k] = inv_w;
          divided[kRunPixels + k] = u_w;
          divided[2 * kRunPixels + k] = v_w;
        }
        row.divided = divided;
        written += ShadeVectorRow<false, kAlphaTest, kBlend, true>(s, t, steps, row, depth);
        return;
      }
    }
  }

  int32_t r = ToFixed(t.At(kPlaneR, fx, fy));
  int32_t g = ToFixed(t.At(kPlaneG, fx, fy));
  int32_t b = ToFixed(t.At(kPlaneB, fx, fy));
  int32_t a = kModulateStage ? 0 : ToFixed(t.At(kPlaneA, fx, fy));
  int32_t fog = kFog ? ToFixed(t.At(kPlaneFog, fx, fy) * 256.0f) : 0;
  const int32_t dr = t.r_step, dg = t.g_step, db = t.b_step, da = t.a_step, dfog = t.fog_step;
  int32_t tex_u = uv.u, tex_v = uv.v;
  const int32_t step_u = uv.step_u, step_v = uv.step_v;
  uint16_t* colour_row = reinterpret_cast<uint16_t*>(s.target + size_t(y) * s.target_pitch);
  uint8_t* depth_row = s.depth != nullptr ? s.depth + size_t(y) * s.depth_pitch : nullptr;
  uint64_t drawn = 0;

  for (int32_t x = x0; mask != 0; ++x, mask >>= 1, inv_w += t.dx[kPlaneInvW],
               u_w += t.dx[kPlaneUW], v_w += t.dx[kPlaneVW], r += dr, g += dg, b += db, a += da,
               fog += dfog, tex_u += step_u, tex_v += step_v) {
    if ((mask & 1u) == 0) continue;
    const float z = RunDepth(z_first, t.dx[kPlaneZ], x - x0);
    uint32_t depth_value = 0;
    uint8_t* depth_at = nullptr;
    if (depth_row != nullptr) {
      depth_at = depth_row + size_t(x) * s.depth_bytes;
      if (s.depth_bytes == 2) {
        depth_value = static_cast<uint32_t>(std::clamp(z, 0.0f, 1.0f) * 65535.0f + 0.5f);
      } else {
        const double zc = std::clamp(static_cast<double>(z), 0.0, 1.0);
        depth_value = static_cast<uint32_t>(zc * s.depth_scale + 0.5);
      }
      if (s.z_test) {
        const uint32_t stored = ReadDepth(depth_at, s.depth_bytes);
        const bool pass = s.z_func == CompareFunc::kLessEqual ? depth_value <= stored
                                                             : Compare(s.z_func, depth_value, stored);
        if (!pass) continue;
      }
    }

    uint32_t texel = 0xFFFFFFFFu;
    if constexpr (kTextured) {
      if (fixed_uv) {
        texel = kLinear ? SampleLinearFixed(s, tex_u, tex_v) : SamplePointFixed(s, tex_u, tex_v);
      } else {
        const float w = 1.0f / inv_w;
        texel = kLinear ? SampleLinear(s, u_w * w, v_w * w) : SamplePoint(s, u_w * w, v_w * w);
      }
    }
    const uint32_t ta = texel >> 24, tr = (texel >> 16) & 0xFF, tg = (texel >> 8) & 0xFF,
                   tb = texel & 0xFF;
    if constexpr (kModulateStage && kAlphaTest) {
      // Alpha is the texture's alone: see-through texels go before any colour work.
      if (!Compare(s.alpha_func, ta, static_cast<uint32_t>(s.alpha_ref))) continue;
    }
    const uint32_t vr = FixedToByte(r), vg = FixedToByte(g), vb = FixedToByte(b);
    uint32_t cr, cg, cb, ca;
    if constexpr (kModulateStage) {
      // The stage the game sets: colour = texture x diffuse, alpha = texture alpha.
      cr = Div255(tr * vr);
      cg = Div255(tg * vg);
      cb = Div255(tb * vb);
      ca = ta;
    } else {
      const uint32_t va = FixedToByte(a);
      cr = Combine(s.color_op, Argument(s.color_arg1, tr, vr), Argument(s.color_arg2, tr, vr));
      cg = Combine(s.color_op, Argument(s.color_arg1, tg, vg), Argument(s.color_arg2, tg, vg));
      cb = Combine(s.color_op, Argument(s.color_arg1, tb, vb), Argument(s.color_arg2, tb, vb));
      ca = Combine(s.alpha_op, Argument(s.alpha_arg1, ta, va), Argument(s.alpha_arg2, ta, va));
    }

    if constexpr (kAlphaTest && !kModulateStage) {
      if (!Compare(s.alpha_func, ca, static_cast<uint32_t>(s.alpha_ref))) continue;
    }
    if constexpr (kFog) {
      const uint32_t f = FixedToByte(fog, 256);
      cr = (cr * f + s.fog_r * (256 - f) + 128) >> 8;
      cg = (cg * f + s.fog_g * (256 - f) + 128) >> 8;
      cb = (cb * f + s.fog_b * (256 - f) + 128) >> 8;
    }
    if constexpr (kBlend) {
      const uint32_t ws = BlendWeight(s.src_blend, ca);
      const uint32_t wd = BlendWeight(s.dest_blend, ca);
      uint32_t dr8, dg8, db8;
      Unpack(s, colour_row[x], dr8, dg8, db8);
      cr = std::min(255u, Div255(cr * ws + dr8 * wd));
      cg = std::min(255u, Div255(cg * ws + dg8 * wd));
      cb = std::min(255u, Div255(cb * ws + db8 * wd));
    }
    if (depth_at != nullptr && s.z_write) WriteDepth(depth_at, s.depth_bytes, depth_value);
    colour_row[x] = Pack(s, cr, cg, cb, x, y);
    ++drawn;
  }
  written += drawn;
}

// The covered pixels of the run from x on, in a row whose last covered pixel is `last`: bit k
// for pixel x + k, at most kRunPixels of them.
uint32_t RunMask(int32_t x, int32_t last) {
  return last - x >= kRunPixels - 1 ? kFullRun : (1u << (last - x + 1)) - 1u;
}

// The rows of one band of a triangle, each cut into runs of at most kRunPixels from its first
// covered pixel, so that a row costs as few run setups as its length allows.
template <bool kTextured, bool kLinear, bool kFog, bool kAlphaTest, bool kBlend, bool kModulateStage>
void ShadeBand(const RasterState& state, const TriangleSetup& t, int32_t y_first, int32_t rows,
               const int32_t* first, const int32_t* last, uint64_t& written) {
  // A copy of its own: the compiler then knows that no pixel or depth store changes the state, so
  // the rows do not read its fields again after every store.
  const RasterState s = state;
  ColourSteps steps{};
  if constexpr (kTextured && kModulateStage && kFog) {
    if (s.vector_rows) steps = MakeColourSteps(t);
  }
  uint64_t drawn = 0;
  for (int32_t k = 0; k < rows; ++k) {
    for (int32_t x = first[k]; x <= last[k]; x += kRunPixels) {
      ShadeRow<kTextured, kLinear, kFog, kAlphaTest, kBlend, kModulateStage>(
          s, t, steps, y_first + k, x, RunMask(x, last[k]), drawn);
    }
  }
  written += drawn;
}

#if defined(WZ_WIDE_ROWS)

// A run as ShadeBand shades it, for the few runs of the eight-wide band whose texel positions
// leave the fixed-point range. Kept out of line: the bands need it rarely, and a copy inlined into
// each of the eight made this file's build half as long again.
template <bool kLinear, bool kAlphaTest, bool kBlend>
[[gnu::noinline]] void ShadeRunFourWide(const RasterState& s, const TriangleSetup& t, int32_t y,
                                        int32_t x0, uint32_t mask, uint64_t& written) {
  ShadeRow<true, kLinear, true, kAlphaTest, kBlend, true>(s, t, MakeColourSteps(t), y, x0, mask,
                                                          written);
}

// ShadeBand for textured, modulated, fogged triangles with power-of-two textures on processors
// with AVX2: runs whose texel positions step in fixed point go eight pixels at a time. A separate
// function because only code compiled for AVX2 may run the eight-wide row.
template <bool kLinear, bool kAlphaTest, bool kBlend>
[[gnu::target("avx2")]] void ShadeBandWide(const RasterState& state, const TriangleSetup& t,
                                           int32_t y_first, int32_t rows, const int32_t* first,
                                           const int32_t* last, uint64_t& written) {
  const RasterState s = state;  // as in ShadeBand
  const WideColourSteps wide_steps = MakeWideColourSteps(t);
  uint64_t drawn = 0;
  for (int32_t k = 0; k < rows; ++k) {
    const int32_t y = y_first + k;
    for (int32_t x0 = first[k]; x0 <= last[k]; x0 += kRunPixels) {
      const uint32_t mask = RunMask(x0, last[k]);
      // The steps of ShadeRow, up to the row shader.
      const float fx = static_cast<float>(x0 - t.x_ref);
      const float fy = static_cast<float>(y - t.y_ref);
      WideRowDepth depth;
      TestWideRowDepth(s, x0, y, mask, t.At(kPlaneZ, fx, fy), t.dx[kPlaneZ], depth);
      if (depth.pass == 0) continue;
      RowUv uv;
      if (!FixedRowUv(s, t, t.At(kPlaneInvW, fx, fy), t.At(kPlaneUW, fx, fy),
                      t.At(kPlaneVW, fx, fy), mask, uv)) {
        ShadeRunFourWide<kLinear, kAlphaTest, kBlend>(s, t, y, x0, mask, drawn);
        continue;
      }
      drawn += ShadeWideRow<kLinear, kAlphaTest, kBlend>(s, t, wide_steps,
                                                         SteppedRow(x0, y, mask, fx, fy, uv), depth);
    }
  }
  written += drawn;
}

template <bool kLinear>
BandShader PickWideShader(bool alpha_test, bool blend) {
  static constexpr BandShader kTable[4] = {
      ShadeBandWide<kLinear, false, false>,
      ShadeBandWide<kLinear, false, true>,
      ShadeBandWide<kLinear, true, false>,
      ShadeBandWide<kLinear, true, true>,
  };
  return kTable[(alpha_test ? 2 : 0) | (blend ? 1 : 0)];
}

#endif

template <bool kTextured, bool kLinear, bool kModulateStage>
BandShader PickShader(bool fog, bool alpha_test, bool blend) {
  const int index = (fog ? 4 : 0) | (alpha_test ? 2 : 0) | (blend ? 1 : 0);
  static constexpr BandShader kTable[8] = {
      ShadeBand<kTextured, kLinear, false, false, false, kModulateStage>,
      ShadeBand<kTextured, kLinear, false, false, true, kModulateStage>,
      ShadeBand<kTextured, kLinear, false, true, false, kModulateStage>,
      ShadeBand<kTextured, kLinear, false, true, true, kModulateStage>,
      ShadeBand<kTextured, kLinear, true, false, false, kModulateStage>,
      ShadeBand<kTextured, kLinear, true, false, true, kModulateStage>,
      ShadeBand<kTextured, kLinear, true, true, false, kModulateStage>,
      ShadeBand<kTextured, kLinear, true, true, true, kModulateStage>,
  };
  return kTable[index];
}

// Whether the stage computes texture x diffuse with the texture's alpha.
bool IsModulateStage(const RasterState& s) {
  auto is_diffuse = [](TextureArg a) { return a != TextureArg::kTexture; };
  const bool colour = s.color_op == TextureOp::kModulate &&
                      ((s.color_arg1 == TextureArg::kTexture && is_diffuse(s.color_arg2)) ||
                       (s.color_arg2 == TextureArg::kTexture && is_diffuse(s.color_arg1)));
  const bool alpha = (s.alpha_op == TextureOp::kSelectArg1 && s.alpha_arg1 == TextureArg::kTexture) ||
                     (s.alpha_op == TextureOp::kSelectArg2 && s.alpha_arg2 == TextureArg::kTexture);
  return colour && alpha;
}

// A vertex's attributes in plane order; the slots past the last plane are 0.
void PlaneValues(const ScreenVertex& v, float (&out)[kPlaneSlots]) {
  out[kPlaneZ] = v.z;
  out[kPlaneInvW] = v.inv_w;
  out[kPlaneUW] = v.u_w;
  out[kPlaneVW] = v.v_w;
  out[kPlaneR] = v.r;
  out[kPlaneG] = v.g;
  out[kPlaneB] = v.b;
  out[kPlaneFog] = v.fog;
  out[kPlaneA] = v.a;
  for (int i = kPlaneCount; i < kPlaneSlots; ++i) out[i] = 0.0f;
}

// A triangle's corners in sub-pixels, in clockwise order on the screen.
struct SnappedTriangle {
  const ScreenVertex* v[3] = {};
  int64_t fx[3] = {};
  int64_t fy[3] = {};
};

// Snaps the corners and orders them clockwise; false when the triangle is culled, has no area or
// lies too far off to draw.
bool SnapTriangle(const RasterState& s, const ScreenVertex& va, const ScreenVertex& vb,
                  const ScreenVertex& vc, SnappedTriangle& out) {
  const ScreenVertex** v = out.v;
  int64_t* fx = out.fx;
  int64_t* fy = out.fy;
  v[0] = &va;
  v[1] = &vb;
  v[2] = &vc;
  for (int i = 0; i < 3; ++i) {
    // The guard band keeps positions within a few viewports, far inside these limits.
    if (!(std::fabs(v[i]->x) < 1.0e6f && std::fabs(v[i]->y) < 1.0e6f)) return false;
    fx[i] = ToSubPixels(v[i]->x);
    fy[i] = ToSubPixels(v[i]->y);
  }
  const int64_t area = (fx[1] - fx[0]) * (fy[2] - fy[0]) - (fx[2] - fx[0]) * (fy[1] - fy[0]);
  if (area == 0) return false;
  // Positive area is clockwise on the screen (y grows downward).
  if (s.cull == CullMode::kCounterClockwise && area < 0) return false;
  if (s.cull == CullMode::kClockwise && area > 0) return false;
  if (area < 0) {
    std::swap(v[1], v[2]);
    std::swap(fx[1], fx[2]);
    std::swap(fy[1], fy[2]);
  }
  return true;
}

// The first and last pixel rows of a snapped triangle within the state's rows.
int32_t FirstRow(const RasterState& s, const SnappedTriangle& t) {
  return std::max<int32_t>(
      s.top, static_cast<int32_t>((std::min({t.fy[0], t.fy[1], t.fy[2]}) + kSubPixel - 1) >> kSubPixelBits));
}
int32_t LastRow(const RasterState& s, const SnappedTriangle& t) {
  return std::min<int32_t>(s.bottom - 1,
                           static_cast<int32_t>(std::max({t.fy[0], t.fy[1], t.fy[2]}) >> kSubPixelBits));
}

}  // namespace

void SelectShaders(RasterState& s) {
  s.vector_rows = s.vector_rows && VectorRowsFit(s);
  s.wide_rows = s.wide_rows && s.vector_rows && HasWideRows();
  const bool textured = s.texels != nullptr && s.texture_width > 0 && s.texture_height > 0;
  auto mask_of = [](int32_t size) { return size > 0 && (size & (size - 1)) == 0 ? size - 1 : -1; };
  s.texture_mask_x = mask_of(s.texture_width);
  s.texture_mask_y = mask_of(s.texture_height);
  s.inverse_texture_width = textured ? 1.0f / static_cast<float>(s.texture_width) : 0.0f;
  s.inverse_texture_height = textured ? 1.0f / static_cast<float>(s.texture_height) : 0.0f;
  const bool modulate = IsModulateStage(s);
#if defined(WZ_WIDE_ROWS)
  if (textured && modulate && s.fog && s.wide_rows && s.texture_mask_x >= 0 &&
      s.texture_mask_y >= 0) {
    s.shade_point = PickWideShader<false>(s.alpha_test, s.blend);
    s.shade_linear = PickWideShader<true>(s.alpha_test, s.blend);
    return;
  }
#endif
  if (textured && modulate) {
    s.shade_point = PickShader<true, false, true>(s.fog, s.alpha_test, s.blend);
    s.shade_linear = PickShader<true, true, true>(s.fog, s.alpha_test, s.blend);
  } else if (textured) {
    s.shade_point = PickShader<true, false, false>(s.fog, s.alpha_test, s.blend);
    s.shade_linear = PickShader<true, true, false>(s.fog, s.alpha_test, s.blend);
  } else if (modulate) {
    s.shade_point = s.shade_linear = PickShader<false, false, true>(s.fog, s.alpha_test, s.blend);
  } else {
    s.shade_point = s.shade_linear = PickShader<false, false, false>(s.fog, s.alpha_test, s.blend);
  }
}

bool TriangleRows(const RasterState& s, const ScreenVertex& a, const ScreenVertex& b,
                  const ScreenVertex& c, int32_t& first_row, int32_t& last_row) {
  SnappedTriangle snapped;
  if (!SnapTriangle(s, a, b, c, snapped)) return false;
  first_row = FirstRow(s, snapped);
  last_row = LastRow(s, snapped);
  return true;
}

bool RasterizeTriangle(const RasterState& s, const ScreenVertex& va, const ScreenVertex& vb,
                       const ScreenVertex& vc, uint64_t& written) {
  SnappedTriangle snapped;
  if (!SnapTriangle(s, va, vb, vc, snapped)) return false;
  const ScreenVertex* const* v = snapped.v;
  const int64_t* fx = snapped.fx;
  const int64_t* fy = snapped.fy;

  const int32_t min_x = std::max<int32_t>(
      s.left, static_cast<int32_t>((std::min({fx[0], fx[1], fx[2]}) + kSubPixel - 1) >> kSubPixelBits));
  const int32_t max_x = std::min<int32_t>(
      s.right - 1, static_cast<int32_t>(std::max({fx[0], fx[1], fx[2]}) >> kSubPixelBits));
  const int32_t min_y = FirstRow(s, snapped);
  const int32_t max_y = LastRow(s, snapped);
  if (min_x > max_x || min_y > max_y) return true;

  const Edge edges[3] = {MakeEdge(fx[0], fy[0], fx[1], fy[1]), MakeEdge(fx[1], fy[1], fx[2], fy[2]),
                         MakeEdge(fx[2], fy[2], fx[0], fy[0])};

  // Attribute planes from the snapped positions, relative to the first corner's pixel.
  TriangleSetup t;
  t.x_ref = static_cast<int32_t>(fx[0] >> kSubPixelBits);
  t.y_ref = static_cast<int32_t>(fy[0] >> kSubPixelBits);
  const float x0 = static_cast<float>(fx[0]) / kSubPixel - t.x_ref;
  const float y0 = static_cast<float>(fy[0]) / kSubPixel - t.y_ref;
  const float dx1 = static_cast<float>(fx[1] - fx[0]) / kSubPixel;
  const float dy1 = static_cast<float>(fy[1] - fy[0]) / kSubPixel;
  const float dx2 = static_cast<float>(fx[2] - fx[0]) / kSubPixel;
  const float dy2 = static_cast<float>(fy[2] - fy[0]) / kSubPixel;
  const float inv_area = 1.0f / (dx1 * dy2 - dx2 * dy1);
  // Every plane is made, side by side, whether or not the state reads it: it costs less than
  // choosing.
  float a0[kPlaneSlots], a1[kPlaneSlots], a2[kPlaneSlots];
  PlaneValues(*v[0], a0);
  PlaneValues(*v[1], a1);
  PlaneValues(*v[2], a2);
  for (int i = 0; i < kPlaneSlots; ++i) {
    const float d1 = a1[i] - a0[i];
    const float d2 = a2[i] - a0[i];
    t.dx[i] = (d1 * dy2 - d2 * dy1) * inv_area;
    t.dy[i] = (d2 * dx1 - d1 * dx2) * inv_area;
    t.at_ref[i] = a0[i] - (t.dx[i] * x0 + t.dy[i] * y0);  // value at (x_ref, y_ref)
  }
  if (s.flat) {
    // Flat shading takes the colours of the first vertex as given, which the winding swap
    // leaves where it was.
    const Plane colours[] = {kPlaneR, kPlaneG, kPlaneB, kPlaneA};
    for (const Plane p : colours) {
      t.at_ref[p] = a0[p];
      t.dx[p] = t.dy[p] = 0.0f;
    }
  }

  t.r_step = ToFixed(t.dx[kPlaneR]);
  t.g_step = ToFixed(t.dx[kPlaneG]);
  t.b_step = ToFixed(t.dx[kPlaneB]);
  t.a_step = ToFixed(t.dx[kPlaneA]);
  t.fog_step = ToFixed(t.dx[kPlaneFog] * 256.0f);

  // Texels per pixel at the middle of the triangle picks minification or magnification.
  BandShader shade = s.shade_point;
  if (s.texels != nullptr) {
    TextureFilter filter = s.mag_filter;
    if (s.min_filter != s.mag_filter) {
      const float cx = (dx1 + dx2) / 3.0f + x0, cy = (dy1 + dy2) / 3.0f + y0;
      const float iw = t.At(kPlaneInvW, cx, cy);
      const float w = 1.0f / iw;
      const float du = (t.dx[kPlaneUW] - t.At(kPlaneUW, cx, cy) * w * t.dx[kPlaneInvW]) * w * s.texture_width;
      const float dv = (t.dy[kPlaneVW] - t.At(kPlaneVW, cx, cy) * w * t.dy[kPlaneInvW]) * w * s.texture_height;
      if (std::fabs(du) > 1.0f || std::fabs(dv) > 1.0f) filter = s.min_filter;
    }
    if (filter == TextureFilter::kLinear) shade = s.shade_linear;
  }

  for (int32_t band = min_y; band <= max_y; band += kBandRows) {
    const int32_t rows = std::min(kBandRows, max_y - band + 1);
    int32_t run_first[kBandRows], run_last[kBandRows];
    for (int32_t k = 0; k < rows; ++k) RowSpan(edges, min_x, max_x, band + k, run_first[k], run_last[k]);
    shade(s, t, band, rows, run_first, run_last, written);
  }
  return true;
}

}  // namespace wz
