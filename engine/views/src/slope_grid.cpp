#include <cmath>
#include <numbers>

#include "engine/draw/line.h"
#include "engine/geometry/terrain_queries.h"
#include "engine/scene/device_view.h"
#include "engine/views/views.h"
#include "platform/base/saturate.h"

namespace wz {

namespace {

constexpr int kGridSide = 17;

}  // namespace

std::array<uint32_t, 11> SlopeGridColours() {
  std::array<uint32_t, 11> colours{};
  float f = 0.7f;
  for (uint32_t& colour : colours) {
    f = RoundToFloat(double{f} + double{0.05f});
    const uint32_t r = static_cast<uint32_t>(0x97 * double{f});
    const uint32_t g = static_cast<uint32_t>(0xAB * double{f});
    const uint32_t b = static_cast<uint32_t>(0x86 * double{f});
    colour = (r << 16) | (g << 8) | b;
  }
  return colours;
}

int32_t SlopeLevel(float y, float start_y) {
  const int32_t level = SaturatingToInt32((double{y} - start_y) * 20.0) + 5;
  return std::clamp(level, 0, 10);
}

void DrawSlopeGrid(ViewContext& context, const ViewInputs& inputs) {
  if (!inputs.grid_shown || !context.scene.course_model || !context.display.back_buffer) return;
  const std::array<uint32_t, 11> colours = SlopeGridColours();
  const Vector3 origin = inputs.shot_start;
  const CameraState& camera = context.camera;
  const double a = std::atan2(double{camera.aim.z} - camera.ball.z, double{camera.aim.x} - camera.ball.x);
  const double b = a + std::numbers::pi / 2.0;

  struct GridPoint {
    int32_t x = 0;
    int32_t y = 0;
    uint32_t colour = 0;
  };
  std::array<std::array<GridPoint, kGridSide>, kGridSide> grid;
  DeviceView view_state(context.device);
  for (int r = 0; r < kGridSide; ++r) {
    for (int c = 0; c < kGridSide; ++c) {
      // A point with no course below keeps the ball's height, so it shows as level ground.
      Vector3 p(RoundToFloat(double{origin.x} + r * std::cos(a) + (8 - c) * std::cos(b)), origin.y,
                RoundToFloat(double{origin.z} + r * std::sin(a) + (8 - c) * std::sin(b)));
      DropToTerrain(context.collision, *context.scene.course_model, p);
      ScreenPoint screen;
      float w = 0.0f;
      WorldToScreen(view_state, p, screen, w);
      grid[r][c] = {screen.x, screen.y, colours[static_cast<size_t>(SlopeLevel(p.y, origin.y))]};
    }
  }
  Surface& target = *context.display.back_buffer;
  for (int r = 0; r < kGridSide; ++r) {
    for (int c = 1; c < kGridSide; ++c) {
      DrawLine(target, grid[r][c - 1].x, grid[r][c - 1].y, grid[r][c].x, grid[r][c].y, grid[r][c].colour);
    }
  }
  for (int c = 0; c < kGridSide; ++c) {
    for (int r = 1; r < kGridSide; ++r) {
      DrawLine(target, grid[r - 1][c].x, grid[r - 1][c].y, grid[r][c].x, grid[r][c].y, grid[r][c].colour);
    }
  }
}

}  // namespace wz
