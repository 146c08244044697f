#pragma once

#include <cstdint>
#include <optional>

#include "room_members.h"

namespace wz::service {

// Who takes part in a room relay, as the room protocol has them. The host is also a player.
enum RelayParty : uint8_t {
  kPartyHost = 1,
  kPartyPlayer = 2,
  kPartyObserver = 4,
  kPartyDeparted = 8,  // left by its own word, its host's confirmation still to come
  kPartyOutsider = 16,
};

// Who may send a room payload of a sub-code, and who may receive it (masks of RelayParty).
struct RelayKind {
  uint8_t senders = 0;
  uint8_t receivers = 0;
};

// Empty for a sub-code the room protocol does not have.
std::optional<RelayKind> RelayKindOf(int32_t sub_code);

// The parties a connection is of in a room.
uint8_t PartyOf(const RoomMembers& members, int32_t conn);

}  // namespace wz::service
