#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <functional>

namespace wz::client::testing_client {

// The share of a rectangle's pixels that pass a test.
inline double Share(const QImage& image, const QRect& area,
                    const std::function<bool(QColor)>& test) {
  int hits = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) hits += test(image.pixelColor(x, y)) ? 1 : 0;
  }
  return static_cast<double>(hits) / (area.width() * area.height());
}

}  // namespace wz::client::testing_client
