#include "room_terms.h"

namespace wz::service {
namespace {

// The most strokes a player takes on a hole: the stroke cap of twice the par, par 5 the longest
// hole. A prize winner's strokes count one less, so the difference to him is at most the cap.
constexpr int64_t kMostHoleStrokes = 10;
// A leaver in Vegas pays each player who stays at most four bets.
constexpr int64_t kVegasForfeitBets = 4;

}  // namespace

RoomTerms TermsOf(const TRoomState& room) {
  return RoomTerms{room.GameMode, room.Betting, room.TeamPlay != 0,
                   room.OptNear != 0 || room.OptLongist != 0};
}

int64_t LossBound(const RoomTerms& terms, size_t players_at_start, uint8_t holes) {
  if (players_at_start < 2) return 0;
  const int64_t bet = terms.bet;
  if (terms.mode != GameMode::kVegas) return bet;
  const auto others = static_cast<int64_t>(players_at_start - 1);
  return bet * others * (kMostHoleStrokes * holes + kVegasForfeitBets);
}

}  // namespace wz::service
