#pragma once

#include "game/state/game.h"
#include "game/state/game_services.h"

namespace wz::game {

// The wind: a full change draws a new one, otherwise it walks a little from where it is.
void ChangeWind(Game& game, RandomSource& random, bool full);

// Every frame of the aim state: on the master, walks the wind every 4 s and sends it.
void TickWind(Game& game, GameServices& services);

// The master's decision of the next turn: the next hole when every player has holed; otherwise
// the pin and sky (first turn of a hole), the shooter, the lie difficulty and the wind, sent to
// every game.
void BeginTurn(Game& game, GameServices& services);

// Takes the hole's pin: the cup moves there, and so does the hole's aim point when it stood on
// the cup. The master does this when it draws the pin, every game when the pin arrives.
void PlacePin(Game& game, const PinRecord& pin);

// Ordering steps of BeginTurn.
void OrderByLastHole(Game& game);
void OrderTeams(Game& game);
void NextTeamPlayer(Game& game);

// Every game, when the turn's message comes back: the shot record and the per-turn state of the
// current player's turn, the same on every game.
void PrepareTurn(Game& game, OwnPlay& own, GameServices& services);

// How far the pin draw looks for green around the green point before it settles on the point.
inline constexpr int kMaxPinDraws = 1000;

}  // namespace wz::game
