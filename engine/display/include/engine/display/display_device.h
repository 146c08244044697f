#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/display/cursor.h"
#include "engine/files/palette_image.h"
#include "platform/base/clock.h"
#include "platform/base/install_paths.h"
#include "platform/display/game_window.h"
#include "platform/display/rect.h"
#include "platform/display/surface.h"
#include "platform/text/text_renderer.h"

namespace wz {

// The back buffer's size and depth; the window's client area has the same size.
inline constexpr int32_t kDisplayWidth = 800;
inline constexpr int32_t kDisplayHeight = 600;
inline constexpr int32_t kDisplayBitsPerPixel = 16;

// Screen layout of the insets drawn by the views and the HUD.
struct LayoutRect {
  int32_t width;
  int32_t height;
  int32_t left;
  int32_t top;
};
inline constexpr LayoutRect kBallCamViewRect{236, 176, 550, 410};
inline constexpr LayoutRect kOverviewMapRect{160, 300, 630, 10};

// The Japanese chat input box, in back-buffer pixels.
inline constexpr Rect kChatEditBoxRect{11, 570, 11 + 403, 570 + 20};

// The Japanese chat input line. On the original platform it was a native control shown on top
// of the game; here the present paints it into its rectangle of the screen.
struct ChatEditBox {
  std::string text;  // bytes in the system code page
  size_t caret = 0;  // byte offset of the caret
  bool changed = true;
};

struct DisplayOptions {
  bool windowed = false;
  bool japanese = false;  // the chat input box is shown and the present leaves room for it
};

// What the display works with but does not own.
struct DisplayServices {
  GameWindow& window;
  const InstallPaths& paths;
  Clock& clock;
  TextRenderer& text;
};

// Every display object of the game. Surfaces are present between InitDisplay and ReleaseDisplay.
// The 3D device renders into `back_buffer` with `z_buffer` as its depth buffer.
struct DisplayDevice {
  GameWindow* window = nullptr;      // shows `primary`; not owned
  TextRenderer* text = nullptr;      // paints the chat input box; not owned
  std::optional<Surface> primary;    // the window's client area, 565
  std::optional<Surface> back_buffer;
  std::optional<Surface> view_copy;  // the last rendered main view
  std::optional<Surface> z_buffer;
  std::optional<Surface> cursor_surface;
  std::optional<Surface> overview_map;  // black is transparent when blitted with its key
  Rect screen_rect;    // where the client area lies on the desktop
  Rect viewport_rect;  // the part of the back buffer that is shown
  int32_t width = kDisplayWidth;
  int32_t height = kDisplayHeight;
  int32_t bits_per_pixel = kDisplayBitsPerPixel;
  uint8_t hardware_device = 1;  // from the ACC3DOPT option; the software device serves both
  DisplayOptions options;
  std::array<PaletteImage, kCursorPictureCount> cursor_images;  // decoded
  uint8_t edit_box_overdrawn = 0;  // the loading picture covered the chat input box
  ChatEditBox edit_box;
};

}  // namespace wz
