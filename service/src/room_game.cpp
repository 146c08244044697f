#include "room_game.h"

#include <algorithm>
#include <numeric>

#include "user_ids.h"

namespace wz {

RoomGame::RoomGame(const Course& course, const std::vector<Entrant>& entrants)
    : begun_(true), course_(course), players_at_start_(entrants.size()) {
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
  return player->holes.emplace(hole, strokes).second;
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

std::optional<GameBooking> RoomGame::CompletedRound(std::string_view user_id) {
  Player* player = Find(user_id);
  if (player == nullptr || player->left || !RoundAgrees(*player)) return std::nullopt;
  GameBooking booking{std::string(user_id), player->claimed_total};
  player->claimed_total.reset();
  return booking;
}

std::optional<std::vector<GameBooking>> RoomGame::TakeResult(std::string_view host_id,
                                                             const TGameResult& result) {
  if (!begun_ || over_) return std::nullopt;
  HostBack(host_id);
  std::vector<GameBooking> bookings;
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
      bookings.push_back({user_id, std::nullopt});
      continue;
    }
    player->claimed_total = entry.total_strokes;
    player->claimed_holes = result.holes_played;
    if (std::optional<GameBooking> round = CompletedRound(user_id)) bookings.push_back(*round);
  }
  return bookings;
}

bool RoomGame::MayLose(std::string_view user_id, int64_t amount) const {
  const Player* player = Find(user_id);
  return player != nullptr && amount > 0 && player->lost + amount <= player->loss_bound;
}

void RoomGame::Lost(std::string_view user_id, int64_t amount) {
  if (Player* player = Find(user_id)) player->lost += amount;
}

}  // namespace wz
