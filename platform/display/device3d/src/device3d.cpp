#include "platform/display/device3d/device3d.h"

#include <algorithm>
#include <cmath>

#include "banded_raster.h"
#include "platform/display/display_result.h"
#include "rasterizer.h"
#include "triangle_stage.h"

namespace wz {

namespace {

constexpr size_t Index(RenderState s) { return static_cast<size_t>(s); }
constexpr size_t Index(TextureStageState s) { return static_cast<size_t>(s); }

constexpr DeviceCaps MakeCaps() {
  DeviceCaps caps;
  for (uint32_t f = static_cast<uint32_t>(CompareFunc::kNever);
       f <= static_cast<uint32_t>(CompareFunc::kAlways); ++f) {
    caps.alpha_compare_caps |= 1u << f;
  }
  return caps;
}
constexpr DeviceCaps kCaps = MakeCaps();

constexpr PixelFormat kTextureFormats[] = {PixelFormat::kArgb4444, PixelFormat::kArgb1555,
                                           PixelFormat::kRgb565, PixelFormat::kRgb555};

DeviceMatrix Multiply(const DeviceMatrix& a, const DeviceMatrix& b) {
  DeviceMatrix r;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a.m[i][k] * b.m[k][j];
      r.m[i][j] = sum;
    }
  }
  return r;
}

bool IsFinite(const DeviceColour& c) {
  return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}
bool IsFinite(const DeviceVector& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
DeviceVector Normalised(const DeviceVector& v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  if (!(length > 0.0f)) return {};
  return {v.x / length, v.y / length, v.z / length};
}
DeviceColour Times(const DeviceColour& a, const DeviceColour& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
DeviceColour FromArgb(uint32_t c) {
  return {((c >> 16) & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f, (c & 0xFF) / 255.0f,
          (c >> 24) / 255.0f};
}

// Runs work(top, bottom) over blocks of the rows on the threads of a banded rasterizer, or over all
// of them at once on the calling thread without one.
void ForRowBlocksOn(BandedRaster* banded, int32_t top, int32_t bottom,
                    const std::function<void(int32_t, int32_t)>& work) {
  if (banded != nullptr) {
    banded->ForRowBlocks(top, bottom, work);
  } else if (top < bottom) {
    work(top, bottom);
  }
}

// Fills a rectangle (already inside the surface) with one pixel value, row by row; with a banded
// rasterizer, blocks of rows on its threads.
int32_t FillRect(Surface& surface, const Rect& r, uint32_t value, BandedRaster* banded) {
  SurfaceLock lock;
  if (const int32_t result = surface.Lock(lock); result != kDisplayOk) return result;
  const uint32_t bytes = surface.Info().bytes_per_pixel;
  const size_t count = static_cast<size_t>(r.Width());
  const auto fill_rows = [&](int32_t top, int32_t bottom) {
    for (int32_t y = top; y < bottom; ++y) {
      uint8_t* row = lock.bits + size_t(y) * lock.pitch + size_t(r.left) * bytes;
      if (bytes == 2) {
        std::fill_n(reinterpret_cast<uint16_t*>(row), count, static_cast<uint16_t>(value));
      } else if (bytes == 4) {
        std::fill_n(reinterpret_cast<uint32_t*>(row), count, value);
      } else {
        for (size_t x = 0; x < count; ++x) WritePixelValue(row + x * bytes, bytes, value);
      }
    }
  };
  ForRowBlocksOn(banded, r.top, r.bottom, fill_rows);
  return surface.Unlock();
}

bool ValidCompare(uint32_t v) {
  return v >= static_cast<uint32_t>(CompareFunc::kNever) &&
         v <= static_cast<uint32_t>(CompareFunc::kAlways);
}
bool ValidBlend(uint32_t v) {
  return v == static_cast<uint32_t>(BlendFactor::kZero) ||
         v == static_cast<uint32_t>(BlendFactor::kOne) ||
         v == static_cast<uint32_t>(BlendFactor::kSrcAlpha) ||
         v == static_cast<uint32_t>(BlendFactor::kInvSrcAlpha);
}

}  // namespace

Device3D::Device3D() : work_(std::make_unique<VertexWork>()) {
  transforms_.fill(DeviceMatrix::Identity());
  render_states_[Index(RenderState::kZEnable)] = 1;
  render_states_[Index(RenderState::kZWriteEnable)] = 1;
  render_states_[Index(RenderState::kZFunc)] = static_cast<uint32_t>(CompareFunc::kLessEqual);
  render_states_[Index(RenderState::kCullMode)] = static_cast<uint32_t>(CullMode::kCounterClockwise);
  render_states_[Index(RenderState::kShadeMode)] = static_cast<uint32_t>(ShadeMode::kGouraud);
  render_states_[Index(RenderState::kLighting)] = 1;
  render_states_[Index(RenderState::kFogTableMode)] = static_cast<uint32_t>(FogMode::kNone);
  render_states_[Index(RenderState::kFogVertexMode)] = static_cast<uint32_t>(FogMode::kNone);
  render_states_[Index(RenderState::kFogStart)] = FloatState(0.0f);
  render_states_[Index(RenderState::kFogEnd)] = FloatState(1.0f);
  render_states_[Index(RenderState::kSrcBlend)] = static_cast<uint32_t>(BlendFactor::kOne);
  render_states_[Index(RenderState::kDestBlend)] = static_cast<uint32_t>(BlendFactor::kZero);
  render_states_[Index(RenderState::kAlphaFunc)] = static_cast<uint32_t>(CompareFunc::kAlways);
  stage_states_[Index(TextureStageState::kColorOp)] = static_cast<uint32_t>(TextureOp::kModulate);
  stage_states_[Index(TextureStageState::kColorArg1)] = static_cast<uint32_t>(TextureArg::kTexture);
  stage_states_[Index(TextureStageState::kColorArg2)] = static_cast<uint32_t>(TextureArg::kCurrent);
  stage_states_[Index(TextureStageState::kAlphaOp)] = static_cast<uint32_t>(TextureOp::kSelectArg1);
  stage_states_[Index(TextureStageState::kAlphaArg1)] = static_cast<uint32_t>(TextureArg::kTexture);
  stage_states_[Index(TextureStageState::kAlphaArg2)] = static_cast<uint32_t>(TextureArg::kCurrent);
  stage_states_[Index(TextureStageState::kMinFilter)] = static_cast<uint32_t>(TextureFilter::kPoint);
  stage_states_[Index(TextureStageState::kMagFilter)] = static_cast<uint32_t>(TextureFilter::kPoint);
}

Device3D::~Device3D() = default;

const DeviceCaps& Device3D::Caps() { return kCaps; }

std::span<const PixelFormat> Device3D::TextureFormats() { return kTextureFormats; }

int32_t Device3D::SetRenderTarget(Surface* target, Surface* depth) {
  FlushBands();
  if (target == nullptr) {
    // Unbinds the surfaces, as when the display is released; nothing draws until the next bind.
    if (in_scene_) return kDisplayErrInvalidParams;
    target_ = nullptr;
    depth_ = nullptr;
    return kDisplayOk;
  }
  if (target->Format() != PixelFormat::kRgb565 && target->Format() != PixelFormat::kRgb555) {
    return kDisplayErrUnsupported;
  }
  if (depth != nullptr && (depth->Info().z_bits == 0 || depth->Width() != target->Width() ||
                           depth->Height() != target->Height())) {
    return kDisplayErrInvalidParams;
  }
  target_ = target;
  depth_ = depth;
  viewport_ = {0, 0, target->Width(), target->Height(), 0.0f, 1.0f};
  return kDisplayOk;
}

std::unique_ptr<Texture3D> Device3D::CreateTexture(uint32_t width, uint32_t height,
                                                   PixelFormat format) const {
  if (width == 0 || height == 0 || width > kCaps.max_texture_side ||
      height > kCaps.max_texture_side) {
    return nullptr;
  }
  if (std::find(std::begin(kTextureFormats), std::end(kTextureFormats), format) ==
      std::end(kTextureFormats)) {
    return nullptr;
  }
  std::optional<Surface> surface = Surface::Create(width, height, format);
  if (!surface) return nullptr;
  return std::make_unique<Texture3D>(std::move(*surface));
}

int32_t Device3D::SetTransform(TransformKind kind, const DeviceMatrix& m) {
  const size_t i = static_cast<size_t>(kind);
  if (i >= transforms_.size()) return kDisplayErrInvalidParams;
  transforms_[i] = m;
  return kDisplayOk;
}

const DeviceMatrix& Device3D::Transform(TransformKind kind) const {
  return transforms_[std::min(static_cast<size_t>(kind), transforms_.size() - 1)];
}

int32_t Device3D::SetViewport(const DeviceViewport& viewport) {
  if (target_ == nullptr) return kDisplayErrInvalidParams;
  if (uint64_t{viewport.x} + viewport.width > target_->Width() ||
      uint64_t{viewport.y} + viewport.height > target_->Height()) {
    return kDisplayErrInvalidParams;
  }
  if (!(viewport.min_z >= 0.0f && viewport.min_z <= viewport.max_z && viewport.max_z <= 1.0f)) {
    return kDisplayErrInvalidParams;
  }
  viewport_ = viewport;
  return kDisplayOk;
}

int32_t Device3D::SetRenderState(RenderState state, uint32_t value) {
  const size_t i = Index(state);
  if (i >= render_states_.size()) return kDisplayErrInvalidParams;
  switch (state) {
    case RenderState::kZFunc:
    case RenderState::kAlphaFunc:
      if (!ValidCompare(value)) return kDisplayErrInvalidParams;
      break;
    case RenderState::kCullMode:
      if (value < 1 || value > 3) return kDisplayErrInvalidParams;
      break;
    case RenderState::kShadeMode:
      if (value < 1 || value > 2) return kDisplayErrInvalidParams;
      break;
    case RenderState::kFogTableMode:
    case RenderState::kFogVertexMode:
      if (value != static_cast<uint32_t>(FogMode::kNone) &&
          value != static_cast<uint32_t>(FogMode::kLinear)) {
        return kDisplayErrInvalidParams;
      }
      break;
    case RenderState::kFogStart:
    case RenderState::kFogEnd:
      if (!std::isfinite(StateFloat(value))) return kDisplayErrInvalidParams;
      break;
    case RenderState::kSrcBlend:
    case RenderState::kDestBlend:
      if (!ValidBlend(value)) return kDisplayErrInvalidParams;
      break;
    case RenderState::kAlphaRef:
      if (value > 255) return kDisplayErrInvalidParams;
      break;
    default:
      break;
  }
  render_states_[i] = value;
  return kDisplayOk;
}

uint32_t Device3D::GetRenderState(RenderState state) const {
  const size_t i = Index(state);
  return i < render_states_.size() ? render_states_[i] : 0;
}

int32_t Device3D::SetTextureStageState(TextureStageState state, uint32_t value) {
  const size_t i = Index(state);
  if (i >= stage_states_.size()) return kDisplayErrInvalidParams;
  switch (state) {
    case TextureStageState::kColorOp:
    case TextureStageState::kAlphaOp:
      if (value < 1 || value > 4) return kDisplayErrInvalidParams;
      break;
    case TextureStageState::kMinFilter:
    case TextureStageState::kMagFilter:
      if (value < 1 || value > 2) return kDisplayErrInvalidParams;
      break;
    default:
      if (value > 2) return kDisplayErrInvalidParams;
      break;
  }
  stage_states_[i] = value;
  return kDisplayOk;
}

uint32_t Device3D::GetTextureStageState(TextureStageState state) const {
  const size_t i = Index(state);
  return i < stage_states_.size() ? stage_states_[i] : 0;
}

int32_t Device3D::SetLight(uint32_t index, const DeviceLight& light) {
  if (index >= kMaxLights) return kDisplayErrInvalidParams;
  if (light.type != LightType::kPoint && light.type != LightType::kSpot &&
      light.type != LightType::kDirectional) {
    return kDisplayErrInvalidParams;
  }
  const float numbers[] = {light.range,        light.falloff,      light.attenuation0,
                           light.attenuation1, light.attenuation2, light.theta,
                           light.phi};
  for (float f : numbers) {
    if (!std::isfinite(f)) return kDisplayErrInvalidParams;
  }
  if (!IsFinite(light.diffuse) || !IsFinite(light.specular) || !IsFinite(light.ambient) ||
      !IsFinite(light.position) || !IsFinite(light.direction) || light.range < 0.0f) {
    return kDisplayErrInvalidParams;
  }
  lights_[index] = light;
  return kDisplayOk;
}

int32_t Device3D::LightEnable(uint32_t index, bool enable) {
  if (index >= kMaxLights) return kDisplayErrInvalidParams;
  light_enabled_[index] = enable;
  return kDisplayOk;
}

int32_t Device3D::Clear(std::span<const Rect> rects, uint32_t flags, uint32_t colour, float depth) {
  if (target_ == nullptr) return kDisplayErrInvalidParams;
  if (const int32_t flushed = FlushBands(); flushed != kDisplayOk) return flushed;
  const Rect view{static_cast<int32_t>(viewport_.x), static_cast<int32_t>(viewport_.y),
                  static_cast<int32_t>(viewport_.x + viewport_.width),
                  static_cast<int32_t>(viewport_.y + viewport_.height)};
  const Rect whole[] = {view};
  if (rects.empty()) rects = whole;
  const uint32_t pixel = target_->Format() == PixelFormat::kRgb555
                             ? (((colour >> 19) & 31) << 10) | (((colour >> 11) & 31) << 5) |
                                   ((colour >> 3) & 31)
                             : (((colour >> 19) & 31) << 11) | (((colour >> 10) & 63) << 5) |
                                   ((colour >> 3) & 31);
  uint32_t depth_value = 0;
  if (depth_ != nullptr) {
    const double mask = depth_->Info().z_bits >= 32 ? 4294967295.0
                                                    : double((1ull << depth_->Info().z_bits) - 1);
    depth_value = static_cast<uint32_t>(std::clamp(double{depth}, 0.0, 1.0) * mask + 0.5);
  }
  int32_t result = kDisplayOk;
  for (const Rect& r : rects) {
    if (r.IsInverted()) return kDisplayErrInvalidRect;
    const Rect clipped = Intersect(r, view);
    if (clipped.IsEmpty()) continue;
    if ((flags & kClearTarget) != 0) {
      if (const int32_t fill = FillRect(*target_, clipped, pixel, banded_.get()); fill != kDisplayOk) result = fill;
    }
    if ((flags & kClearZBuffer) != 0 && depth_ != nullptr) {
      if (const int32_t fill = FillRect(*depth_, clipped, depth_value, banded_.get()); fill != kDisplayOk) result = fill;
    }
  }
  return result;
}

int32_t Device3D::BeginScene() {
  if (in_scene_ || target_ == nullptr || target_->IsLost() ||
      (depth_ != nullptr && depth_->IsLost())) {
    return kDisplayErrGeneric;
  }
  in_scene_ = true;
  stats_ = {};
  return kDisplayOk;
}

int32_t Device3D::EndScene() {
  if (!in_scene_) return kDisplayErrGeneric;
  in_scene_ = false;
  return FlushBands();
}

int32_t Device3D::SetRasterThreads(uint32_t threads) {
  if (threads < 1 || threads > kMaxRasterThreads || in_scene_) return kDisplayErrInvalidParams;
  if (threads == RasterThreads()) return kDisplayOk;
  FlushBands();
  banded_ = threads > 1 ? std::make_unique<BandedRaster>(threads) : nullptr;
  return kDisplayOk;
}

uint32_t Device3D::RasterThreads() const { return banded_ ? banded_->Threads() : 1; }

void Device3D::ForRowBlocks(int32_t top, int32_t bottom,
                            const std::function<void(int32_t, int32_t)>& work) {
  FlushBands();
  ForRowBlocksOn(banded_.get(), top, bottom, work);
}

int32_t Device3D::FlushBands() {
  if (!banded_ || banded_->Empty()) return kDisplayOk;
  SurfaceLock colour_lock;
  SurfaceLock depth_lock;
  const bool with_depth = banded_->UsesDepth() && depth_ != nullptr;
  int32_t result = target_->Lock(colour_lock);
  if (result == kDisplayOk && with_depth) {
    result = depth_->Lock(depth_lock);
    if (result != kDisplayOk) target_->Unlock();
  }
  if (result != kDisplayOk) {
    // What cannot be drawn now is dropped, as a draw into a surface that cannot be locked is.
    banded_->Discard();
    return result;
  }
  const BandedRaster::Drawn drawn =
      banded_->Flush(colour_lock.bits, colour_lock.pitch, with_depth ? depth_lock.bits : nullptr,
                     with_depth ? depth_lock.pitch : 0);
  stats_.triangles_drawn += drawn.triangles;
  stats_.pixels_written += drawn.pixels;
  if (with_depth) depth_->Unlock();
  target_->Unlock();
  return kDisplayOk;
}

void Device3D::PrepareRasterState(RasterState& s) {
  s.left = static_cast<int32_t>(viewport_.x);
  s.top = static_cast<int32_t>(viewport_.y);
  s.right = static_cast<int32_t>(viewport_.x + viewport_.width);
  s.bottom = static_cast<int32_t>(viewport_.y + viewport_.height);
  s.target_555 = target_->Format() == PixelFormat::kRgb555;
  s.cull = static_cast<CullMode>(render_states_[Index(RenderState::kCullMode)]);
  s.flat = render_states_[Index(RenderState::kShadeMode)] == static_cast<uint32_t>(ShadeMode::kFlat);
  const bool z_enable = render_states_[Index(RenderState::kZEnable)] != 0 && depth_ != nullptr;
  s.z_test = z_enable;
  s.z_write = z_enable && render_states_[Index(RenderState::kZWriteEnable)] != 0;
  s.z_func = static_cast<CompareFunc>(render_states_[Index(RenderState::kZFunc)]);
  if (z_enable) {
    const uint32_t bits = depth_->Info().z_bits;
    s.depth_bytes = depth_->Info().bytes_per_pixel;
    s.depth_scale = bits >= 32 ? 4294967295.0 : double((1ull << bits) - 1);
  }
  s.texels = nullptr;
  if (texture_ != nullptr) {
    s.texels = texture_->Argb().data();
    s.texture_width = static_cast<int32_t>(texture_->Width());
    s.texture_height = static_cast<int32_t>(texture_->Height());
  }
  s.min_filter = static_cast<TextureFilter>(stage_states_[Index(TextureStageState::kMinFilter)]);
  s.mag_filter = static_cast<TextureFilter>(stage_states_[Index(TextureStageState::kMagFilter)]);
  s.color_op = static_cast<TextureOp>(stage_states_[Index(TextureStageState::kColorOp)]);
  s.color_arg1 = static_cast<TextureArg>(stage_states_[Index(TextureStageState::kColorArg1)]);
  s.color_arg2 = static_cast<TextureArg>(stage_states_[Index(TextureStageState::kColorArg2)]);
  s.alpha_op = static_cast<TextureOp>(stage_states_[Index(TextureStageState::kAlphaOp)]);
  s.alpha_arg1 = static_cast<TextureArg>(stage_states_[Index(TextureStageState::kAlphaArg1)]);
  s.alpha_arg2 = static_cast<TextureArg>(stage_states_[Index(TextureStageState::kAlphaArg2)]);
  if (s.color_op == TextureOp::kDisable) {
    // A disabled stage passes the diffuse colour and alpha through.
    s.color_op = s.alpha_op = TextureOp::kSelectArg1;
    s.color_arg1 = s.alpha_arg1 = TextureArg::kDiffuse;
    s.texels = nullptr;
  }
  s.fog = render_states_[Index(RenderState::kFogEnable)] != 0 &&
          render_states_[Index(RenderState::kFogVertexMode)] ==
              static_cast<uint32_t>(FogMode::kLinear);
  const uint32_t fog_colour = render_states_[Index(RenderState::kFogColor)];
  s.fog_r = (fog_colour >> 16) & 0xFF;
  s.fog_g = (fog_colour >> 8) & 0xFF;
  s.fog_b = fog_colour & 0xFF;
  s.alpha_test = render_states_[Index(RenderState::kAlphaTestEnable)] != 0;
  s.alpha_func = static_cast<CompareFunc>(render_states_[Index(RenderState::kAlphaFunc)]);
  s.alpha_ref = static_cast<int32_t>(render_states_[Index(RenderState::kAlphaRef)]);
  s.blend = render_states_[Index(RenderState::kAlphaBlendEnable)] != 0;
  s.src_blend = static_cast<BlendFactor>(render_states_[Index(RenderState::kSrcBlend)]);
  s.dest_blend = static_cast<BlendFactor>(render_states_[Index(RenderState::kDestBlend)]);
  s.dither = render_states_[Index(RenderState::kDitherEnable)] != 0;
  s.vector_rows = vector_shading_;
  s.wide_rows = wide_shading_;
  SelectShaders(s);
}

int32_t Device3D::DrawIndexedTriangleList(std::span<const DeviceVertex> vertices,
                                          std::span<const uint16_t> indices) {
  if (!in_scene_ || target_ == nullptr) return kDisplayErrGeneric;
  if (indices.size() % 3 != 0) return kDisplayErrInvalidParams;
  if (indices.empty()) return kDisplayOk;
  // The largest index, found without a branch per index so the loop runs on whole vectors.
  uint16_t largest = 0;
  for (const uint16_t index : indices) largest = std::max(largest, index);
  if (largest >= vertices.size()) return kDisplayErrInvalidParams;

  VertexSetup setup;
  setup.world = transforms_[0];
  setup.world_view = Multiply(transforms_[0], transforms_[1]);
  setup.world_view_projection = Multiply(setup.world_view, transforms_[2]);
  setup.lighting = render_states_[Index(RenderState::kLighting)] != 0;
  const DeviceColour ambient = FromArgb(render_states_[Index(RenderState::kAmbient)]);
  setup.base = {material_.emissive.r + ambient.r * material_.ambient.r,
                material_.emissive.g + ambient.g * material_.ambient.g,
                material_.emissive.b + ambient.b * material_.ambient.b, 0.0f};
  setup.alpha = material_.diffuse.a;
  for (uint32_t i = 0; i < kMaxLights; ++i) {
    if (!light_enabled_[i]) continue;
    const DeviceLight& light = lights_[i];
    VertexSetup::Light& l = setup.lights[setup.light_count++];
    l.type = light.type;
    l.diffuse = Times(light.diffuse, material_.diffuse);
    l.ambient = Times(light.ambient, material_.ambient);
    l.position = light.position;
    l.direction = Normalised(light.direction);
    l.to_light = {-l.direction.x, -l.direction.y, -l.direction.z};
    l.range = light.range;
    l.attenuation0 = light.attenuation0;
    l.attenuation1 = light.attenuation1;
    l.attenuation2 = light.attenuation2;
    l.cos_half_theta = std::cos(light.theta / 2.0f);
    l.cos_half_phi = std::cos(light.phi / 2.0f);
    l.falloff = light.falloff;
  }
  setup.fog = render_states_[Index(RenderState::kFogEnable)] != 0 &&
              render_states_[Index(RenderState::kFogVertexMode)] ==
                  static_cast<uint32_t>(FogMode::kLinear);
  setup.fog_start = StateFloat(render_states_[Index(RenderState::kFogStart)]);
  setup.fog_end = StateFloat(render_states_[Index(RenderState::kFogEnd)]);

  const ViewportMap map = MakeViewportMap(viewport_);
  RasterState raster;
  if (banded_) {
    if (texture_ != nullptr && texture_->Stale()) {
      // The texture's sampled copy is about to be rebuilt: queued draws read the one they were
      // given, so they are drawn first.
      FlushBands();
    }
    PrepareRasterState(raster);
    banded_->Queue(raster, setup, map, vertices, indices);
    stats_.triangles_in += indices.size() / 3;
    return kDisplayOk;
  }

  VertexWork& work = *work_;
  work.clip.resize(vertices.size());
  work.screen.resize(vertices.size());
  work.outcodes.resize(vertices.size());
  TransformVertices(vertices, setup, map, work.clip.data(), work.outcodes.data(), work.screen.data());

  SurfaceLock colour_lock;
  if (const int32_t r = target_->Lock(colour_lock); r != kDisplayOk) return r;
  raster.target = colour_lock.bits;
  raster.target_pitch = colour_lock.pitch;
  SurfaceLock depth_lock;
  bool depth_locked = false;
  PrepareRasterState(raster);
  if (raster.z_test) {
    if (const int32_t r = depth_->Lock(depth_lock); r != kDisplayOk) {
      target_->Unlock();
      return r;
    }
    depth_locked = true;
    raster.depth = depth_lock.bits;
    raster.depth_pitch = depth_lock.pitch;
  }

  stats_.triangles_in += indices.size() / 3;
  uint64_t written = 0;
  stats_.triangles_drawn += WalkTriangles(
      indices, work.clip.data(), work.outcodes.data(), work.screen.data(), map,
      [&](const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c) {
        return RasterizeTriangle(raster, a, b, c, written);
      });
  stats_.pixels_written += written;

  if (depth_locked) depth_->Unlock();
  target_->Unlock();
  return kDisplayOk;
}

}  // namespace wz
