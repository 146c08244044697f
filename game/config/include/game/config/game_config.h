#pragma once

#include "game/config/abuse_list.h"
#include "game/config/error_boxes.h"
#include "game/config/game_info.h"
#include "game/config/game_strings.h"
#include "game/config/option_file.h"
#include "game/records/match_state.h"
#include "game/records/player_state.h"
#include "platform/base/install_paths.h"
#include "platform/base/result.h"
#include "protocol/start_ini/start_settings.h"

namespace wz::game {

// Everything the game reads from its configuration files at start-up.
struct GameConfig {
  GameOptions options;
  StartSettings start;
  GameStrings strings;
  ChatMacros macros;
  AbuseList abuse;
  SwingImpactFrames impact_frames = {};
  // What made the last load fail: the file and why, in English, for the error stream and boxes.
  std::string failure;
};

inline constexpr int kConfigFailure = -1;

// Reads Option.ini, Start.ini, GameString.ini, ChatMessage.ini and Abuse.qls, in that order, from
// the install folder; fills `config` and, from Start.ini, the player slots and the match's player
// count and team play (with team play, the team order (1, 3) so players 0 and 2 open). Then, unless
// the game runs in a window, deletes Start.ini. Fails at the first file that cannot be read or is
// refused, after its error box (Option.ini has none), with the file and the reason (also kept in
// config.failure); Start.ini then stays and nothing of the failed file is applied.
// A box shows its text of GameString.ini followed by the file and the reason; before that table is
// read (Start.ini, GameString.ini itself) the file and the reason alone.
Status LoadGameConfig(const InstallPaths& files, bool windowed_mode, ErrorBoxes& boxes,
                      GameConfig& config, MatchState& match, PlayerSlots& players);

// Reads the swing impact frames from Info\<LANGUAGE>\GameInfo.ini. 0, also for a foreign file
// (nothing is read then); kConfigFailure when the file cannot be read.
int ReadGameInfoFile(const InstallPaths& files, GameConfig& config);

// Loads Info\<LANGUAGE>\Abuse.qls into config.abuse: a word list is loaded also after a check
// mismatch, which shows its box; it fails, after a box and with an empty list, when the file is
// missing or foreign.
Status ReadAbuseFile(const InstallPaths& files, ErrorBoxes& boxes, GameConfig& config);

void FreeAbuseList(GameConfig& config);

}  // namespace wz::game
