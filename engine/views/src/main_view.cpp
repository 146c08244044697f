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

// The hole's sky picture at the top-left of the back buffer; a missing picture leaves the clear
// colour. The picture is read and decoded once per hole and number and kept in the scene.
void DrawSky(ViewContext& context, int32_t sky_number) {
  HoleScene& scene = context.scene;
  if (scene.sky_number != sky_number) {
    ReleaseImage(scene.sky);
    scene.sky_number = sky_number;
    const std::string name = MakeAssetPath(AssetFolder::kSky, FormatText("Sky%02d", sky_number) + ".qli");
    const std::optional<std::filesystem::path> file = context.paths.Resolve(name);
    if (file && LoadImageFile(scene.sky, *file, /*keep_coded=*/0) != kImageOk) ReleaseImage(scene.sky);
  }
  if (!scene.sky.IsEmpty()) BlitImage(*context.display.back_buffer, scene.sky, 0, 0);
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
    context.display.view_copy->Blit(nullptr, *context.display.back_buffer, nullptr);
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
