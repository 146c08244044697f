#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "account_store.h"
#include "game_books.h"
#include "protocol/lobby/report_records.h"
#include "room_game.h"
#include "room_registry.h"
#include "session_registry.h"

namespace wz::service {

// What the games report and what it books: results, hole scores, the balls a shot costs and the
// settlements between players, each taken only from a client that may report for that game, and
// booked on the accounts through the game's books.
class ReportDesk {
 public:
  // `balls_changed` is told each user whose balls a booking changed.
  ReportDesk(AccountStore& accounts, uint8_t commission_percent, RoomRegistry& rooms,
             std::function<void(const std::string&)> balls_changed);

  // What the games open at the last stop still hold is paid out or returned.
  void CloseGamesLeftOpen() { books_.CloseGamesLeftOpen(); }
  // The room's game has ended: what it still holds is paid out or returned.
  void CloseGame(RoomGame& game) { books_.CloseGame(game); }

  void GameResult(int32_t conn, const Session& session, std::span<const uint8_t> body);
  void HoleScore(int32_t conn, const Session& session, std::span<const uint8_t> body);
  void BallTransfer(int32_t conn, const Session& session, std::span<const uint8_t> body);

 private:
  // The game of the room a player's client may still report for; null when it may not.
  RoomGame* ReportingGame(int32_t conn, const Session& session, std::optional<uint16_t> room);
  void BookSettlement(const Session& session, RoomGame& game, const std::string& user_id,
                      const TBallTransfer& transfer);
  // Books what the hole scores now bear out, and the result once it is complete.
  void BookWhatScoresBearOut(RoomGame& game);

  AccountStore& accounts_;
  RoomRegistry& rooms_;
  GameBooks books_;
};

}  // namespace wz::service
