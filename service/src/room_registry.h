#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>

#include "platform/base/clock.h"
#include "protocol/lobby/lobby_records.h"
#include "room_game.h"

namespace wz {

// The rooms as their hosts report them. The service numbers a room when it is created; after that
// only the room's members (its creator, then the players the latest report lists) may report it,
// and a room whose reports stop expires.
class RoomRegistry {
 public:
  struct Room {
    uint16_t number = 0;
    TRoomSummary summary;
    std::set<int32_t> members;  // connection numbers allowed to report the room
    RoomGame game;              // the room's current or last game
    TimeStamp last_report = 0;

    // The host is the player in slot 0.
    bool IsHost(int32_t conn) const {
      return !summary.PlayerKeys[0].UserID.empty() && summary.PlayerKeys[0].ConnNo == conn;
    }
  };

  enum class UpdateResult { kApplied, kClosed, kUnknownRoom, kNotMember };
  enum ListKind : uint8_t { kListAll = 0, kListWaiting = 1, kListObservable = 2 };

  RoomRegistry(Clock& clock, uint32_t expiry_ms) : clock_(clock), expiry_ms_(expiry_ms) {}

  // Numbers a new room with the lowest free 16-bit number; empty when every number is taken.
  // The creator leaves any room it was a member of.
  std::optional<uint16_t> Create(const TUserKey& creator, const RoomCreateRequest& request);

  // Applies a report whose player keys the caller has already checked against the connections.
  UpdateResult Update(int32_t sender, const RoomUpdate& update);

  void ForgetConnection(int32_t conn);
  void ExpireStale();

  const Room* Find(uint16_t number) const;
  Room* Find(uint16_t number);
  // The room a connection is a member of, if any.
  const Room* RoomOf(int32_t conn) const;
  Room* RoomOf(int32_t conn);
  RoomListAnswer Page(uint8_t kind, uint16_t page) const;
  size_t Count() const { return rooms_.size(); }

 private:
  Clock& clock_;
  uint32_t expiry_ms_;
  std::map<uint16_t, Room> rooms_;
};

}  // namespace wz
