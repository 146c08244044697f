#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/game_info/client_game_info.h"
#include "protocol/game_setup/game_level.h"
#include "protocol/game_setup/game_mode.h"
#include "protocol/lobby/lobby_records.h"
#include "protocol/lobby/user_records.h"

namespace wz {

// The sub-codes of the relay payloads that room members exchange through the service.
enum RoomSubCode : int32_t {
  ROOM_JOIN_REQUEST = 20010,
  ROOM_JOIN_ANSWER = 20020,
  ROOM_LEAVE = 20030,
  ROOM_USER_REMOVED = 20040,
  ROOM_REMOVED = 20050,
  ROOM_STATE = 20060,
  ROOM_PLAYER_STATE = 20070,
  ROOM_CHAT = 20080,
  ROOM_CLOSED = 20090,
  ROOM_START_GAME = 20100,
  ROOM_GAME_MESSAGE = 20110,
  ROOM_HEARTBEAT = 20900,
};

// The result of a join request.
enum JoinResult : uint16_t {
  JOIN_ACCEPTED = 10,
  JOIN_REFUSED = 20,
  JOIN_BAD_PASSWORD = 30,
  JOIN_FULL = 40,
  JOIN_PLAYING = 50,
};

// Who receives a room state, a player state or a chat line.
enum RelayScope : uint8_t { SCOPE_ALL = 0, SCOPE_PLAYERS = 1, SCOPE_OBSERVERS = 2, SCOPE_ONE = 3 };

// The head of every room payload.
struct TRoomRelayHeader {
  static constexpr size_t kSize = 6;
  int32_t SubCode = 0;
  uint16_t RoomNumber = 0;
};
static_assert(4 + 2 == TRoomRelayHeader::kSize);

inline constexpr size_t kRoomPlayers = 4;
inline constexpr size_t kRoomObservers = 8;
inline constexpr size_t kRoomPasswordWidth = 13;  // at most 12 characters and the NUL
inline constexpr uint16_t kTeams = 2;

// The room as every member keeps it; the host's copy is the one that counts.
struct TRoomState {
  static constexpr size_t kSize = 324;

  int32_t RoomNumber = 0;
  std::string RoomName;
  uint8_t Secret = 0;
  uint8_t MaxPlayers = 0;
  uint8_t PlayerCount = 0;
  uint8_t State = ROOMSTATE_NONE;
  uint8_t GameLevel = 0;
  uint8_t GameMode = 0;
  uint16_t Betting = 0;
  uint8_t TeamPlay = 0;
  uint8_t Club = 0;
  uint8_t Course = 0;
  uint8_t OptNear = 0;
  uint8_t OptLongist = 0;
  uint8_t OptGive = 0;
  uint8_t ObserversAllowed = 0;
  uint16_t MaxObservers = 0;
  uint16_t ObserverCount = 0;
  uint8_t ObserverChat = 0;
  std::array<TPlayerSlot, kRoomPlayers> Players{};
  std::array<TUserKey, kRoomObservers> Observers{};
  std::string RoomPassword;

  bool operator==(const TRoomState&) const = default;
};
static_assert(4 + TRoomSummary::kNameWidth + 1 + 1 + 1 + 1 + 1 + 1 + 2 + 1 + 1 + 1 + 1 + 1 + 1 +
                  1 + 2 + 2 + 1 + kRoomPlayers * TPlayerSlot::kSize +
                  kRoomObservers * TUserKey::kSize + kRoomPasswordWidth ==
              TRoomState::kSize);

void WriteRoomState(ByteWriter& out, const TRoomState& room);
TRoomState ReadRoomState(ByteReader& in);

// The tables a received record is checked against: the clubs with their course counts and the
// number of golfers to choose from.
struct RoomTables {
  std::vector<uint8_t> course_counts;  // per club
  uint16_t golfer_count = 0;

  static RoomTables Of(const ClientGameInfo& info);
};

// A record from another client is taken only when every count, index and text fits; one that does
// not is dropped whole.
bool ValidPlayerSlot(const TPlayerSlot& slot, const RoomTables& tables);
bool ValidRoomState(const TRoomState& room, const RoomTables& tables);
bool ValidRoomSummary(const TRoomSummary& room);

// ROOM_JOIN_REQUEST.
struct TJoinRequest {
  static constexpr size_t kSize = 66;
  uint16_t RoomNumber = 0;
  TUserKey Joiner;
  uint8_t Observer = 0;
  std::string Password;
  TPlayerSlot Slot;
};
static_assert(TRoomRelayHeader::kSize + TUserKey::kSize + 1 + kRoomPasswordWidth +
                  TPlayerSlot::kSize ==
              TJoinRequest::kSize);

// ROOM_JOIN_ANSWER; a refusal carries only the result.
struct TJoinAnswer {
  static constexpr size_t kSize = 334;
  uint16_t RoomNumber = 0;
  uint8_t Observer = 0;
  TRoomState Room;
  uint8_t GolferType = 0;
  uint16_t Result = 0;
};
static_assert(TRoomRelayHeader::kSize + 1 + TRoomState::kSize + 1 + 2 == TJoinAnswer::kSize);

// ROOM_CHAT.
struct TRoomChat {
  static constexpr size_t kSize = 92;
  static constexpr size_t kTextWidth = 81;  // at most 80 characters and the NUL
  uint16_t RoomNumber = 0;
  int32_t Color = 0;
  std::string Text;
  uint8_t GameFlag = 0;
};
static_assert(TRoomRelayHeader::kSize + 4 + TRoomChat::kTextWidth + 1 == TRoomChat::kSize);

// The payload sizes of the short sub-codes.
inline constexpr size_t kKeyPayloadSize = TRoomRelayHeader::kSize + TUserKey::kSize;  // 24
inline constexpr size_t kRemovedPayloadSize = kKeyPayloadSize + 1;                     // 25
inline constexpr size_t kStatePayloadSize = TRoomRelayHeader::kSize + TRoomState::kSize;
inline constexpr size_t kPlayerStatePayloadSize = TRoomRelayHeader::kSize + TPlayerSlot::kSize;
static_assert(kStatePayloadSize == 330 && kPlayerStatePayloadSize == 34);

// The size a payload of a sub-code must have at least; empty for a sub-code the room does not
// know. The start text and game messages carry their own lengths.
std::optional<size_t> RoomPayloadMinimum(int32_t sub_code);

// The head of a payload; empty when it is shorter than its sub-code's record.
std::optional<TRoomRelayHeader> ReadRoomHeader(std::span<const uint8_t> payload);

std::vector<uint8_t> EncodeJoinRequest(const TJoinRequest& request);
std::optional<TJoinRequest> DecodeJoinRequest(std::span<const uint8_t> payload);
std::vector<uint8_t> EncodeJoinAnswer(const TJoinAnswer& answer);
std::optional<TJoinAnswer> DecodeJoinAnswer(std::span<const uint8_t> payload);
std::vector<uint8_t> EncodeRoomChat(const TRoomChat& chat);
std::optional<TRoomChat> DecodeRoomChat(std::span<const uint8_t> payload);
// ROOM_LEAVE, ROOM_USER_REMOVED and ROOM_HEARTBEAT: the head and one key.
std::vector<uint8_t> EncodeKeyPayload(int32_t sub_code, uint16_t room, const TUserKey& key);
std::optional<TUserKey> DecodeKeyPayload(std::span<const uint8_t> payload);
// ROOM_REMOVED: the key and the show-message flag.
std::vector<uint8_t> EncodeRemoved(uint16_t room, const TUserKey& key, uint8_t show_message);
std::optional<std::pair<TUserKey, uint8_t>> DecodeRemoved(std::span<const uint8_t> payload);
std::vector<uint8_t> EncodeRoomStatePayload(uint16_t room, const TRoomState& state);
std::optional<TRoomState> DecodeRoomStatePayload(std::span<const uint8_t> payload);
std::vector<uint8_t> EncodePlayerStatePayload(uint16_t room, const TPlayerSlot& slot);
std::optional<TPlayerSlot> DecodePlayerStatePayload(std::span<const uint8_t> payload);
std::vector<uint8_t> EncodeRoomClosed(uint16_t room);

// The summary of a room as the create request and the host's report carry it.
TRoomSummary SummaryOf(const TRoomState& room);

}  // namespace wz
