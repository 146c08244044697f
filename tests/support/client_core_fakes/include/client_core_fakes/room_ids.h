#pragma once

#include <string>
#include <vector>

#include "protocol/room/room_records.h"

namespace wz::client::testing_client {

// The ids of a room record's players, slot by slot.
inline std::vector<std::string> PlayerIds(const TRoomState& room) {
  std::vector<std::string> ids;
  for (size_t i = 0; i < room.PlayerCount; ++i) ids.push_back(room.Players[i].Key.UserID);
  return ids;
}

}  // namespace wz::client::testing_client
