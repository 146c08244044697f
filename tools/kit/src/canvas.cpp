#include "tools/kit/canvas.h"

#include <algorithm>
#include <cmath>

namespace wz::tools {

namespace {

uint8_t Channel(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

double SegmentDistance(double px, double py, double x0, double y0, double x1, double y1,
                       double& t) {
  const double dx = x1 - x0;
  const double dy = y1 - y0;
  const double length2 = dx * dx + dy * dy;
  t = length2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / length2, 0.0, 1.0) : 0.0;
  const double ex = px - (x0 + t * dx);
  const double ey = py - (y0 + t * dy);
  return std::sqrt(ex * ex + ey * ey);
}

}  // namespace

Rgba Mix(Rgba from, Rgba to, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return {Channel(from.r + (to.r - from.r) * t), Channel(from.g + (to.g - from.g) * t),
          Channel(from.b + (to.b - from.b) * t), Channel(from.a + (to.a - from.a) * t)};
}

Rgba Shade(Rgba c, double f) {
  if (f <= 1.0) return {Channel(c.r * f), Channel(c.g * f), Channel(c.b * f), c.a};
  return Mix(c, {255, 255, 255, c.a}, f - 1.0);
}

Rgba FromHex(uint32_t rgb) {
  return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
          static_cast<uint8_t>(rgb), 255};
}

Canvas::Canvas(int32_t width, int32_t height, Rgba fill)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill) {}

void Canvas::Set(int32_t x, int32_t y, Rgba colour) {
  if (Inside(x, y)) pixels_[Index(x, y)] = colour;
}

void Canvas::Blend(int32_t x, int32_t y, Rgba c, double coverage) {
  if (!Inside(x, y)) return;
  const double a = std::clamp(coverage, 0.0, 1.0) * c.a / 255.0;
  if (a <= 0.0) return;
  Rgba& d = pixels_[Index(x, y)];
  const double da = d.a / 255.0;
  const double out_a = a + da * (1.0 - a);
  if (out_a <= 0.0) return;
  const auto channel = [&](uint8_t s, uint8_t t) {
    return Channel((s * a + t * da * (1.0 - a)) / out_a);
  };
  d = {channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), Channel(out_a * 255.0)};
}

void Canvas::FillRect(int32_t x, int32_t y, int32_t w, int32_t h, Rgba colour) {
  for (int32_t j = std::max(y, 0); j < std::min(y + h, height_); ++j) {
    for (int32_t i = std::max(x, 0); i < std::min(x + w, width_); ++i) Blend(i, j, colour);
  }
}

void Canvas::VerticalGradient(int32_t x, int32_t y, int32_t w, int32_t h, Rgba top, Rgba bottom) {
  for (int32_t j = 0; j < h; ++j) {
    FillRect(x, y + j, w, 1, Mix(top, bottom, h > 1 ? double(j) / (h - 1) : 0.0));
  }
}

void Canvas::FrameRect(int32_t x, int32_t y, int32_t w, int32_t h, Rgba colour) {
  FillRect(x, y, w, 1, colour);
  FillRect(x, y + h - 1, w, 1, colour);
  FillRect(x, y + 1, 1, h - 2, colour);
  FillRect(x + w - 1, y + 1, 1, h - 2, colour);
}

template <typename Distance>
void Canvas::Shape(double x0, double y0, double x1, double y1, Rgba colour, Distance&& distance) {
  const int32_t ix0 = std::max(0, static_cast<int32_t>(std::floor(x0)) - 1);
  const int32_t iy0 = std::max(0, static_cast<int32_t>(std::floor(y0)) - 1);
  const int32_t ix1 = std::min(width_ - 1, static_cast<int32_t>(std::ceil(x1)) + 1);
  const int32_t iy1 = std::min(height_ - 1, static_cast<int32_t>(std::ceil(y1)) + 1);
  for (int32_t y = iy0; y <= iy1; ++y) {
    for (int32_t x = ix0; x <= ix1; ++x) {
      const double d = distance(x + 0.5, y + 0.5);
      if (d < 0.5) Blend(x, y, colour, std::min(1.0, 0.5 - d));
    }
  }
}

void Canvas::FillRoundRect(double x, double y, double w, double h, double radius, Rgba colour) {
  const double cx = x + w / 2;
  const double cy = y + h / 2;
  const double hx = w / 2 - radius;
  const double hy = h / 2 - radius;
  Shape(x, y, x + w, y + h, colour, [&](double px, double py) {
    const double qx = std::max(std::abs(px - cx) - hx, 0.0);
    const double qy = std::max(std::abs(py - cy) - hy, 0.0);
    return std::sqrt(qx * qx + qy * qy) - radius;
  });
}

void Canvas::FillCircle(double cx, double cy, double radius, Rgba colour) {
  FillEllipse(cx, cy, radius, radius, colour);
}

void Canvas::FillEllipse(double cx, double cy, double rx, double ry, Rgba colour) {
  if (rx <= 0 || ry <= 0) return;
  const double r = std::min(rx, ry);
  Shape(cx - rx, cy - ry, cx + rx, cy + ry, colour, [&](double px, double py) {
    const double nx = (px - cx) / rx;
    const double ny = (py - cy) / ry;
    return (std::sqrt(nx * nx + ny * ny) - 1.0) * r;
  });
}

void Canvas::Ring(double cx, double cy, double radius, double thickness, Rgba colour) {
  const double outer = radius + thickness / 2;
  Shape(cx - outer, cy - outer, cx + outer, cy + outer, colour, [&](double px, double py) {
    const double d = std::hypot(px - cx, py - cy);
    return std::abs(d - radius) - thickness / 2;
  });
}

void Canvas::Line(double x0, double y0, double x1, double y1, double width, Rgba colour) {
  TaperedLine(x0, y0, x1, y1, width, width, colour);
}

void Canvas::TaperedLine(double x0, double y0, double x1, double y1, double w0, double w1,
                         Rgba colour) {
  const double pad = std::max(w0, w1) / 2 + 1;
  Shape(std::min(x0, x1) - pad, std::min(y0, y1) - pad, std::max(x0, x1) + pad,
        std::max(y0, y1) + pad, colour, [&](double px, double py) {
          double t = 0;
          const double d = SegmentDistance(px, py, x0, y0, x1, y1, t);
          return d - (w0 + (w1 - w0) * t) / 2;
        });
}

void Canvas::FillPolygon(const std::vector<double>& xy, Rgba colour) {
  const size_t n = xy.size() / 2;
  if (n < 3) return;
  double x0 = xy[0], x1 = xy[0], y0 = xy[1], y1 = xy[1];
  for (size_t i = 0; i < n; ++i) {
    x0 = std::min(x0, xy[2 * i]);
    x1 = std::max(x1, xy[2 * i]);
    y0 = std::min(y0, xy[2 * i + 1]);
    y1 = std::max(y1, xy[2 * i + 1]);
  }
  Shape(x0, y0, x1, y1, colour, [&](double px, double py) {
    bool inside = false;
    double nearest = 1e30;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      const double ax = xy[2 * j], ay = xy[2 * j + 1], bx = xy[2 * i], by = xy[2 * i + 1];
      if ((by > py) != (ay > py) && px < (ax - bx) * (py - by) / (ay - by) + bx) inside = !inside;
      double t = 0;
      nearest = std::min(nearest, SegmentDistance(px, py, ax, ay, bx, by, t));
    }
    return inside ? -nearest : nearest;
  });
}

void Canvas::Draw(const Canvas& other, int32_t x, int32_t y) {
  for (int32_t j = 0; j < other.height(); ++j) {
    for (int32_t i = 0; i < other.width(); ++i) Blend(x + i, y + j, other.At(i, j));
  }
}

}  // namespace wz::tools
