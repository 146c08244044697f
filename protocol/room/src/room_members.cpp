#include "protocol/room/room_members.h"

#include <algorithm>

namespace wz {
namespace {

size_t ListedPlayers(const TRoomState& room) {
  return std::min<size_t>(room.PlayerCount, kRoomPlayers);
}
size_t ListedObservers(const TRoomState& room) {
  return std::min<size_t>(room.ObserverCount, kRoomObservers);
}

}  // namespace

std::optional<size_t> PlayerSlotOf(const TRoomState& room, std::string_view id) {
  for (size_t i = 0; i < ListedPlayers(room); ++i) {
    if (room.Players[i].Key.UserID == id) return i;
  }
  return std::nullopt;
}

std::optional<size_t> ObserverEntryOf(const TRoomState& room, std::string_view id) {
  for (size_t i = 0; i < ListedObservers(room); ++i) {
    if (room.Observers[i].UserID == id) return i;
  }
  return std::nullopt;
}

const TUserKey* MemberOnConnection(const TRoomState& room, int32_t conn) {
  for (size_t i = 0; i < ListedPlayers(room); ++i) {
    if (room.Players[i].Key.ConnNo == conn) return &room.Players[i].Key;
  }
  for (size_t i = 0; i < ListedObservers(room); ++i) {
    if (room.Observers[i].ConnNo == conn) return &room.Observers[i];
  }
  return nullptr;
}

}  // namespace wz
