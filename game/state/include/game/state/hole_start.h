#pragma once

#include "game/records/match_state.h"
#include "game/state/game.h"
#include "game/state/game_services.h"

namespace wz::game {

// The set-up once per game, after the configuration has filled the Start.ini fields.
void StartNewGame(Game& game, GameServices& services);

// Reads the current hole's Hole.ini into the hole data and the pin. Returns 0, or 1 when the file
// cannot be read, is shorter than its record, has another magic or a coordinate that is not a
// number; then nothing changes, and the hole load must end the game rather than play on the
// previous hole's data.
int ReadHoleFile(Game& game, GameServices& services);

// Prepares play on the hole whose record and course model are loaded.
void StartHolePlay(Game& game, OwnPlay& own, GameServices& services);

void ResetMaster(MatchState& match);

void FreeCourseData(CourseTerrain& course);

}  // namespace wz::game
