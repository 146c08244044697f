#include "room_members.h"

#include <algorithm>

#include "protocol/room/room_records.h"

namespace wz::service {
namespace {

const RoomMember* FindIn(const std::vector<RoomMember>& members, int32_t conn) {
  const auto found = std::find_if(members.begin(), members.end(),
                                  [conn](const RoomMember& m) { return m.key.ConnNo == conn; });
  return found == members.end() ? nullptr : &*found;
}

bool EraseFrom(std::vector<RoomMember>& members, int32_t conn) {
  return std::erase_if(members, [conn](const RoomMember& m) { return m.key.ConnNo == conn; }) > 0;
}

}  // namespace

RoomMembers::RoomMembers(const TUserKey& creator, uint8_t player_places, TimeStamp now)
    : player_places_(player_places) {
  players_.push_back({creator, now});
}

std::optional<RoomMembers::Role> RoomMembers::RoleOf(int32_t conn) const {
  if (FindIn(players_, conn) != nullptr) return Role::kPlayer;
  if (FindIn(observers_, conn) != nullptr) return Role::kObserver;
  return std::nullopt;
}

const RoomMember* RoomMembers::Find(int32_t conn) const {
  const RoomMember* player = FindIn(players_, conn);
  return player != nullptr ? player : FindIn(observers_, conn);
}

const RoomMember* RoomMembers::FindById(std::string_view user_id) const {
  for (const std::vector<RoomMember>* members : {&players_, &observers_}) {
    for (const RoomMember& member : *members) {
      if (member.key.UserID == user_id) return &member;
    }
  }
  return nullptr;
}

bool RoomMembers::Add(Role role, const TUserKey& key, TimeStamp now) {
  if (Find(key.ConnNo) != nullptr || FindById(key.UserID) != nullptr) return false;
  std::vector<RoomMember>& members = role == Role::kPlayer ? players_ : observers_;
  const size_t places = role == Role::kPlayer ? player_places_ : kRoomObservers;
  if (members.size() >= places) return false;
  members.push_back({key, now});
  departed_.erase(key.ConnNo);
  return true;
}

std::optional<RoomMembers::Role> RoomMembers::Remove(int32_t conn, bool departing) {
  std::optional<Role> role;
  if (EraseFrom(players_, conn)) {
    role = Role::kPlayer;
  } else if (EraseFrom(observers_, conn)) {
    role = Role::kObserver;
  }
  if (role && departing) departed_.insert(conn);
  return role;
}

void RoomMembers::Heard(int32_t conn, TimeStamp now) {
  for (std::vector<RoomMember>* members : {&players_, &observers_}) {
    for (RoomMember& member : *members) {
      if (member.key.ConnNo == conn) member.heard = now;
    }
  }
}

bool RoomMembers::SilentFor(int32_t conn, TimeStamp now, uint32_t limit) const {
  const RoomMember* member = Find(conn);
  return member != nullptr && HasElapsed(now, member->heard, limit);
}

}  // namespace wz::service
