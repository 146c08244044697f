#pragma once

#include <cstdint>

#include "protocol/game_setup/game_mode.h"
#include "protocol/room/room_records.h"

namespace wz::service {

// What a game of a room is played for: its mode and its bet in balls, and the options that change
// who wins what.
struct RoomTerms {
  uint8_t mode = ModeNumber(GameMode::kStrokePlay);  // as the room record carries it
  uint16_t bet = 0;
  bool team_play = false;
  bool prizes = false;  // nearest to the pin or longest drive lowers a winner's strokes by one

  bool operator==(const RoomTerms&) const = default;
};

RoomTerms TermsOf(const TRoomState& room);

// The most one player can lose in one game at these terms, by the rules of its settlement: in
// stroke play and skins one stake of the bet, as a finisher or as a leaver; in Vegas, on every
// hole, the difference of strokes to each other player at the bet, and a leaver's forfeit of at
// most four bets to each player who stays.
int64_t LossBound(const RoomTerms& terms, size_t players_at_start, uint8_t holes);

}  // namespace wz::service
