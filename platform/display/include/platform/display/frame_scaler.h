#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/display/rect.h"

namespace wz {

// How a window's own pixels are packed: 2, 3 or 4 bytes a pixel, little-endian, and the bits of
// red, green, blue and (when there is one) alpha.
struct PackedPixelLayout {
  uint32_t bytes_per_pixel = 4;
  uint32_t red_mask = 0x00FF0000;
  uint32_t green_mask = 0x0000FF00;
  uint32_t blue_mask = 0x000000FF;
  uint32_t alpha_mask = 0;
};

// Pixels that a frame is drawn into: `width` x `height`, rows `pitch` bytes apart.
struct PixelTarget {
  uint8_t* pixels = nullptr;
  int32_t pitch = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// Draws the 800 x 600 frame (rows of 565 pixels) into a window's pixels of another layout and
// size, on the CPU: fitted as FitFrame says, each window pixel taking the frame pixel under its
// centre, the rest black: the picture a renderer's nearest-pixel scaling shows. A channel widens
// to 8 bits as a graphics card widens it: value x 255 / its maximum, to the nearest.
class FrameScaler {
 public:
  // Nothing for a layout it cannot write (another pixel size, a colour without bits).
  static std::optional<FrameScaler> ForLayout(const PackedPixelLayout& layout);

  // The frame's place in a target of that size.
  static Rect FrameRect(int32_t width, int32_t height);

  // Draws the frame into its place; `frame_rows` holds 600 rows of 800 pixels, `frame_pitch`
  // bytes apart. With `borders` the target's rest is painted black too.
  void Draw(const uint8_t* frame_rows, int32_t frame_pitch, const PixelTarget& target,
            bool borders);

 private:
  explicit FrameScaler(const PackedPixelLayout& layout);
  void Write(uint8_t* at, uint32_t value) const;
  void FillBlack(uint8_t* row, int32_t from, int32_t to) const;
  // Which frame column and row each target column and row of the frame's place shows.
  void MapTo(const Rect& place);

  uint32_t bytes_per_pixel_;
  std::vector<uint32_t> colours_;  // 65536 target values, by 565 value
  uint32_t black_;
  Rect mapped_place_{};
  std::vector<int32_t> columns_;
  std::vector<int32_t> rows_;
};

}  // namespace wz
