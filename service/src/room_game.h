#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "course_holes.h"
#include "protocol/lobby/report_records.h"
#include "room_terms.h"
#include "settlement_pot.h"

namespace wz {

// One booking of a game in a player's record: a finished round with its total, or a game left.
struct GameBooking {
  std::string user_id;
  std::optional<int32_t> total_strokes;  // empty: the player left the game
};

// One game of a room as the service books it. It begins when the host reports that the room plays,
// with the players who had joined the room by then, and lasts until the room's next game begins,
// so that reports a slower game sends after the room went back to waiting still find it. It
// answers what a report may book: who plays, on which course and level, whose client may still
// report, the hole scores each player's own game reported, the result, what each player may still
// lose and the settlement balls in play.
class RoomGame {
 public:
  // Beginner games are neither settled nor ranked.
  static constexpr uint8_t kBeginnerLevel = 2;

  struct Course {
    uint8_t level = 0;
    uint8_t club = 0;
    uint8_t course = 0;
    HoleRange holes;
    bool holes_known = false;  // the service's course table lists the course
  };
  struct Entrant {
    TUserKey key;
    RoomTerms terms;  // as the host last told the player
  };

  RoomGame() = default;  // no game has begun yet
  RoomGame(const Course& course, const std::vector<Entrant>& entrants);

  bool Begun() const { return begun_; }
  uint8_t Level() const { return course_.level; }
  bool IsPlayer(std::string_view user_id) const;
  // The level and course a report names are those of this game.
  bool PlaysOn(uint8_t level, uint16_t club, uint8_t course) const;

  // A player's client reports where it is: playing once its game runs, back in the room (or the
  // lobby) once its game is over, which is after the game sent its last report.
  void Whereabouts(std::string_view user_id, uint8_t location);
  // The host's client reports the room waiting again: its game is over, so the room's is.
  void HostBack(std::string_view host_id);
  // A player left the room. While the game runs and his own game is not over, he left the game:
  // his forfeit stays payable, and he is neither credited nor booked as having finished.
  void PlayerLeft(std::string_view user_id);
  bool Left(std::string_view user_id) const;
  // The Start.ini the host sent the player names these terms; what he may lose is the lesser of
  // these and those of the room he was shown.
  void StartTerms(std::string_view user_id, const RoomTerms& terms);

  // Whether the player's client may still report for the game: while the game runs, until its own
  // game is over; once the room's result is in, only while it still plays.
  bool MayReport(std::string_view user_id) const;

  // A hole score of the player's own game: at least one stroke, once per hole.
  bool TakeHoleScore(std::string_view user_id, uint8_t hole, uint8_t strokes);
  // The round a hole score completed: a result entry that now agrees with the hole scores held.
  std::optional<GameBooking> CompletedRound(std::string_view user_id);
  // The host's result, once and while the room plays: what it books now. A finished round is booked when its total agrees
  // with the hole scores held for the player, every hole of the game, or once the last of them
  // comes; a leaver as a game left. Entries that can not be true are not booked.
  std::optional<std::vector<GameBooking>> TakeResult(std::string_view host_id,
                                                     const TGameResult& result);

  // Whether a settlement may take `amount` more balls from the player; the loss booked.
  bool MayLose(std::string_view user_id, int64_t amount) const;
  void Lost(std::string_view user_id, int64_t amount);
  SettlementPot& Pot() { return pot_; }

 private:
  enum class Phase : uint8_t { kStarting, kPlaying, kOver };
  struct Player {
    Phase phase = Phase::kStarting;
    bool left = false;
    int64_t loss_bound = 0;
    int64_t lost = 0;
    std::map<uint8_t, uint8_t> holes;  // hole -> strokes
    bool result_offered = false;
    std::optional<int32_t> claimed_total;  // a result entry waiting for its hole scores
    uint8_t claimed_holes = 0;
  };

  Player* Find(std::string_view user_id);
  const Player* Find(std::string_view user_id) const;
  bool RoundAgrees(const Player& player) const;

  bool begun_ = false;
  bool over_ = false;  // the result is in, or the room waits again
  Course course_;
  size_t players_at_start_ = 0;
  std::map<std::string, Player, std::less<>> players_;
  SettlementPot pot_;
};

}  // namespace wz
