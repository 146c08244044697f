#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wz {

// One player of a game as its room holds it, in slot order.
struct StartIniPlayer {
  std::string UserID;  // 1 to 12 characters
  uint8_t Level = 0;
  uint16_t GolferType = 0;
  int32_t Balls = 0;  // a negative count is written as 0
  uint16_t Team = 0;  // 0 or 1 in team play
  int32_t ConnNo = 0;
};

struct StartIniObserver {
  std::string UserID;
  int32_t ConnNo = 0;
};

// Everything a game's Start.ini says, taken from the room and the own record.
struct StartIniGame {
  std::string RoomName;
  uint8_t Club = 0;
  std::string ClubName;
  uint8_t StartHole = 0;
  uint8_t EndHole = 0;
  uint8_t GameLevel = 0;
  uint8_t GameMode = 0;
  bool TeamPlay = false;
  uint16_t Betting = 0;
  uint8_t Commission = 0;
  bool ObserversAllowed = false;
  bool ObserverChat = false;
  bool OptNear = false;
  bool OptLongist = false;
  bool OptGive = false;
  bool Free = false;                    // the building client's account class is "E"
  std::vector<StartIniPlayer> Players;  // slot order
  std::vector<StartIniObserver> Observers;
};

inline constexpr size_t kStartKeyWidth = 17;
inline constexpr int32_t kObserverGameNumber = 10;

// The slots in game order: without team play slot order; with it the players of team 0 in slot
// order, then those of team 1.
std::vector<size_t> GameOrder(const StartIniGame& game);

// The lines every member shares, the players in game order, ending with "MYNO             00".
std::string StartIniCommonText(const StartIniGame& game);
// The common text with its last line naming game player `number` ("%2d", blank-filled).
std::string StartIniForPlayer(std::string_view common, int32_t number);
// The common text with the observer's lines in place of the last one.
std::string StartIniForObserver(std::string_view common, std::string_view observer_id,
                                bool joining_running_game);

// What DistributeStartIni does with one text: write it as the own file and start the own game, or
// send it to a member's connection.
struct StartIniDelivery {
  bool OwnFile = false;
  int32_t ConnNo = 0;
  std::string Text;
  size_t ZeroPadding = 0;  // an observer's text carries 20 bytes of room for its ID
};

// The host's distribution at the start (`joining_observer` false), or the own text of an observer
// joining a running game (true), in the order they must happen.
std::vector<StartIniDelivery> PlanStartIni(const StartIniGame& game, std::string_view own_id,
                                           bool is_host, bool joining_observer);

// ROOM_START_GAME: the room head, the text, its NUL and the padding.
std::vector<uint8_t> EncodeStartGamePayload(uint16_t room_number, std::string_view text,
                                            size_t zero_padding);
// The text after the head up to its NUL; empty when the payload holds no NUL after the head.
std::optional<std::string> ReadStartGameText(std::span<const uint8_t> payload);

// A Start.ini as received: the game, the recipient's number and, for an observer, its lines.
struct StartIniFile {
  StartIniGame Game;  // Players in game order; Team is the colour in team play
  int32_t MyNo = 0;
  bool Observer = false;
  bool ObserverJoining = false;
  std::string ObserverID;
};

// What the receiving client knows that the text must agree with.
struct StartIniExpectation {
  std::string OwnID;
  bool Observer = false;
  size_t ClubCount = 256;
  uint16_t GolferCount = 8;
  std::vector<std::string> RoomPlayers;  // every PLAYERID must be one of them
};

enum class StartIniError {
  kNone,
  kBadLine,     // a known key without its value, or a number that is not a plain decimal
  kBadText,     // a name too long, empty, or holding quotes, blanks or control characters
  kOutOfRange,  // club, holes, level, mode, bet, commission, flag, golfer or colour
  kBadPlayers,  // player count, a missing or extra player line, a repeated ID
  kNotForMe,    // MYNO, MYOBSERVER or OBSERVERID do not name this client
  kStranger,    // a player who is not in the room
};

struct StartIniParse {
  StartIniError Error = StartIniError::kNone;
  StartIniFile File;
};

// Reads a received text into its known keys and checks every value; unknown keys are skipped.
StartIniParse ParseStartIni(std::string_view text, const StartIniExpectation& expect);

// The text written for a parsed file: built anew from its values, never the received bytes.
std::string StartIniText(const StartIniFile& file);

}  // namespace wz
