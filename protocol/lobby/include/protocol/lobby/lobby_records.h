#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "protocol/lobby/user_records.h"

namespace wz {

enum RoomStateCode : uint8_t {
  ROOMSTATE_NONE = 0,
  ROOMSTATE_WAITING = 1,
  ROOMSTATE_PLAYING = 2,
};

// One room as the service lists it.
struct TRoomSummary {
  static constexpr size_t kSize = 115;
  static constexpr size_t kNameWidth = 31;
  static constexpr size_t kMaxPlayers = 4;

  int32_t RoomNumber = 0;
  uint8_t GameLevel = 0;
  std::string RoomName;
  uint8_t Secret = 0;
  uint8_t MaxPlayers = 0;
  uint8_t PlayerCount = 0;
  uint8_t Club = 0;
  uint8_t Course = 0;
  uint8_t State = ROOMSTATE_NONE;
  uint8_t ObserversAllowed = 0;
  std::array<TUserKey, kMaxPlayers> PlayerKeys{};
};
static_assert(4 + 1 + TRoomSummary::kNameWidth + 7 + 4 * TUserKey::kSize == TRoomSummary::kSize);

void WriteRoomSummary(ByteWriter& out, const TRoomSummary& room);
TRoomSummary ReadRoomSummary(ByteReader& in);

// PKT_ROOM_CREATE request and answer.
struct RoomCreateRequest {
  static constexpr size_t kSize = 145;
  uint8_t observers_allowed = 0;
  TRoomSummary room;
};
static_assert(4 + 1 + TRoomSummary::kSize + 25 == RoomCreateRequest::kSize);
std::vector<uint8_t> EncodeRoomCreateRequest(const RoomCreateRequest& request);
std::optional<RoomCreateRequest> DecodeRoomCreateRequest(std::span<const uint8_t> body);
inline constexpr size_t kRoomCreateAnswerSize = 6;
std::vector<uint8_t> EncodeRoomCreateAnswer(uint16_t room_number);

// PKT_ROOM_UPDATE, the host's report of its room.
struct RoomUpdate {
  static constexpr size_t kSize = 148;
  uint16_t room_number = 0;
  uint8_t state = ROOMSTATE_NONE;
  uint8_t observers_allowed = 0;
  TRoomSummary room;
};
static_assert(4 + 2 + 1 + 1 + TRoomSummary::kSize + 25 == RoomUpdate::kSize);
std::vector<uint8_t> EncodeRoomUpdate(const RoomUpdate& update);
std::optional<RoomUpdate> DecodeRoomUpdate(std::span<const uint8_t> body);

// PKT_ROOM_LIST request (kind 0 all, 1 waiting, 2 observable) and answer (a page of ten).
struct PageRequest {
  static constexpr size_t kSize = 7;
  uint8_t kind = 0;
  uint16_t page = 0;
};
std::vector<uint8_t> EncodePageRequest(int32_t code, const PageRequest& request);
std::optional<PageRequest> DecodePageRequest(std::span<const uint8_t> body);

inline constexpr size_t kPageRows = 10;

struct RoomListAnswer {
  static constexpr size_t kSize = 1410;
  static constexpr size_t kEntrySize = 140;
  uint16_t page_count = 0;
  std::vector<TRoomSummary> rooms;  // at most kPageRows
};
static_assert(4 + 3 + 2 + 1 + kPageRows * RoomListAnswer::kEntrySize == RoomListAnswer::kSize);
std::vector<uint8_t> EncodeRoomListAnswer(const RoomListAnswer& answer);
std::optional<RoomListAnswer> DecodeRoomListAnswer(std::span<const uint8_t> body);

// PKT_USER_LIST answer (the request is a PageRequest with kinds 1..4, the LOC_ values).
struct UserListAnswer {
  static constexpr size_t kSize = 189;
  uint8_t kind = 0;
  uint16_t page = 0;
  uint16_t page_count = 0;
  std::array<TUserKey, kPageRows> users{};
};
static_assert(4 + 1 + 2 + 2 + kPageRows * TUserKey::kSize == UserListAnswer::kSize);
std::vector<uint8_t> EncodeUserListAnswer(const UserListAnswer& answer);
std::optional<UserListAnswer> DecodeUserListAnswer(std::span<const uint8_t> body);

// PKT_LOBBY_CHAT, both directions.
inline constexpr size_t kLobbyChatSize = 65;
inline constexpr size_t kLobbyChatWidth = 61;
std::vector<uint8_t> EncodeLobbyChat(std::string_view line);
std::optional<std::string> DecodeLobbyChat(std::span<const uint8_t> body);

// PKT_KEEP_ALIVE: the user's key and whereabouts.
struct KeepAlive {
  static constexpr size_t kSize = 27;
  TUserKey key;
  uint8_t location = LOC_NONE;
  uint32_t room_no = 0;
};
static_assert(4 + TUserKey::kSize + 1 + 4 == KeepAlive::kSize);
std::vector<uint8_t> EncodeKeepAlive(const KeepAlive& keep_alive);
std::optional<KeepAlive> DecodeKeepAlive(std::span<const uint8_t> body);

// PKT_NOTICE and its kinds; PKT_SHUTDOWN and PKT_FORCED_END are the code alone.
enum NoticeKind : uint16_t {
  NOTICE_PAYMENT = 17,
  NOTICE_FORCED_END = 18,
  NOTICE_DISCONNECT = 19,
  NOTICE_ROOM_LINE = 24,
  NOTICE_RESTRICT = 33,
};
inline constexpr size_t kNoticeSize = 6;
std::vector<uint8_t> EncodeNotice(uint16_t kind);
std::optional<uint16_t> DecodeNotice(std::span<const uint8_t> body);
std::vector<uint8_t> EncodeCodeOnly(int32_t code);

}  // namespace wz
