#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "engine/math/vector3.h"
#include "game/config/game_config.h"
#include "game/records/game_limits.h"
#include "game/records/match_state.h"
#include "game/records/player_state.h"
#include "game/records/shot_record.h"
#include "game/records/wind_and_pin.h"
#include "game/state/own_play.h"
#include "platform/base/clock.h"

namespace wz::game {

// The current hole's data from its Hole.ini, with tee, aim and green points put on the course.
struct HoleData {
  Vector3 tee;
  Vector3 aim_point;
  Vector3 green_point;
  uint8_t par = 0;
  std::array<uint8_t, kHoleCount> par_per_hole = {};
  std::array<char, 17> name = {};
  float length = 0.0f;
  std::string length_text;
};

// The match as every game of a room holds it: each game computes it alike from the same messages in
// the same order. What is this game's own (its player's input, the swing being made, the view) is
// kept beside it, in `OwnPlay`. One record per game, so several games can run side by side (one per
// player of a room in a test).
struct Game {
  GameConfig config;
  bool windowed_mode = false;

  PlayerSlots players = {};
  MatchState match;
  HoleData hole;
  // The turn's shot as received: GM_TURN_BEGIN and GM_AIM bring it as the shooter aims it (the
  // shooter's own clicks and swing change it here first). The shot being played is the one
  // GM_SHOT brought, held by the playback, which puts it here with where its flight ended;
  // messages wait while the ball flies. A received GM_BALL_STOPPED replaces it when the stop is
  // applied.
  ShotRecord shot;
  WindState wind;
  PinRecord pin;

  int32_t sky_picture_count = 0;
  int32_t timed_out_player = -1;  // whose turn ran out last, -1 none
  TimeStamp last_wind_change = 0;  // kept by the master
  // The surface where the last flight computed on this game ended; the next lie draw reads it.
  uint8_t last_flight_surface = 0;
  uint8_t give_allowed = 0;  // a putt may be conceded on this hole

  int32_t MyNumber() const { return config.start.my_no; }
  bool IsMaster() const { return config.start.my_no == match.master; }
};

// How many players are in the game: the match's count, never more than the slots.
inline int32_t PlayersInGame(const MatchState& match) {
  return std::clamp(match.player_count, 0, kMaxPlayers);
}

// Whether a player number names a player of the game. Numbers from outside are checked with this
// where they enter; a number that fails is refused, never wrapped onto another player.
inline bool IsPlayerInGame(const MatchState& match, int32_t player) {
  return player >= 0 && player < PlayersInGame(match);
}

// The player with this number, or nullptr when no player of the game has it.
inline PlayerState* PlayerInGame(Game& game, int32_t player) {
  return IsPlayerInGame(game.match, player) ? &game.players[static_cast<size_t>(player)] : nullptr;
}
inline const PlayerState* PlayerInGame(const Game& game, int32_t player) {
  return IsPlayerInGame(game.match, player) ? &game.players[static_cast<size_t>(player)] : nullptr;
}

// Whether this game is the shooter's: the one that swings, times the turn and reports the stop.
inline bool IsShootersGame(const Game& game) { return game.shot.player == game.MyNumber(); }

}  // namespace wz::game
