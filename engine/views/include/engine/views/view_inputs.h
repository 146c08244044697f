#pragma once

#include <array>
#include <cstdint>

#include "engine/geometry/course_collision.h"
#include "engine/geometry/surface_kind.h"
#include "engine/math/vector3.h"
#include "engine/scene/camera.h"
#include "engine/scene/hole_scene.h"
#include "engine/display/display_device.h"
#include "platform/base/install_paths.h"

namespace wz {

inline constexpr int32_t E_FAIL = static_cast<int32_t>(0x80004005u);
inline constexpr int32_t kViewPlayerSlots = 4;

// One player's ball as the views draw it.
struct ViewPlayer {
  Vector3 ball;
  SurfaceKind lie = SURFACE_NONE;
  int32_t colour = 0;  // PLAYERCOLOR, 0..3
  bool holed = false;
};

// The sky picture the game shows for the pin's sky index: Sky\Sky01.qli for index 0.
inline constexpr int32_t SkyNumberOfIndex(int32_t sky_index) { return sky_index + 1; }

// What the views read of the game's records, filled by the game before each call.
struct ViewInputs {
  Vector3 shot_ball;        // the current shot's ball
  Vector3 shot_aim;         // its aim point
  Vector3 shot_start;       // where the shot starts
  SurfaceKind lie = SURFACE_NONE;           // the shot's lie
  SurfaceKind lie_at_start = SURFACE_NONE;  // the lie when the shot started
  Vector3 pin;              // the pin of this hole
  int32_t sky_number = 0;   // Sky\Sky<nn>.qli
  Vector3 tee_point;        // the hole's tee point
  Vector3 green_point;      // the hole's green point
  int32_t player_count = 0;
  int32_t shooter = 0;
  bool team_play = false;
  std::array<ViewPlayer, kViewPlayerSlots> players{};
  bool grid_shown = false;  // the slope grid is drawn over the main view
};

// The overview map's markers in map pixels; the game keeps them with the match.
struct OverviewMarkers {
  int32_t pin_x = 0;
  int32_t pin_y = 0;
  int32_t tee_x = 0;
  int32_t tee_y = 0;
};

// Everything a view works on. The device renders into the display's back buffer.
struct ViewContext {
  Device3D& device;
  DisplayDevice& display;
  HoleScene& scene;
  const CourseCollision& collision;
  CameraState& camera;
  const InstallPaths& paths;
};

// Points the device at the display's back buffer and z-buffer; false when they do not exist.
bool BindDeviceToDisplay(Device3D& device, DisplayDevice& display);

DeviceViewport ToViewport(const LayoutRect& rect);

}  // namespace wz
