#include "room_game.h"

namespace wz {

RoomGame::RoomGame(const TRoomSummary& room)
    : begun_(true), level_(room.GameLevel), club_(room.Club), course_(room.Course) {
  for (const TUserKey& key : room.PlayerKeys) {
    if (!key.UserID.empty()) players_.insert(key.UserID);
  }
}

bool RoomGame::IsPlayer(std::string_view user_id) const {
  return begun_ && !user_id.empty() && players_.contains(user_id);
}

bool RoomGame::PlaysOn(uint8_t level, uint16_t club, uint8_t course) const {
  return begun_ && level == level_ && club == club_ && course == course_;
}

bool RoomGame::TakeHoleScore(const std::string& user_id, uint8_t hole) {
  if (!IsPlayer(user_id)) return false;
  return holes_reported_.emplace(user_id, hole).second;
}

bool RoomGame::TakeResult() {
  if (!begun_ || result_taken_) return false;
  result_taken_ = true;
  return true;
}

}  // namespace wz
