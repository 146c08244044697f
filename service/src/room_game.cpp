#include "room_game.h"

#include <algorithm>
#include <numeric>

#include "protocol/game_setup/game_mode.h"
#include "user_ids.h"

namespace wz::service {

RoomGame::RoomGame(const Course& course, const std::vector<Entrant>& entrants,
                   const RoomTerms& terms)
    : begun_(true), terms_(terms), course_(course), players_at_start_(entrants.size()) {
  for (const Entrant& entrant : entrants) {
    Player player;
    player.loss_bound = LossBound(entrant.terms, players_at_start_, course_.holes.Count());
    players_.emplace(entrant.key.UserID, std::move(player));
  }
}

RoomGame::Player* RoomGame::Find(std::string_view user_id) {
  const auto found = players_.find(user_id);
  return found == players_.end() ? nullptr : &found->second;
}

const RoomGame::Player* RoomGame::Find(std::string_view user_id) const {
  const auto found = players_.find(user_id);
  return found == players_.end() ? nullptr : &found->second;
}

bool RoomGame::IsPlayer(std::string_view user_id) const {
  return begun_ && !user_id.empty() && Find(user_id) != nullptr;
}

bool RoomGame::PlaysOn(uint8_t level, uint16_t club, uint8_t course) const {
  return begun_ && level == course_.level && club == course_.club && course == course_.course;
}

void RoomGame::Whereabouts(std::string_view user_id, uint8_t location) {
  Player* player = Find(user_id);
  if (player == nullptr) return;
  if (location == LOC_PLAYING && player->phase == Phase::kStarting) player->phase = Phase::kPlaying;
  // A periodic report of the room that comes before the client has started its game changes
  // nothing: only a game that ran can be over.
  if ((location == LOC_ROOM || location == LOC_LOBBY) && player->phase == Phase::kPlaying) {
    player->phase = Phase::kOver;
  }
}

void RoomGame::HostBack(std::string_view host_id) {
  over_ = true;
  if (Player* host = Find(host_id)) host->phase = Phase::kOver;
}

void RoomGame::PlayerLeft(std::string_view user_id) {
  Player* player = Find(user_id);
  if (player != nullptr && !over_ && player->phase != Phase::kOver) player->left = true;
}

bool RoomGame::Left(std::string_view user_id) const {
  const Player* player = Find(user_id);
  return player != nullptr && player->left;
}

void RoomGame::StartTerms(std::string_view user_id, const RoomTerms& terms) {
  if (Player* player = Find(user_id)) {
    player->loss_bound = std::min(player->loss_bound,
                                  LossBound(terms, players_at_start_, course_.holes.Count()));
  }
}

bool RoomGame::MayReport(std::string_view user_id) const {
  const Player* player = Find(user_id);
  if (!begun_ || player == nullptr || player->left || player->phase == Phase::kOver) return false;
  // The room's result can overtake the last reports of a slower game, which still plays.
  return !over_ || player->phase == Phase::kPlaying;
}

bool RoomGame::TakeHoleScore(std::string_view user_id, uint8_t hole, uint8_t strokes) {
  Player* player = Find(user_id);
  if (player == nullptr || strokes < 1 || !course_.holes.Holds(hole)) return false;
  if (!player->holes.emplace(hole, strokes).second) return false;
  // The debits the player's game reported before this score settle this hole.
  for (WaitingDebit& waiting : waiting_debits_) {
    if (!waiting.hole && waiting.debit.reporter == user_id) waiting.hole = hole;
  }
  return true;
}

void RoomGame::ForgetHoleScore(std::string_view user_id, uint8_t hole) {
  Player* player = Find(user_id);
  if (player == nullptr) return;
  player->holes.erase(hole);
  for (WaitingDebit& waiting : waiting_debits_) {
    if (waiting.debit.reporter == user_id && waiting.hole == hole) waiting.hole.reset();
  }
}

bool RoomGame::AnyLeft() const {
  return std::any_of(players_.begin(), players_.end(),
                     [](const auto& entry) { return entry.second.left; });
}

RoomGame::DebitCheck RoomGame::TakeDebit(const std::string& reporter, bool reporter_hosts,
                                         const std::string& user_id, int64_t amount) {
  const Player* payer = Find(user_id);
  if (payer == nullptr || amount <= 0 || user_id == reporter) return DebitCheck::kRefused;
  // A team game ends when a player leaves: the leaving team pays at once.
  if (terms_.team_play && AnyLeft()) return DebitCheck::kForfeit;
  if (payer->left) {
    // In Vegas each player who stays takes his share; otherwise the pot is the host's game's.
    return terms_.mode == GameMode::kVegas || reporter_hosts ? DebitCheck::kForfeit : DebitCheck::kRefused;
  }
  if (waiting_debits_.size() >= kMaxWaitingDebits) return DebitCheck::kRefused;
  waiting_debits_.push_back({{reporter, user_id, amount, false}, std::nullopt});
  return DebitCheck::kWaiting;
}

std::vector<RoomGame::Debit> RoomGame::DebitsBorneOut() {
  std::vector<Debit> borne_out;
  for (auto it = waiting_debits_.begin(); it != waiting_debits_.end();) {
    const std::optional<bool> verdict =
        it->hole ? BorneOut(it->debit.reporter, it->debit.user_id, *it->hole) : std::nullopt;
    if (!verdict) {
      ++it;
      continue;
    }
    if (*verdict) borne_out.push_back(it->debit);
    it = waiting_debits_.erase(it);
  }
  return borne_out;
}

// Skins points over the holes up to `last_hole`: on each hole a player earns one point for every
// other player of that hole who did not take strictly fewer strokes. With the prizes on, a prize
// winner's strokes count one less: `lowered`, when named, is taken to have won every prize, and
// the others each prize but his, which gives him the most points he can have had (an empty name:
// every other player is lowered, the fewest points of the one counted).
int64_t RoomGame::SkinsPoints(const std::string& user_id, uint8_t last_hole,
                              const std::string& lowered) const {
  const Player* counted = Find(user_id);
  int64_t points = 0;
  for (const auto& [hole, strokes] : counted->holes) {
    if (hole > last_hole) break;
    const bool own_lowered = terms_.prizes && lowered == user_id;
    const int own = strokes - (own_lowered ? 1 : 0);
    for (const auto& [other_id, other] : players_) {
      if (other_id == user_id) continue;
      const auto other_hole = other.holes.find(hole);
      if (other_hole == other.holes.end()) continue;
      const bool other_lowered = terms_.prizes && lowered.empty();
      const int theirs = other_hole->second - (other_lowered ? 1 : 0);
      if (theirs >= own) ++points;
    }
  }
  return points;
}

std::optional<bool> RoomGame::BorneOut(const std::string& reporter, const std::string& payer,
                                       uint8_t hole) const {
  const Player* winner = Find(reporter);
  const Player* loser = Find(payer);
  if (winner == nullptr || loser == nullptr || !winner->holes.contains(hole)) return false;
  if (!loser->holes.contains(hole)) {
    // A player who left before he finished the hole never reports it.
    return loser->left ? std::optional(false) : std::nullopt;
  }
  if (terms_.mode == GameMode::kVegas) {
    // A prize lowers the winner's strokes by one, so he may have taken as many as the loser.
    return winner->holes.at(hole) <= loser->holes.at(hole);
  }
  if (terms_.mode == GameMode::kSkins) {
    return SkinsPoints(reporter, hole, reporter) >= SkinsPoints(payer, hole, "");
  }
  // Stroke play: the winners have the fewest strokes over the holes played.
  const auto total = [hole](const Player& player) {
    int64_t strokes = 0;
    for (const auto& [number, taken] : player.holes) {
      if (number <= hole) strokes += taken;
    }
    return strokes;
  };
  return total(*winner) <= total(*loser);
}

bool RoomGame::Finished() const {
  if (!begun_ || !over_) return false;
  return std::none_of(players_.begin(), players_.end(), [this](const auto& entry) {
    return MayReport(entry.first);
  });
}

bool RoomGame::RoundAgrees(const Player& player) const {
  const uint8_t holes = player.claimed_holes;
  if (!player.claimed_total || holes < 1 || holes > course_.holes.Count() ||
      (course_.holes_known && holes != course_.holes.Count()) || player.holes.size() != holes) {
    return false;
  }
  const int32_t strokes =
      std::accumulate(player.holes.begin(), player.holes.end(), 0,
                      [](int32_t sum, const auto& hole) { return sum + hole.second; });
  return strokes == *player.claimed_total;
}

void RoomGame::TakeResult(std::string_view host_id, const TGameResult& result) {
  if (!begun_ || over_) return;
  HostBack(host_id);
  const size_t entries = std::min<size_t>(result.player_count, result.entries.size());
  for (size_t i = 0; i < entries; ++i) {
    const TResultEntry& entry = result.entries[i];
    const std::string user_id = NormalizeUserId(entry.key.UserID);
    Player* player = Find(user_id);
    // Each of the game's players once; strangers are not booked.
    if (player == nullptr || player->result_offered) continue;
    player->result_offered = true;
    // The service saw who left while the game ran: only they count as leavers, and never as
    // having finished.
    if ((entry.left != 0) != player->left) continue;
    if (player->left) {
      player->counts_as_left = true;
      continue;
    }
    player->claimed_total = entry.total_strokes;
    player->claimed_holes = result.holes_played;
  }
  result_waiting_ = true;
}

std::vector<GameBooking> RoomGame::Bookings() {
  std::vector<GameBooking> bookings;
  for (const auto& [user_id, player] : players_) {
    if (player.counts_as_left) {
      bookings.push_back({user_id, std::nullopt});
    } else if (player.claimed_total && RoundAgrees(player)) {
      bookings.push_back({user_id, player.claimed_total});
    } else if (player.claimed_total) {
      return {};
    }
  }
  result_waiting_ = false;
  return bookings;
}

std::optional<std::vector<GameBooking>> RoomGame::ResultNowComplete() {
  if (!result_waiting_) return std::nullopt;
  std::vector<GameBooking> bookings = Bookings();
  if (result_waiting_) return std::nullopt;
  return bookings;
}

std::vector<GameBooking> RoomGame::ResultAtClose() {
  if (!result_waiting_) return {};
  std::vector<GameBooking> bookings = Bookings();
  result_waiting_ = false;
  return bookings;
}

bool RoomGame::MayLose(std::string_view user_id, int64_t amount) const {
  const Player* player = Find(user_id);
  return player != nullptr && amount > 0 && player->lost + amount <= player->loss_bound;
}

void RoomGame::Lost(std::string_view user_id, int64_t amount) {
  if (Player* player = Find(user_id)) player->lost += amount;
}

}  // namespace wz::service
