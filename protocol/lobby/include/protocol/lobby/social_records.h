#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "protocol/lobby/user_records.h"

namespace wz {

inline constexpr size_t kGroupWidth = 13;

// One friend of a PKT_FRIEND_LIST answer.
struct FriendListItem {
  static constexpr size_t kSize = 27;
  std::string group;
  std::string user_id;
  uint8_t level = 0;
};
static_assert(kGroupWidth + TUserKey::kUserIdWidth + 1 == FriendListItem::kSize);

// The most friends one answer can carry within the longest accepted body.
inline constexpr size_t kMaxFriendsPerList = (10000 - 6) / FriendListItem::kSize;

std::vector<uint8_t> EncodeFriendList(const std::vector<FriendListItem>& friends);
std::optional<std::vector<FriendListItem>> DecodeFriendList(std::span<const uint8_t> body);

// PKT_FRIEND_GROUP and PKT_FRIEND_ADD requests: a group name and a friend's key.
struct FriendGroupRequest {
  static constexpr size_t kSize = 35;
  std::string group;
  TUserKey key;
};
static_assert(4 + kGroupWidth + TUserKey::kSize == FriendGroupRequest::kSize);
std::vector<uint8_t> EncodeFriendGroupRequest(int32_t code, const FriendGroupRequest& request);
std::optional<FriendGroupRequest> DecodeFriendGroupRequest(std::span<const uint8_t> body);

// The PKT_FRIEND_ADD answer: the request's 35 bytes and a result (0 added, 1 refused).
inline constexpr size_t kFriendAddAnswerSize = 37;
std::vector<uint8_t> EncodeFriendAddAnswer(std::span<const uint8_t> request, uint16_t result);

// PKT_FRIEND_DELETE: the friend's ID.
inline constexpr size_t kFriendDeleteSize = 17;
std::vector<uint8_t> EncodeFriendDelete(std::string_view user_id);
std::optional<std::string> DecodeFriendDelete(std::span<const uint8_t> body);

// PKT_FRIEND_STATUS: ten keys asked, ten whereabouts answered in the same order.
inline constexpr size_t kFriendStatusRows = 10;
inline constexpr size_t kFriendStatusRequestSize = 184;
inline constexpr size_t kFriendStatusAnswerSize = 234;

struct TFriendStatus {
  static constexpr size_t kSize = 23;
  TUserKey key;
  uint8_t status = 0;  // a LOC_ value
  uint16_t room_number = 0;
  int16_t server_index = -1;  // negative: not connected
};
static_assert(TUserKey::kSize + 1 + 2 + 2 == TFriendStatus::kSize);
static_assert(4 + kFriendStatusRows * TFriendStatus::kSize == kFriendStatusAnswerSize);
static_assert(4 + kFriendStatusRows * TUserKey::kSize == kFriendStatusRequestSize);

std::vector<uint8_t> EncodeFriendStatusRequest(const std::array<TUserKey, kFriendStatusRows>& keys);
std::optional<std::array<TUserKey, kFriendStatusRows>> DecodeFriendStatusRequest(
    std::span<const uint8_t> body);
std::vector<uint8_t> EncodeFriendStatusAnswer(
    const std::array<TFriendStatus, kFriendStatusRows>& rows);
std::optional<std::array<TFriendStatus, kFriendStatusRows>> DecodeFriendStatusAnswer(
    std::span<const uint8_t> body);

// PKT_MEMO, the whole body in both directions.
struct TMemoRec {
  static constexpr size_t kSize = 561;
  static constexpr size_t kTextWidth = 513;

  TUserKey addressee;
  TUserKey sender;
  std::string text;
  double time = 0;  // days since 30 December 1899, set by the service
};
static_assert(4 + 2 * TUserKey::kSize + TMemoRec::kTextWidth + 8 == TMemoRec::kSize);
std::vector<uint8_t> EncodeMemo(const TMemoRec& memo);
// Empty when the body is short or the time is not a finite number.
std::optional<TMemoRec> DecodeMemo(std::span<const uint8_t> body);

}  // namespace wz
