#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "platform/display/device3d/device_types.h"
#include "platform/display/device3d/texture3d.h"
#include "platform/display/rect.h"
#include "platform/display/surface.h"

namespace wz {

class BandedRaster;
struct RasterState;
struct VertexWork;

// The most threads the rasterizer takes.
inline constexpr uint32_t kMaxRasterThreads = 64;

// Counters of the last scene, for benchmarks and tests.
struct DeviceStats {
  uint64_t triangles_in = 0;     // triangles handed to DrawIndexedTriangleList
  uint64_t triangles_drawn = 0;  // triangles that reached the rasterizer after clipping and culling
  uint64_t pixels_written = 0;   // fragments that passed every test
};

// The game's 3D device: a software rasterizer with fixed-function transform, lighting, fog,
// texturing, depth and alpha operations, rendering into a 16-bit surface with a depth surface
// (16, 24 or 32 bits). Every state has its documented default until it is set. Results: 0 or a
// negative display result.
class Device3D {
 public:
  static constexpr uint32_t kMaxLights = 8;

  Device3D();
  ~Device3D();
  Device3D(const Device3D&) = delete;
  Device3D& operator=(const Device3D&) = delete;

  static const DeviceCaps& Caps();
  // The texture formats offered, in the order they are offered.
  static std::span<const PixelFormat> TextureFormats();

  // The surfaces rendered into; not owned, they must outlive their use here (a null target
  // unbinds both). The target must be 5-6-5 or 5-5-5; the depth surface (none for no depth
  // buffer) a depth format of the target's size. The viewport becomes the whole target.
  int32_t SetRenderTarget(Surface* target, Surface* depth);
  Surface* RenderTarget() const { return target_; }
  Surface* DepthSurface() const { return depth_; }

  std::unique_ptr<Texture3D> CreateTexture(uint32_t width, uint32_t height, PixelFormat format) const;

  int32_t SetTransform(TransformKind kind, const DeviceMatrix& m);
  const DeviceMatrix& Transform(TransformKind kind) const;
  // The viewport must lie inside the render target with 0 <= min_z <= max_z <= 1.
  int32_t SetViewport(const DeviceViewport& viewport);
  const DeviceViewport& Viewport() const { return viewport_; }

  int32_t SetRenderState(RenderState state, uint32_t value);
  uint32_t GetRenderState(RenderState state) const;
  int32_t SetTextureStageState(TextureStageState state, uint32_t value);
  uint32_t GetTextureStageState(TextureStageState state) const;
  // The texture of stage 0; none reads as opaque white. Not owned.
  void SetTexture(Texture3D* texture) { texture_ = texture; }
  Texture3D* Texture() const { return texture_; }

  void SetMaterial(const DeviceMaterial& material) { material_ = material; }
  const DeviceMaterial& Material() const { return material_; }
  int32_t SetLight(uint32_t index, const DeviceLight& light);
  int32_t LightEnable(uint32_t index, bool enable);

  // Clears the rectangles (the whole viewport when empty), each limited to the viewport: the
  // target to a 0xRRGGBB colour, the depth buffer to a depth of 0..1.
  int32_t Clear(std::span<const Rect> rects, uint32_t flags, uint32_t colour, float depth);

  int32_t BeginScene();
  int32_t EndScene();
  bool InScene() const { return in_scene_; }

  // Draws an indexed triangle list (three indices per triangle) inside a scene. Indices past the
  // vertices fail the whole call before anything is drawn; triangles with a non-finite vertex are
  // dropped.
  int32_t DrawIndexedTriangleList(std::span<const DeviceVertex> vertices,
                                  std::span<const uint16_t> indices);

  // Whether the SSE2 shading path is taken for the states that fit it (the default); off,
  // everything takes the scalar path. Both give the same pixels and depths.
  void SetVectorShading(bool on) { vector_shading_ = on; }
  bool VectorShading() const { return vector_shading_; }
  // Whether that path shades eight pixels at a time where the processor has AVX2 (the default),
  // or four at a time. Both give the same pixels and depths.
  void SetWideShading(bool on) { wide_shading_ = on; }
  bool WideShading() const { return wide_shading_; }

  // How many threads rasterize (the calling one included); 1, the default, draws every triangle
  // at once on the calling thread. With more, a scene's triangles are queued and rasterized in
  // horizontal bands of the target, one thread per band at a time, at EndScene (and before a
  // Clear or a change of render target); pictures, depths and counts are the same as with one.
  // Until then the target and depth surfaces do not yet hold the scene, and the textures drawn
  // with must stay alive. Not inside a scene; 1..kMaxRasterThreads.
  int32_t SetRasterThreads(uint32_t threads);
  uint32_t RasterThreads() const;

  // Runs work(top, bottom) over blocks of the rows top..bottom-1 of whatever the caller fills or
  // copies, each block apart from the others: on the raster threads when there are several, else
  // on the calling thread. Anything queued is drawn first, so the work sees the target as it is
  // (which needs the target unlocked while draws are queued).
  void ForRowBlocks(int32_t top, int32_t bottom, const std::function<void(int32_t, int32_t)>& work);

  // Counters of the current or last scene; with several threads, triangles_drawn and
  // pixels_written are complete after EndScene.
  const DeviceStats& Stats() const { return stats_; }
  void ResetStats() { stats_ = {}; }

 private:
  void PrepareRasterState(RasterState& raster);
  // Rasterizes what the bands hold; 0 or the failure to lock a surface.
  int32_t FlushBands();

  Surface* target_ = nullptr;
  Surface* depth_ = nullptr;
  std::array<DeviceMatrix, 3> transforms_;
  DeviceViewport viewport_;
  std::array<uint32_t, static_cast<size_t>(RenderState::kCount)> render_states_{};
  std::array<uint32_t, static_cast<size_t>(TextureStageState::kCount)> stage_states_{};
  Texture3D* texture_ = nullptr;
  DeviceMaterial material_;
  std::array<DeviceLight, kMaxLights> lights_{};
  std::array<bool, kMaxLights> light_enabled_{};
  bool in_scene_ = false;
  bool vector_shading_ = true;
  bool wide_shading_ = true;
  DeviceStats stats_;
  std::unique_ptr<VertexWork> work_;
  std::unique_ptr<BandedRaster> banded_;  // none with one thread
};

}  // namespace wz
