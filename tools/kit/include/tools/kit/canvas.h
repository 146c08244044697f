#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wz::tools {

// A colour with straight alpha, 0..255 per channel.
struct Rgba {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 255;

  friend bool operator==(const Rgba&, const Rgba&) = default;
};

inline constexpr Rgba kClear = {0, 0, 0, 0};

Rgba Mix(Rgba from, Rgba to, double t);
Rgba Shade(Rgba colour, double factor);  // factor 1 keeps it, below darkens, above brightens
Rgba FromHex(uint32_t rgb);              // 0xRRGGBB, opaque

// The picture the generators paint on before it becomes a palette image. Painting is
// anti-aliased where edges show (circles, lines, polygons) and composites over what is there;
// a pixel with alpha below half becomes the picture's transparent key when quantized.
class Canvas {
 public:
  Canvas(int32_t width, int32_t height, Rgba fill = kClear);

  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  Rgba At(int32_t x, int32_t y) const { return pixels_[Index(x, y)]; }
  void Set(int32_t x, int32_t y, Rgba colour);
  // Composites `colour` over the pixel with the given extra coverage 0..1.
  void Blend(int32_t x, int32_t y, Rgba colour, double coverage = 1.0);

  void FillRect(int32_t x, int32_t y, int32_t w, int32_t h, Rgba colour);
  void VerticalGradient(int32_t x, int32_t y, int32_t w, int32_t h, Rgba top, Rgba bottom);
  void FrameRect(int32_t x, int32_t y, int32_t w, int32_t h, Rgba colour);
  void FillRoundRect(double x, double y, double w, double h, double radius, Rgba colour);
  void FillCircle(double cx, double cy, double radius, Rgba colour);
  void FillEllipse(double cx, double cy, double rx, double ry, Rgba colour);
  void Ring(double cx, double cy, double radius, double thickness, Rgba colour);
  // A line with round ends, `width` pixels thick.
  void Line(double x0, double y0, double x1, double y1, double width, Rgba colour);
  // A line whose width runs from w0 at the start to w1 at the end (limbs, club shafts).
  void TaperedLine(double x0, double y0, double x1, double y1, double w0, double w1, Rgba colour);
  void FillPolygon(const std::vector<double>& xy, Rgba colour);
  // Copies `other` onto this canvas at (x, y), compositing.
  void Draw(const Canvas& other, int32_t x, int32_t y);

  const std::vector<Rgba>& pixels() const { return pixels_; }

 private:
  size_t Index(int32_t x, int32_t y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
  }
  bool Inside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // Calls paint(x, y, coverage) for every pixel of the box where the signed distance function
  // (negative inside) gives coverage.
  template <typename Distance>
  void Shape(double x0, double y0, double x1, double y1, Rgba colour, Distance&& distance);

  int32_t width_;
  int32_t height_;
  std::vector<Rgba> pixels_;
};

}  // namespace wz::tools
