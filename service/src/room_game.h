#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "course_holes.h"
#include "protocol/game_setup/game_level.h"
#include "protocol/lobby/report_records.h"
#include "room_terms.h"
#include "settlement_pot.h"

namespace wz::service {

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
  struct Course {
    uint8_t level = LevelNumber(GameLevel::kHard);
    uint8_t club = 0;
    uint8_t course = 0;
    HoleRange holes;
    bool holes_known = false;  // the service's course table lists the course
    uint16_t room = 0;
  };
  struct Entrant {
    TUserKey key;
    RoomTerms terms;  // as the host last told the player
  };
  // A settlement debit of a player, as the service takes it.
  struct Debit {
    std::string reporter;
    std::string user_id;
    int64_t amount = 0;  // positive: balls to take
    bool forfeit = false;
  };
  enum class DebitCheck {
    kRefused,   // no honest game sends it
    kForfeit,   // a leaver's forfeit: booked at once
    kWaiting,   // a hole's settlement: booked once the hole scores bear it out
  };
  // Debits waiting for their hole scores at once.
  static constexpr size_t kMaxWaitingDebits = 8;

  RoomGame() = default;  // no game has begun yet
  // `terms`: the mode and options the host plays the game with.
  RoomGame(const Course& course, const std::vector<Entrant>& entrants, const RoomTerms& terms = {});

  bool Begun() const { return begun_; }
  // The level's number as the room reports it; a beginner game is neither settled nor ranked.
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
  // A hole score the store refused counts for nothing.
  void ForgetHoleScore(std::string_view user_id, uint8_t hole);
  // The host's result, once and while the room plays. A finished round counts when its total
  // agrees with the hole scores held for the player, every hole of the game; a leaver counts as a
  // game left. The result is booked for all its players at once, and only when every round it
  // names agrees: it waits for the last hole scores (ResultNowComplete) until the game is over
  // (ResultAtClose); a round that can not be true holds the whole result back.
  void TakeResult(std::string_view host_id, const TGameResult& result);
  // The whole result, once its last round agrees; empty before and afterwards.
  std::optional<std::vector<GameBooking>> ResultNowComplete();
  // A result still waiting when the game is over, when it is complete by then; empty otherwise.
  std::vector<GameBooking> ResultAtClose();

  // Whether a settlement may take `amount` more balls from the player; the loss booked.
  bool MayLose(std::string_view user_id, int64_t amount) const;
  void Lost(std::string_view user_id, int64_t amount);
  SettlementPot& Pot() { return pot_; }

  // A settlement debit a player's game reports. A game never settles a debit of its own player; a
  // leaver's forfeit (and, in a team game a player left, his team's) is taken at once, in stroke
  // play and skins only from the game that begins the turns, the host's; any other debit settles a
  // hole and waits for the hole scores: the hole is the one the reporter's game reports next, and
  // the reporter must have played it no worse than the player he debits.
  DebitCheck TakeDebit(const std::string& reporter, bool reporter_hosts, const std::string& user_id,
                       int64_t amount);
  // The waiting debits that the hole scores held now bear out; those they refute are dropped.
  std::vector<Debit> DebitsBorneOut();

  // Over for good: the result is in (or the room waits again) and no player's game may report.
  bool Finished() const;
  // The books have closed the game: what it held is paid out or returned.
  bool Closed() const { return closed_; }
  void MarkClosed() { closed_ = true; }
  uint16_t Room() const { return course_.room; }
  // The game's number in the books, once it has held balls.
  std::optional<int64_t> BooksId() const { return books_id_; }
  void SetBooksId(int64_t id) { books_id_ = id; }

 private:
  enum class Phase : uint8_t { kStarting, kPlaying, kOver };
  struct Player {
    Phase phase = Phase::kStarting;
    bool left = false;
    int64_t loss_bound = 0;
    int64_t lost = 0;
    std::map<uint8_t, uint8_t> holes;  // hole -> strokes
    bool result_offered = false;
    bool counts_as_left = false;           // the result names him as one who left
    std::optional<int32_t> claimed_total;  // a finished round the result names
    uint8_t claimed_holes = 0;
  };

  struct WaitingDebit {
    Debit debit;
    std::optional<uint8_t> hole;  // the reporter's next hole score names it
  };

  Player* Find(std::string_view user_id);
  const Player* Find(std::string_view user_id) const;
  bool RoundAgrees(const Player& player) const;
  // The result's bookings when every round it names agrees (the result is then no longer waiting);
  // empty otherwise.
  std::vector<GameBooking> Bookings();
  // Whether the hole scores bear out `reporter`'s settlement debit of `payer` on `hole`; empty
  // while either score is missing.
  std::optional<bool> BorneOut(const std::string& reporter, const std::string& payer,
                               uint8_t hole) const;
  int64_t SkinsPoints(const std::string& user_id, uint8_t last_hole,
                      const std::string& lowered) const;
  bool AnyLeft() const;

  bool begun_ = false;
  RoomTerms terms_;
  std::vector<WaitingDebit> waiting_debits_;
  std::optional<int64_t> books_id_;
  bool result_waiting_ = false;
  bool closed_ = false;
  bool over_ = false;  // the result is in, or the room waits again
  Course course_;
  size_t players_at_start_ = 0;
  std::map<std::string, Player, std::less<>> players_;
  SettlementPot pot_;
};

}  // namespace wz::service
