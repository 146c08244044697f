#include <algorithm>
#include <cstring>

#include "engine/assets/asset_paths.h"
#include "engine/assets/text_utils.h"
#include "engine/draw/image_blit.h"
#include "engine/files/palette_image.h"
#include "engine/scene/scene_render.h"
#include "engine/views/views.h"
#include "course_drawing.h"

namespace wz {

namespace {

constexpr uint32_t kViewClearColour = 0xD0E0FF;

// Reads sky picture `number` and prepares it for drawing on surfaces like `target`: its pixels as
// the picture blit writes them, and the runs of each row that are not the key colour.
SkyPicture PrepareSky(ViewContext& context, int32_t number, const Surface& target) {
  SkyPicture sky;
  sky.number = number;
  const std::string name = MakeAssetPath(AssetFolder::kSky, FormatText("Sky%02d", number) + ".qli");
  const std::optional<std::filesystem::path> file = context.paths.Resolve(name);
  PaletteImage picture;
  if (!file || LoadImageFile(picture, *file, /*keep_coded=*/0) != kImageOk) return sky;
  const uint32_t width = picture.header.width, height = picture.header.height;
  sky.pixels = Surface::Create(width, height, target.Format());
  if (!sky.pixels || BlitImage(*sky.pixels, picture, 0, 0) != kBlitDrawn) {
    sky.pixels.reset();
    return sky;
  }
  for (uint32_t row = 0; row < height; ++row) {
    const uint8_t* indices = picture.pixels.data() + size_t{row} * width;
    for (uint32_t x = 0; x < width;) {
      if (indices[x] == picture.header.key_index) {
        ++x;
        continue;
      }
      const uint32_t first = x;
      while (x < width && indices[x] != picture.header.key_index) ++x;
      sky.runs.push_back({row, first, x - first});
    }
  }
  return sky;
}

// The hole's sky picture at the top-left of the back buffer, key-coloured pixels left as they
// are; a missing picture leaves the clear colour. Read once per hole and number.
void DrawSky(ViewContext& context, int32_t sky_number) {
  Surface& target = *context.display.back_buffer;
  SkyPicture& sky = context.scene.sky;
  if (sky.number != sky_number || (sky.pixels && sky.pixels->Format() != target.Format())) {
    sky = PrepareSky(context, sky_number, target);
  }
  if (!sky.pixels) return;
  SurfaceLock lock;
  if (target.Lock(lock) != 0) return;
  const uint32_t bytes = target.Info().bytes_per_pixel;
  const int32_t rows = static_cast<int32_t>(std::min(lock.height, sky.pixels->Height()));
  // The runs come row after row, so each block of rows copies one stretch of them.
  context.device.ForRowBlocks(0, rows, [&](int32_t top, int32_t bottom) {
    const auto below = [](const SkyPicture::Run& run, uint32_t row) { return run.row < row; };
    auto run = std::lower_bound(sky.runs.begin(), sky.runs.end(), static_cast<uint32_t>(top), below);
    for (; run != sky.runs.end() && run->row < static_cast<uint32_t>(bottom); ++run) {
      if (run->first >= lock.width) continue;
      const uint32_t count = std::min(run->count, lock.width - run->first);
      std::memcpy(lock.bits + size_t{run->row} * lock.pitch + size_t{run->first} * bytes,
                  sky.pixels->Row(run->row) + size_t{run->first} * bytes, size_t{count} * bytes);
    }
  });
  target.Unlock();
}

// The finished view into the copy the screens restore it from, in blocks of rows on the raster
// threads: each block is the whole picture's blit cut to its rows.
void CopyView(Device3D& device, Surface& copy, const Surface& view) {
  const int32_t width = static_cast<int32_t>(view.Width());
  device.ForRowBlocks(0, static_cast<int32_t>(view.Height()), [&](int32_t top, int32_t bottom) {
    const Rect rows{0, top, width, bottom};
    copy.Blit(&rows, view, &rows);
  });
}

}  // namespace

bool BindDeviceToDisplay(Device3D& device, DisplayDevice& display) {
  if (!display.back_buffer || !display.z_buffer) return false;
  return device.SetRenderTarget(&*display.back_buffer, &*display.z_buffer) == 0;
}

DeviceViewport ToViewport(const LayoutRect& rect) {
  return {static_cast<uint32_t>(rect.left), static_cast<uint32_t>(rect.top),
          static_cast<uint32_t>(rect.width), static_cast<uint32_t>(rect.height), 0.0f, 1.0f};
}

int32_t DrawMainView(ViewContext& context, const ViewInputs& inputs) {
  Device3D& device = context.device;
  if (!context.display.back_buffer || device.RenderTarget() != &*context.display.back_buffer) {
    return E_FAIL;
  }
  SetViewFog(device);
  device.Clear({}, kClearTarget | kClearZBuffer, kViewClearColour, 1.0f);
  DrawSky(context, inputs.sky_number);
  if (device.BeginScene() != 0) return E_FAIL;

  DrawCourseGroups(context, CoursePass::kMain);
  SetAlphaMode(device, false);
  device.SetTexture(nullptr);
  DrawOtherBalls(context, inputs, 0.02f, /*use_small_near_start=*/true);
  DrawFlagUnlit(context, inputs.lie_at_start);
  device.EndScene();

  DrawSlopeGrid(context, inputs);
  if (context.display.view_copy) {
    CopyView(device, *context.display.view_copy, *context.display.back_buffer);
  }
  return 0;
}

int32_t DrawBallCamView(ViewContext& context, const ViewInputs& inputs, const Vector3& p) {
  Device3D& device = context.device;
  if (!context.display.back_buffer || device.RenderTarget() != &*context.display.back_buffer) {
    return E_FAIL;
  }
  SetViewFog(device);
  const LayoutRect& inset = kBallCamViewRect;
  const Rect area{inset.left, inset.top, inset.left + inset.width, inset.top + inset.height};
  device.Clear(std::span<const Rect>(&area, 1), kClearTarget | kClearZBuffer, kViewClearColour, 1.0f);
  if (device.BeginScene() != 0) return E_FAIL;

  DrawCourseGroups(context, CoursePass::kBallCam);
  DrawFlagUnlit(context, inputs.lie_at_start);
  SetAlphaMode(device, false);
  SetTextureFiltering(device, true);
  device.SetTexture(nullptr);
  if (context.scene.ball_model) DrawBallAt(context, *context.scene.ball_model, p);
  DrawOtherBalls(context, inputs, 0.05f, /*use_small_near_start=*/false);
  device.EndScene();
  return 0;
}

}  // namespace wz
