#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "platform/base/clock.h"
#include "protocol/lobby/user_records.h"

namespace wz::service {

// One member of a room as the service knows it.
struct RoomMember {
  TUserKey key;         // as the service gave it at login
  TimeStamp heard = 0;  // the member's last heartbeat, or its joining
};

// The members of one room, learned from the join exchange the service carried: players in the
// order of their slots, the host first, and observers in joining order. Every member's client
// drops the same slot when a player goes, so the player now first is the host everywhere.
class RoomMembers {
 public:
  enum class Role : uint8_t { kPlayer, kObserver };

  // `player_places`: the room's places for players, fixed when it is made.
  RoomMembers(const TUserKey& creator, uint8_t player_places, TimeStamp now);
  uint8_t PlayerPlaces() const { return player_places_; }

  // The host's connection; 0 when no player is left.
  int32_t HostConn() const { return players_.empty() ? 0 : players_[0].key.ConnNo; }
  bool IsHost(int32_t conn) const { return conn != 0 && conn == HostConn(); }
  std::optional<Role> RoleOf(int32_t conn) const;
  const RoomMember* Find(int32_t conn) const;
  const RoomMember* FindById(std::string_view user_id) const;
  const std::vector<RoomMember>& Players() const { return players_; }

  // False when that role's places are taken or the connection is already a member.
  bool Add(Role role, const TUserKey& key, TimeStamp now);
  // Takes a member out; the role it had, empty when it was none. A member that leaves by its own
  // word stays departed until its host confirms it: it may still tell the room it leaves.
  std::optional<Role> Remove(int32_t conn, bool departing);
  bool IsDeparted(int32_t conn) const { return departed_.contains(conn); }
  void ForgetDeparted(int32_t conn) { departed_.erase(conn); }

  void Heard(int32_t conn, TimeStamp now);
  // True when the member has sent no heartbeat (nor joined) for `limit` milliseconds.
  bool SilentFor(int32_t conn, TimeStamp now, uint32_t limit) const;

 private:
  uint8_t player_places_;
  std::vector<RoomMember> players_;
  std::vector<RoomMember> observers_;
  std::set<int32_t> departed_;
};

}  // namespace wz::service
