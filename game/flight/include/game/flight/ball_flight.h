#pragma once

#include <cstdint>

#include "game/flight/flight_course.h"
#include "game/flight/trajectory.h"
#include "game/records/shot_record.h"
#include "game/state/game.h"
#include "protocol/game_setup/game_level.h"

namespace wz::game {

// Everything a flight depends on besides the course. Every game of a room holds the same inputs
// for a shot, so every game computes the same path.
struct FlightInputs {
  ShotRecord shot;
  // The spare byte of the GM_SHOT that carried the shot (non-zero: the shooter cancelled the
  // roll-back).
  uint8_t shot_spare_byte = 0;
  Vector3 pin;
  int32_t game_level = LevelNumber(GameLevel::kHard);
  int32_t strokes = 0;  // the shooter's strokes on this hole before the shot
  int32_t par = 0;
};

// What the flight made of the shot.
struct FlightResult {
  uint8_t lie = 0;  // SurfaceKind where the ball stopped
  Vector3 ball;     // where the ball stopped
  uint8_t holed = 0;
  uint8_t gave_up = 0;  // the hole ends at the stroke cap
  // SurfaceKind of the flight's last ground contact; the next turn's lie draw reads it.
  uint8_t last_surface = 0;
};

struct ShotFlight {
  Trajectory path;
  FlightResult result;
  FlightState flight;  // the ball as the simulation left it
};

// Fills the flight from the shot record; `shot_spare_byte` is the spare byte of the GM_SHOT that
// carried it (non-zero: the shooter cancelled the roll-back).
void StartFlight(const ShotRecord& shot, uint8_t shot_spare_byte, FlightState& flight);

// Steps the ball through flight, bounces, tree hits, rolling, the cup and the hazards, one point
// per step, and reports where it stopped, whether it was holed and whether the stroke cap ended
// the hole.
ShotFlight SimulateFlight(const FlightInputs& inputs, FlightCourse& course);

// The flight inputs of a shot as this game holds them: its pin, level, par and the shooter's
// strokes.
FlightInputs FlightInputsOf(const Game& game, const ShotRecord& shot, uint8_t shot_spare_byte);

// Writes the flight's result into the shot: its lie, ball, holed and gave-up fields.
void ApplyFlightResult(const FlightResult& result, ShotRecord& shot);

}  // namespace wz::game
