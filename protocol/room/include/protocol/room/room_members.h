#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "protocol/room/room_records.h"

namespace wz {

// The members a room record lists: its players' slots below PlayerCount and its observers below
// ObserverCount (never past the record's arrays, whatever the counts say).

// The slot of the player with an id.
std::optional<size_t> PlayerSlotOf(const TRoomState& room, std::string_view id);
// The place of the observer with an id in the room's observer list.
std::optional<size_t> ObserverEntryOf(const TRoomState& room, std::string_view id);
// The member, player or observer, on a connection; nothing when no member is.
const TUserKey* MemberOnConnection(const TRoomState& room, int32_t conn);

}  // namespace wz
