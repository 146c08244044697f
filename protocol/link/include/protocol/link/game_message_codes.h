#pragma once

#include <cstddef>
#include <cstdint>

namespace wz {

// The codes of the messages between the game and the lobby client; the first i32 of a payload.
using GameMessageCode = int32_t;
inline constexpr GameMessageCode GM_CHAT = 0;
inline constexpr GameMessageCode GM_TURN_BEGIN = 1;
inline constexpr GameMessageCode GM_READY = 2;
inline constexpr GameMessageCode GM_AIM = 5;
inline constexpr GameMessageCode GM_SHOT = 7;
inline constexpr GameMessageCode GM_BALL_STOPPED = 8;
inline constexpr GameMessageCode GM_GIVE_VOTE = 9;
inline constexpr GameMessageCode GM_NEXT_HOLE = 11;
inline constexpr GameMessageCode GM_TIME_OUT = 15;
inline constexpr GameMessageCode GM_HOLE_SCORE = 16;
inline constexpr GameMessageCode GM_SNAPSHOT = 17;
inline constexpr GameMessageCode GM_CHAT_REPORT = 18;
inline constexpr GameMessageCode GM_PIN = 30;
inline constexpr GameMessageCode GM_WIND = 31;
inline constexpr GameMessageCode GM_NOTICE_SOUND = 80;
inline constexpr GameMessageCode GM_NOTICE = 81;
inline constexpr GameMessageCode GM_WARNING = 82;
inline constexpr GameMessageCode GM_PLAYER_LEFT = 91;
inline constexpr GameMessageCode GM_RESULT = 92;
inline constexpr GameMessageCode GM_BALL_TRANSFER = 93;
inline constexpr GameMessageCode GM_GAME_END = 94;
inline constexpr GameMessageCode GM_OBSERVER_JOINED = 95;
inline constexpr GameMessageCode GM_OBSERVER_LIST = 96;
inline constexpr GameMessageCode GM_FORCED_END = 97;

// Chat, notices and warnings are shown the moment they arrive; everything else waits its turn.
constexpr bool IsChatCode(GameMessageCode code) {
  return code == GM_CHAT || code == GM_NOTICE_SOUND || code == GM_NOTICE || code == GM_WARNING;
}

// The codes the client answers itself when its own game sends them; they are never relayed and
// never reach a game.
constexpr bool IsClientAnsweredCode(GameMessageCode code) {
  return code == GM_HOLE_SCORE || code == GM_CHAT_REPORT || code == GM_RESULT ||
         code == GM_BALL_TRANSFER || code == GM_GAME_END || code == GM_OBSERVER_LIST;
}

// The codes only a client writes, and only into its own game.
constexpr bool IsClientMadeCode(GameMessageCode code) {
  return code == GM_PLAYER_LEFT || code == GM_OBSERVER_JOINED || code == GM_FORCED_END;
}

// Body sizes after the code.
inline constexpr size_t kCodeBytes = 4;
inline constexpr size_t kPlayerNumberBodyBytes = 1;
inline constexpr size_t kHoleScoreBodyBytes = 2;
inline constexpr size_t kResultBodyBytes = 65;
inline constexpr size_t kResultEntryBytes = 16;
inline constexpr size_t kBallTransferBodyBytes = 18;
inline constexpr size_t kChatReportLines = 15;
inline constexpr size_t kChatReportLineBytes = 81;

}  // namespace wz
