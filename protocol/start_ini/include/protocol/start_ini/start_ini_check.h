#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/code_page.h"
#include "protocol/start_ini/start_settings.h"

namespace wz {

// What a client knows that a Start.ini sent to it by its room's host must agree with.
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
  kBadText,     // a name too long or empty, or holding blanks where none may be, or control bytes
  kOutOfRange,  // club, holes, level, mode, bet, commission, flag, golfer, sex or colour
  kBadPlayers,  // player count, a missing or extra player line, a repeated ID
  kNotForMe,    // MYNO, MYOBSERVER or OBSERVERID do not name this client
  kStranger,    // a player who is not in the room
};

struct StartIniCheck {
  StartIniError error = StartIniError::kNone;
  StartSettings settings;  // what the client writes anew for its game (WriteStartFile)
};

// Reads a received text line by line and field by field as the game will (SplitStartIni; the last
// line of a key counts) and checks every value against what the host's client writes: numbers are
// plain decimals within their ranges, flags 0 or 1, names short enough, the players the room's in
// game order with their colours, and MYNO, or the observer's lines, this client's own. Unknown keys
// are skipped. The first fault found is the error.
StartIniCheck CheckStartIni(std::string_view text, CodePage cp, const StartIniExpectation& expect);

}  // namespace wz
