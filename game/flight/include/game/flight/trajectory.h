#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/math/vector3.h"

namespace wz::game {

// One step of a ball path, as the playback, the HUD and the ball camera read it.
struct TrajectoryPoint {
  Vector3 position;
  int32_t screen_x = 0;
  int32_t screen_y = 0;
  uint8_t visible = 0;        // not hidden by the scene
  uint8_t bounce = 0;         // a landing with a vertical speed above 4
  uint8_t impact = 0;         // a tree hit with a speed component above 3
  uint8_t impact_letter = 0;  // the kind letter of the tree hit, 0 none
  int8_t surface = -1;        // SurfaceKind of this step
  float depth = 1.0f;         // depth of the position; 1.0 when not visible, never 0

  friend bool operator==(const TrajectoryPoint&, const TrajectoryPoint&) = default;
};

inline constexpr int32_t kTrajectoryPoints = 300;
// The last step the simulation runs; the point after it holds the ball's final rest.
inline constexpr int32_t kLastSimulatedStep = kTrajectoryPoints - 2;

// The whole path of a shot, computed before anything moves on the screen.
struct Trajectory {
  std::array<TrajectoryPoint, kTrajectoryPoints> points = {};
  int32_t last_index = 0;  // at most 299
};

// The point where the path ends, the ball's rest.
inline const TrajectoryPoint& LastPoint(const Trajectory& path) {
  return path.points[static_cast<size_t>(std::clamp(path.last_index, 0, kTrajectoryPoints - 1))];
}

// The ball while its path is computed.
struct FlightState {
  float drag = 0.0f;  // horizontal air drag per second
  Vector3 position;
  Vector3 previous_position;
  float time_step = 0.0f;  // seconds per step
  Vector3 direction;       // unit vector from the ball toward the aim point, horizontal
  Vector3 velocity;        // yards per second
  Vector3 wind_step;       // added to the velocity every flight step until the first landing
  float horizontal_speed = 0.0f;
  float launch_angle = 0.0f;  // radians
  float gravity = 0.0f;
  float direction_offset = 0.0f;  // radians
  float curve_step = 0.0f;        // turn of the velocity per flight step, radians
  float lift = 0.0f;              // height kept above the surface when the ball is put on it
  uint8_t rolling = 0;
  uint8_t stopped = 0;
  uint8_t holed = 0;
  // SurfaceKind of the last terrain trace or query of the shot; the next turn's lie draw reads it.
  uint8_t surface = 0;

  // Backspin: the velocity kept for the roll-back when the ball lands to roll.
  Vector3 spin;
  uint8_t rolled_back = 0;  // the ball stopped once and was sent back
  uint8_t roll_back_cancelled = 0;
  // At game level 0 the shooter's game found its second click too far off: no roll-back.
  uint8_t shooter_cancels_roll_back = 0;

  // The cup: after the first lip-out it no longer catches the ball.
  uint8_t lipped_out = 0;
  int32_t lip_turns_left = 0;
  float lip_turn = 0.0f;
};

}  // namespace wz::game
