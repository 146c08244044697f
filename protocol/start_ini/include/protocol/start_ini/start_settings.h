#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/code_page.h"
#include "protocol/game_setup/game_level.h"
#include "protocol/game_setup/game_mode.h"
#include "protocol/link/player_limits.h"

namespace wz {

// One player's lines of Start.ini.
struct StartPlayer {
  std::string id;  // at most 12 characters
  uint8_t level = 0;
  uint8_t colour = 0;  // colour index, in team play the team number
  uint8_t golfer_type = 0;
  uint8_t sex = 0;  // 1 woman, 0 man (the file says 0 for a woman)
  int32_t balls = 0;

  friend bool operator==(const StartPlayer&, const StartPlayer&) = default;
};

// One game's set-up, written by the lobby client into Info\<LANGUAGE>\Start.ini.
struct StartSettings {
  std::string game_name;
  int32_t club_code = 0;
  std::string club_name;  // at most 51 characters
  int32_t start_hole = 0;
  int32_t end_hole = 0;
  int32_t game_level = 0;  // a GameLevel
  int32_t game_mode = 0;   // a GameMode
  bool team_play = false;
  bool opt_near = false;
  bool opt_longist = false;
  bool opt_give = false;
  int32_t betting = 0;
  int32_t commission = 0;
  bool free_mode = false;
  bool observer = false;  // the room admits observers
  bool ob_chat = false;
  int32_t max_players = 0;
  int32_t my_no = 0;  // 0 to 3, or 10 on an observer's game
  std::array<StartPlayer, kMaxPlayers> players = {};
  bool my_observer = false;
  std::string observer_id;  // at most 15 characters
  bool obs_game_join = true;

  friend bool operator==(const StartSettings&, const StartSettings&) = default;
};

inline constexpr int32_t kGolferTypeCount = 8;
inline constexpr size_t kClubNameBytes = 51;
inline constexpr size_t kObserverIdBytes = 15;

enum class StartFileError {
  kNone,
  kNumberOverflow,  // a number does not fit in 32 bits
  kBadPlayerCount,  // MAXPLAYERS outside 1..4, or team play without four players
  kBadPlayerNumber, // MYNO names no player and is not an observer's 10
  kBadHoles,        // STARTHOLE or ENDHOLE outside 0..17, or the end before the start
  kBadGameMode,     // GAMEMODE outside 0..2
  kBadGameLevel,    // GAMELEVEL outside 0..2
};

struct StartParseResult {
  StartFileError error = StartFileError::kNone;
  StartSettings settings;
};

// Why a Start.ini was refused, in words a player or operator can act on; empty without an error.
std::string DescribeStartFileError(const StartParseResult& result);

// Reads Start.ini: each line split into fields, field 0 the key (compared exactly), field 1 the
// value or, for the per-player keys, the player number 0..3 with the value in field 2; the last
// line of a key wins; unknown keys and player numbers outside 0..3 are skipped. A value that would
// break the game's structure refuses the whole file; values that only change a picture (colour,
// golfer type, level) are clamped into their range; texts are cut to their fields.
StartParseResult ParseStartFile(std::string_view text, CodePage code_page);

// The text the lobby client writes: each key blank-filled to 17 characters, CR LF line ends; the
// players up to MAXPLAYERS, then MYNO and, on an observer's game, the observer's lines. Names and
// IDs lose quotes and control characters, so no value can end its line or its quotes early.
std::string WriteStartFile(const StartSettings& settings);

}  // namespace wz
