#include "view_volume.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "pipeline_types.h"

namespace wz {

namespace {

// A side of the view volume as weights on the clip coordinates (x, y, z, w): a vertex is out
// where the weighted sum is negative, as the out-code tests decide it.
constexpr std::array<std::array<double, 4>, 6> kSides = {{
    {1.0, 0.0, 0.0, kGuardBand},   // x < -guard
    {-1.0, 0.0, 0.0, kGuardBand},  // x > guard
    {0.0, 1.0, 0.0, kGuardBand},   // y < -guard
    {0.0, -1.0, 0.0, kGuardBand},  // y > guard
    {0.0, 0.0, 1.0, 0.0},          // z < 0
    {0.0, 0.0, -1.0, 1.0},         // z > w
}};

// Far above the rounding of a four-term float sum, relative to the sum of its terms' sizes.
constexpr double kRoundingRoom = 1e-5;

}  // namespace

bool OutsideViewVolume(std::span<const DeviceVertex> vertices, const DeviceMatrix& world_view_projection) {
  if (vertices.empty()) return false;
  // A not-a-number position either drops out of the box, its vertex being rejected as not
  // finite anyway, or spoils the box, and then nothing is skipped.
  std::array<float, 3> low{vertices[0].position.x, vertices[0].position.y, vertices[0].position.z};
  std::array<float, 3> high = low;
  for (const DeviceVertex& v : vertices) {
    const float p[3] = {v.position.x, v.position.y, v.position.z};
    for (int j = 0; j < 3; ++j) {
      low[j] = std::min(low[j], p[j]);
      high[j] = std::max(high[j], p[j]);
    }
  }
  for (int j = 0; j < 3; ++j) {
    if (!std::isfinite(low[j]) || !std::isfinite(high[j])) return false;
  }
  const auto& m = world_view_projection.m;
  // The largest size any clip coordinate's terms reach over the box.
  std::array<double, 4> size{};
  for (int c = 0; c < 4; ++c) {
    size[c] = std::fabs(double{m[3][c]});
    for (int j = 0; j < 3; ++j) {
      size[c] += std::fabs(double{m[j][c]}) * std::max(std::fabs(double{low[j]}), std::fabs(double{high[j]}));
    }
  }
  for (const auto& side : kSides) {
    double highest = 0.0;
    double room = 0.0;
    for (int c = 0; c < 4; ++c) {
      highest += side[c] * double{m[3][c]};
      room += std::fabs(side[c]) * size[c];
    }
    for (int j = 0; j < 3; ++j) {
      double a = 0.0;
      for (int c = 0; c < 4; ++c) a += side[c] * double{m[j][c]};
      highest += std::max(a * double{low[j]}, a * double{high[j]});
    }
    if (highest < -kRoundingRoom * room) return true;
  }
  return false;
}

}  // namespace wz
