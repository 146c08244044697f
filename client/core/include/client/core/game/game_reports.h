#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "protocol/link/game_result.h"
#include "protocol/link/message_payloads.h"
#include "protocol/lobby/report_records.h"
#include "protocol/lobby/user_records.h"

namespace wz::client {

// What every report of a game says about where it was played.
struct GameReportContext {
  TUserKey Own;
  uint16_t RoomNumber = 0;
  uint8_t GameLevel = 0;
  uint16_t Club = 0;
  uint8_t Course = 0;
  uint8_t HolesPlayed = 0;  // end hole - start hole + 1 of the room's course
};

// The result record from the game's body: a player who left takes the last place; a present one
// 1 + the number of present players with fewer strokes (compared as unsigned 16-bit numbers), so
// equal strokes share a place.
TGameResult MakeGameResult(const GameReportContext& context, const GameResult& body);
THoleScore MakeHoleScore(const GameReportContext& context, const HoleScoreBody& score);
TBallTransfer MakeBallTransfer(const TUserKey& own, const BallTransferBody& transfer);

}  // namespace wz::client
