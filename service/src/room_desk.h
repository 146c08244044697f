#pragma once

#include <cstdint>
#include <map>
#include <span>

#include "outbox.h"
#include "platform/base/clock.h"
#include "protocol/room/room_records.h"
#include "room_registry.h"
#include "room_terms.h"
#include "send_limit.h"
#include "service_settings.h"
#include "session_registry.h"

namespace wz::service {

// Rooms and what their members relay to each other: rooms made, reported and listed, and each
// relay checked against what its sender may say to its receiver in their room before it goes on.
// A joiner sends join requests at a bounded rate.
class RoomDesk {
 public:
  RoomDesk(Outbox& outbox, Clock& clock, const ServiceSettings& settings,
           const SessionRegistry& sessions, RoomRegistry& rooms);

  void Opened(int32_t conn);
  void Closed(int32_t conn) { join_limits_.erase(conn); }

  void CreateRoom(int32_t conn, const Session& session, std::span<const uint8_t> body);
  void UpdateRoom(int32_t conn, std::span<const uint8_t> body);
  void ListRooms(int32_t conn, std::span<const uint8_t> body);
  void Relay(int32_t conn, const Session& session, std::span<const uint8_t> body);

 private:
  // A room may bet no more than the bet tables of this server let any of its hosts set.
  bool WithinBetCaps(const RoomTerms& terms) const;
  // Whether a room relay may go from one member to another; a carried relay also tells the
  // service what it learns of the room (members, host, terms, leaves).
  bool MayCarry(int32_t conn, const Session& sender, const Session& target,
                const TRoomRelayHeader& head, std::span<const uint8_t> payload);
  bool CarryJoinRequest(int32_t conn, const Session& sender, int32_t to,
                        std::span<const uint8_t> payload);
  bool CarryJoinAnswer(int32_t conn, const Session& target, std::span<const uint8_t> payload);
  bool CarryLeave(RoomRegistry::Room& room, int32_t conn, const Session& sender,
                  std::span<const uint8_t> payload);
  bool CarryRemoval(RoomRegistry::Room& room, int32_t conn, std::span<const uint8_t> payload);
  bool CarryKick(RoomRegistry::Room& room, const Session& target, std::span<const uint8_t> payload);
  bool CarryChat(const RoomRegistry::Room& room, int32_t conn, const Session& sender,
                 std::span<const uint8_t> payload);
  bool CarryStart(RoomRegistry::Room& room, const Session& target,
                  std::span<const uint8_t> payload);
  bool CarryGameMessage(const RoomRegistry::Room& room, int32_t conn, const Session& sender,
                        int32_t to, std::span<const uint8_t> payload);

  Outbox& outbox_;
  Clock& clock_;
  const ServiceSettings& settings_;
  const SessionRegistry& sessions_;
  RoomRegistry& rooms_;
  std::map<int32_t, SendLimit> join_limits_;
};

}  // namespace wz::service
