#pragma once

#include <cstdint>

#include "game/flight/flight_course.h"
#include "game/flight/trajectory.h"
#include "game/records/shot_record.h"
#include "game/state/game.h"

namespace wz {

// Fills the flight from the shot record; `shot_spare_byte` is the spare byte of the GM_SHOT that
// carried it (non-zero: the shooter cancelled the roll-back).
void StartFlight(const ShotRecord& shot, uint8_t shot_spare_byte, FlightState& flight);

// Steps the ball through flight, bounces, tree hits, rolling, the cup and the hazards, one point
// per step, and writes the shot's lie, ball, holed and stroke-cap fields. The path depends only on
// the shot, the pin, the course, the game level and the shooter's strokes, so every game of a room
// computes the same one. Also records where this flight ended for the next lie draw.
void SimulateFlight(Game& game, FlightState& flight, Trajectory& path, FlightCourse& course);

}  // namespace wz
