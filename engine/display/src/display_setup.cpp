#include "engine/display/display_setup.h"

#include <cstdio>

#include "engine/assets/asset_paths.h"
#include "platform/display/display_result.h"

namespace wz {

namespace {

// Creates a surface into `slot`; kDisplayErrInvalidParams when the size is refused.
int32_t MakeSurface(std::optional<Surface>& slot, int64_t width, int64_t height,
                    PixelFormat format) {
  if (width < 0 || height < 0 || width > Surface::kMaxSide || height > Surface::kMaxSide) {
    return kDisplayErrInvalidParams;
  }
  slot = Surface::Create(uint32_t(width), uint32_t(height), format);
  return slot ? kDisplayOk : kDisplayErrInvalidParams;
}

// "Image\Mouse00.qli" to "Image\Mouse02.qli", decoded. A missing picture leaves its record empty.
void LoadCursorImages(std::array<PaletteImage, kCursorPictureCount>& images,
                      const InstallPaths& paths) {
  for (int i = 0; i < kCursorPictureCount; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "Mouse%02d.qli", i);
    const std::optional<std::filesystem::path> path =
        paths.Resolve(MakeAssetPath(AssetFolder::kImage, name));
    if (path) LoadImageFile(images[size_t(i)], *path, 0);
  }
}

}  // namespace

EnumerationStep MatchZBufferFormat(PixelFormat offered, ZBufferFormatWanted& wanted) {
  if (DescribePixelFormat(offered).z_bits != wanted.z_bits) return EnumerationStep::kContinue;
  wanted.found = offered;
  return EnumerationStep::kStop;
}

std::optional<PixelFormat> ChooseZBufferFormat(std::span<const PixelFormat> offered,
                                               uint32_t back_buffer_bits) {
  for (const uint32_t bits : {back_buffer_bits, 16u}) {
    ZBufferFormatWanted wanted{bits, std::nullopt};
    for (const PixelFormat format : offered) {
      if (MatchZBufferFormat(format, wanted) == EnumerationStep::kStop) break;
    }
    if (wanted.found) return wanted.found;
  }
  return std::nullopt;
}

int32_t InitDisplay(DisplayDevice& display, DisplayServices services, const DisplayOptions& options) {
  display.window = &services.window;
  display.text = &services.text;
  display.options = options;
  // The primary is the window's client area; the presenter puts it on the screen (windowed, or
  // scaled over the desktop in full screen), so no display mode is set and no clipper is needed.
  if (const int32_t r = MakeSurface(display.primary, kDisplayWidth, kDisplayHeight,
                                    PixelFormat::kRgb565);
      r != kDisplayOk) {
    return r;
  }
  display.screen_rect = options.windowed ? services.window.ClientAreaOnScreen()
                                         : Rect{0, 0, kDisplayWidth, kDisplayHeight};
  display.viewport_rect = {0, 0, kDisplayWidth, kDisplayHeight};
  if (const int32_t r = MakeSurface(display.back_buffer, kDisplayWidth, kDisplayHeight,
                                    PixelFormat::kRgb565);
      r != kDisplayOk) {
    return r;
  }
  if (const int32_t r = MakeSurface(display.view_copy, display.screen_rect.Width(),
                                    display.screen_rect.Height(), PixelFormat::kRgb565);
      r != kDisplayOk) {
    return r;
  }
  if (services.window.DesktopBitsPerPixel() <= 8) return kDisplayErrInvalidMode;

  const std::optional<PixelFormat> z_format =
      ChooseZBufferFormat(kDeviceZBufferFormats, display.back_buffer->Info().bits_per_pixel);
  if (!z_format) return kDisplayErrInvalidMode;
  if (const int32_t r = MakeSurface(display.z_buffer, kDisplayWidth, kDisplayHeight, *z_format);
      r != kDisplayOk) {
    return r;
  }

  LoadCursorImages(display.cursor_images, services.paths);
  // A missing first picture gives an empty cursor surface: no cursor is drawn, the game runs.
  const ImageHeader& first = display.cursor_images[0].header;
  if (const int32_t r = MakeSurface(display.cursor_surface, first.width, first.height,
                                    PixelFormat::kRgb565);
      r != kDisplayOk) {
    return r;
  }
  if (const int32_t r = MakeSurface(display.overview_map, kOverviewMapRect.width,
                                    kOverviewMapRect.height, PixelFormat::kRgb565);
      r != kDisplayOk) {
    return r;
  }
  display.overview_map->SetSourceColorKey({0, 0});
  display.edit_box_overdrawn = 0;
  display.edit_box.changed = true;  // the new primary has no box on it yet
  services.window.SetSystemCursorVisible(false);
  return kDisplayOk;
}

int32_t ReleaseDisplay(DisplayDevice& display) {
  display.back_buffer.reset();
  display.view_copy.reset();
  display.overview_map.reset();
  display.z_buffer.reset();
  display.cursor_surface.reset();
  display.primary.reset();
  for (PaletteImage& image : display.cursor_images) ReleaseImage(image);
  if (display.window != nullptr) display.window->SetSystemCursorVisible(true);
  display.window = nullptr;
  return kDisplayOk;
}

int32_t RestoreLostSurfaces(DisplayDevice& display) {
  for (std::optional<Surface>* slot : {&display.primary, &display.back_buffer, &display.view_copy,
                                       &display.z_buffer, &display.cursor_surface}) {
    if (*slot && (*slot)->IsLost()) (*slot)->Restore();
  }
  return kDisplayOk;
}

void UpdateScreenRect(DisplayDevice& display, int32_t left, int32_t top) {
  const int64_t width = display.screen_rect.Width();
  const int64_t height = display.screen_rect.Height();
  display.screen_rect = {left, top, int32_t(left + width), int32_t(top + height)};
}

}  // namespace wz
