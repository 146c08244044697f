#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "protocol/lobby/lobby_records.h"
#include "settlement_pot.h"

namespace wz {

// One game of a room as the service books it. It begins when the host reports that the room plays
// and lasts until the room's next game begins, so reports that arrive after the room went back to
// waiting still find it. It answers what a report may book: who plays, on which course and level,
// which holes each player has reported, whether the result is in, and the settlement balls in play.
class RoomGame {
 public:
  // Beginner games are neither settled nor ranked.
  static constexpr uint8_t kBeginnerLevel = 2;

  RoomGame() = default;  // no game has begun yet
  explicit RoomGame(const TRoomSummary& room);

  bool Begun() const { return begun_; }
  uint8_t Level() const { return level_; }
  bool IsPlayer(std::string_view user_id) const;
  // The level and course a report names are those of this game.
  bool PlaysOn(uint8_t level, uint16_t club, uint8_t course) const;

  // True the first time a player's score of a hole is offered.
  bool TakeHoleScore(const std::string& user_id, uint8_t hole);
  // True the first time the result is offered.
  bool TakeResult();

  SettlementPot& Pot() { return pot_; }

 private:
  bool begun_ = false;
  uint8_t level_ = 0;
  uint8_t club_ = 0;
  uint8_t course_ = 0;
  std::set<std::string, std::less<>> players_;
  std::set<std::pair<std::string, uint8_t>> holes_reported_;
  bool result_taken_ = false;
  SettlementPot pot_;
};

}  // namespace wz
