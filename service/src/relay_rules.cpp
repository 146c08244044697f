#include "relay_rules.h"

#include "protocol/room/room_records.h"

namespace wz::service {
namespace {

constexpr uint8_t kMembers = kPartyPlayer | kPartyObserver;

}  // namespace

std::optional<RelayKind> RelayKindOf(int32_t sub_code) {
  switch (sub_code) {
    // The joiner asks a player, who answers; only the host accepts (checked with the answer).
    case ROOM_JOIN_REQUEST: return RelayKind{kPartyOutsider | kPartyDeparted, kPartyPlayer};
    case ROOM_JOIN_ANSWER: return RelayKind{kPartyPlayer, kPartyOutsider | kPartyDeparted};
    // A player leaves for itself, to every other member, until its host confirms it.
    case ROOM_LEAVE: return RelayKind{kPartyPlayer | kPartyDeparted, kMembers};
    // The host, a leaving observer or a member whose ring neighbour fell silent tells the players.
    case ROOM_USER_REMOVED: return RelayKind{kMembers | kPartyDeparted, kPartyPlayer};
    case ROOM_REMOVED: return RelayKind{kPartyHost, kMembers | kPartyDeparted};
    case ROOM_STATE: return RelayKind{kPartyHost, kMembers};
    case ROOM_PLAYER_STATE: return RelayKind{kPartyPlayer, kMembers};
    case ROOM_CHAT: return RelayKind{kMembers, kMembers};
    case ROOM_CLOSED: return RelayKind{kPartyHost, kPartyObserver};
    case ROOM_START_GAME: return RelayKind{kPartyHost, kMembers};
    case ROOM_GAME_MESSAGE: return RelayKind{kMembers, kMembers};
    case ROOM_HEARTBEAT: return RelayKind{kMembers, kMembers};
    default: return std::nullopt;
  }
}

uint8_t PartyOf(const RoomMembers& members, int32_t conn) {
  if (members.IsHost(conn)) return kPartyHost | kPartyPlayer;
  if (const std::optional<RoomMembers::Role> role = members.RoleOf(conn)) {
    return *role == RoomMembers::Role::kPlayer ? kPartyPlayer : kPartyObserver;
  }
  return members.IsDeparted(conn) ? kPartyDeparted : kPartyOutsider;
}

}  // namespace wz::service
