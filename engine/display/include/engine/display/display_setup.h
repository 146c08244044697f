#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/display/display_device.h"

namespace wz {

// Creates every display object: primary, back buffer, view copy, z-buffer, the cursor pictures
// and surface, the overview-map surface; puts the cursor in the middle and hides the system
// cursor. Returns 0, or the code of the first failing step; what was made stays for
// ReleaseDisplay.
int32_t InitDisplay(DisplayDevice& display, DisplayServices services, const DisplayOptions& options);

// Releases every display object and the cursor pictures and shows the system cursor again.
int32_t ReleaseDisplay(DisplayDevice& display);

// Restores each surface that reports itself lost; contents are redrawn by the next frame.
int32_t RestoreLostSurfaces(DisplayDevice& display);

// The window moved: its client area now starts at (left, top) on the desktop.
void UpdateScreenRect(DisplayDevice& display, int32_t left, int32_t top);

// One step of the search for a depth-buffer format: the offered format is taken when its depth
// is the wanted one.
struct ZBufferFormatWanted {
  uint32_t z_bits = 0;
  std::optional<PixelFormat> found;
};
enum class EnumerationStep { kContinue, kStop };
EnumerationStep MatchZBufferFormat(PixelFormat offered, ZBufferFormatWanted& wanted);

// The depth format for a back buffer of the given depth: one of that many bits, else 16 bits.
std::optional<PixelFormat> ChooseZBufferFormat(std::span<const PixelFormat> offered,
                                               uint32_t back_buffer_bits);

// The depth formats the game's 3D device offers.
inline constexpr PixelFormat kDeviceZBufferFormats[] = {PixelFormat::kZ16, PixelFormat::kZ24,
                                                        PixelFormat::kZ32};

}  // namespace wz
