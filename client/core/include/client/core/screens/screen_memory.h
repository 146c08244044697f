#pragma once

#include <array>
#include <cstdint>

#include "client/core/widgets/user_list_model.h"
#include "protocol/lobby/lobby_records.h"

namespace wz::client {

// The lobby's state that outlives the lobby screen: returning from a room shows the same list kind
// and page.
struct LobbyState {
  uint8_t RoomListKind = 0;
  int32_t RoomPage = 0;
  int32_t RoomPageCount = 0;
  std::array<TRoomSummary, kPageRows> RoomList{};
  int32_t LobbyReportCount = 0;
};

// What the screens keep while the program runs, beyond the life of each screen.
struct ScreenMemory {
  LobbyState lobby;
  // The user list's kind and page, shared by the lobby's list and the room's.
  UserListState users;
  // The club picker's first club shown.
  int32_t first_club = 0;
  // The beginner dialog was closed for this run.
  bool beginner_dialog_closed = false;
};

}  // namespace wz::client
