#include "room_registry.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace wz {
namespace {

uint8_t PlayerPlaces(uint8_t max_players) {
  return std::clamp<uint8_t>(max_players, 1, TRoomSummary::kMaxPlayers);
}

}  // namespace

std::optional<uint16_t> RoomRegistry::Create(const TUserKey& creator,
                                             const RoomCreateRequest& request) {
  ForgetConnection(creator.ConnNo);
  uint32_t number = 0;
  for (const auto& [taken, room] : rooms_) {
    if (taken != number) break;
    ++number;
  }
  if (number > UINT16_MAX) return std::nullopt;

  Room room;
  room.number = static_cast<uint16_t>(number);
  room.summary = request.room;
  room.summary.RoomNumber = room.number;
  room.summary.MaxPlayers = PlayerPlaces(request.room.MaxPlayers);
  room.summary.PlayerCount = 1;
  room.summary.State = ROOMSTATE_WAITING;
  room.summary.ObserversAllowed = request.observers_allowed != 0 ? 1 : 0;
  room.summary.PlayerKeys = {};
  room.summary.PlayerKeys[0] = creator;
  room.members.insert(creator.ConnNo);
  room.last_report = clock_.TimeMs();
  rooms_.emplace(room.number, std::move(room));
  return static_cast<uint16_t>(number);
}

RoomRegistry::UpdateResult RoomRegistry::Update(int32_t sender, const RoomUpdate& update) {
  const auto found = rooms_.find(update.room_number);
  if (found == rooms_.end()) return UpdateResult::kUnknownRoom;
  Room& room = found->second;
  if (!room.members.contains(sender)) return UpdateResult::kNotMember;
  if (update.state == ROOMSTATE_NONE) {
    rooms_.erase(found);
    return UpdateResult::kClosed;
  }
  const bool was_playing = room.summary.State == ROOMSTATE_PLAYING;
  room.summary = update.room;
  room.summary.RoomNumber = room.number;
  room.summary.State = update.state == ROOMSTATE_PLAYING ? ROOMSTATE_PLAYING : ROOMSTATE_WAITING;
  room.summary.ObserversAllowed = update.observers_allowed != 0 ? 1 : 0;
  room.summary.MaxPlayers = PlayerPlaces(update.room.MaxPlayers);
  room.members.clear();
  uint8_t players = 0;
  for (const TUserKey& key : room.summary.PlayerKeys) {
    if (key.UserID.empty()) continue;
    ++players;
    room.members.insert(key.ConnNo);
  }
  room.summary.PlayerCount = players;
  if (room.summary.State == ROOMSTATE_PLAYING && !was_playing) room.game = RoomGame(room.summary);
  room.last_report = clock_.TimeMs();
  if (room.members.empty()) {
    rooms_.erase(found);
    return UpdateResult::kClosed;
  }
  return UpdateResult::kApplied;
}

void RoomRegistry::ForgetConnection(int32_t conn) {
  for (auto it = rooms_.begin(); it != rooms_.end();) {
    const auto next = std::next(it);
    if (it->second.members.erase(conn) > 0 && it->second.members.empty()) rooms_.erase(it);
    it = next;
  }
}

void RoomRegistry::ExpireStale() {
  const TimeStamp now = clock_.TimeMs();
  for (auto it = rooms_.begin(); it != rooms_.end();) {
    const auto next = std::next(it);
    if (HasElapsed(now, it->second.last_report, expiry_ms_)) rooms_.erase(it);
    it = next;
  }
}

const RoomRegistry::Room* RoomRegistry::Find(uint16_t number) const {
  const auto found = rooms_.find(number);
  return found == rooms_.end() ? nullptr : &found->second;
}

RoomRegistry::Room* RoomRegistry::Find(uint16_t number) {
  return const_cast<Room*>(std::as_const(*this).Find(number));
}

const RoomRegistry::Room* RoomRegistry::RoomOf(int32_t conn) const {
  for (const auto& [number, room] : rooms_) {
    if (room.members.contains(conn)) return &room;
  }
  return nullptr;
}

RoomRegistry::Room* RoomRegistry::RoomOf(int32_t conn) {
  return const_cast<Room*>(std::as_const(*this).RoomOf(conn));
}

RoomListAnswer RoomRegistry::Page(uint8_t kind, uint16_t page) const {
  std::vector<const Room*> listed;
  for (const auto& [number, room] : rooms_) {
    const bool wanted = kind == kListWaiting      ? room.summary.State == ROOMSTATE_WAITING
                        : kind == kListObservable ? room.summary.ObserversAllowed != 0
                                                  : true;
    if (wanted) listed.push_back(&room);
  }
  RoomListAnswer answer;
  answer.page_count = static_cast<uint16_t>((listed.size() + kPageRows - 1) / kPageRows);
  const size_t first = size_t{page} * kPageRows;
  for (size_t i = first; i < listed.size() && i < first + kPageRows; ++i) {
    answer.rooms.push_back(listed[i]->summary);
  }
  return answer;
}

}  // namespace wz
