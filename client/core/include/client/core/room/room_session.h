#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client/core/room/room_events.h"
#include "client/core/session/my_info.h"
#include "client/core/settings/client_config.h"
#include "protocol/room/room_records.h"

namespace wz::client {

// The room protocol as one member runs it, without a screen: the members and the host's
// authority, the host's join decisions, leaves, kicks and the change of host, the liveness ring
// and the room's chat. It works on the own record and the room record it is given, takes relays
// and the time, and says what it asks of the client as events, which its owner takes after each
// call (Take) and carries out in order.
//
// Every relay names its sender's connection (the service writes it in). The room takes the host's
// messages (state, removal, close, start) only from the connection of the player in slot 0, a
// player's state and leave only from that player, a member's removal only from itself, the host or
// its ring successor, chat and heartbeats only from members under their own IDs, and every record
// only when it is whole and within the client's tables.
class RoomSession {
 public:
  static constexpr uint32_t kKeepupMs = 5000;
  static constexpr uint32_t kConCheckMs = 10000;
  static constexpr uint32_t kSilentPredecessorMs = 60000;
  static constexpr uint32_t kOutWaitMs = 5000;
  static constexpr size_t kChatTextMax = 80;

  RoomSession(const ClientConfig& config, TMyInfo& my, TRoomState& room);
  RoomSession(const RoomSession&) = delete;
  RoomSession& operator=(const RoomSession&) = delete;

  // What the calls since the last Take asked of the client, in order.
  RoomEvents Take();

  // The room opens on this client (after a creation or an accepted join), at `now`: nothing of
  // the last room is left, and the ring's timer starts.
  void Opened(uint32_t now);
  // A PKT_RELAY body for this client, received at `now`.
  void Receive(std::span<const uint8_t> relay_body, uint32_t now);
  // The room's timers fall due.
  void KeepupTick();
  void RingTick(uint32_t now);
  void LeaveWaitOver();

  // The user leaves: false while a player waits for its leave to be taken.
  bool Leave();
  // The host kicks a player or an observer.
  void Kick(const TUserKey& key);

  // Senders.
  void SendRoomUpdate();
  void SendLeave(const TUserKey& key);
  void SendUserRemoved(const TUserKey& key);
  void RemoveUser(const TUserKey& key, uint8_t show_message);
  void SendRoomState(const TUserKey& key, RelayScope scope);
  void SendPlayerState(const TUserKey& key, RelayScope scope);
  void SendRoomChat(const TUserKey& key, int32_t color, uint8_t game_flag, bool own_id_prefix,
                    RelayScope scope, const std::string& text);
  void SendRoomClosed();
  void SendHeartbeat();

  // The room changed here: the host's clamps are applied to the record, then the screen redraws.
  void Changed();
  void AddLine(int32_t color, std::string text);
  void Emit(RoomEvent event) { events_.push_back(std::move(event)); }

  // The host's own limits on the room record: beginner level plays no mode and no bet, a guest's
  // room is beginner level, a free account plays no hard level.
  void ApplyHostClamps();

  std::optional<size_t> FindPlayer(const std::string& id) const;
  std::optional<size_t> FindObserver(const std::string& id) const;
  // The member on a connection as this copy of the room knows it; null for none.
  const TUserKey* MemberOnConnection(int32_t conn) const;
  bool IsHost() const { return my_.IsHost != 0; }
  bool Leaving() const { return leaving_; }
  const std::string& OwnId() const { return my_.UserKey.UserID; }
  uint16_t RoomNo16() const { return static_cast<uint16_t>(my_.RoomNo); }
  int32_t HostConn() const { return room_.Players[0].Key.ConnNo; }
  const ClientConfig& Config() const { return config_; }
  const RoomTables& Tables() const { return tables_; }
  TMyInfo& My() { return my_; }
  const TMyInfo& My() const { return my_; }
  TRoomState& Room() { return room_; }
  const TRoomState& Room() const { return room_; }

 private:
  void HandleJoinRequest(int32_t sender, std::span<const uint8_t> payload);
  void AcceptPlayer(const TJoinRequest& request);
  void AcceptObserver(const TJoinRequest& request);
  void HandleUserLeft(int32_t sender, int32_t sub_code, std::span<const uint8_t> payload);
  void HandleRemoved(int32_t sender, std::span<const uint8_t> payload);
  void HandleRoomState(int32_t sender, std::span<const uint8_t> payload);
  void HandlePlayerState(int32_t sender, std::span<const uint8_t> payload);
  void HandleRoomChat(int32_t sender, std::span<const uint8_t> payload);
  void HandleRoomClosed(int32_t sender);
  void HandleHeartbeat(int32_t sender, std::span<const uint8_t> payload, uint32_t now);
  void LeaveToLobby(std::optional<size_t> message);
  void CloseRoomAsHost();
  // Whether the member on `sender` may report the member `id` gone (ROOM_LEAVE or
  // ROOM_USER_REMOVED).
  bool MayRemove(int32_t sender, int32_t sub_code, const std::string& id) const;
  std::vector<int32_t> Receivers(const TUserKey& key, RelayScope scope, bool include_sender) const;
  void Relay(int32_t conn, std::vector<uint8_t> payload);

  const ClientConfig& config_;
  TMyInfo& my_;
  TRoomState& room_;
  RoomTables tables_;
  RoomEvents events_;
  uint32_t heartbeat_time_ = 0;
  std::string heartbeat_sender_;
  std::string ring_predecessor_;
  bool leaving_ = false;
};

}  // namespace wz::client
