#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/base/byte_codec.h"

namespace wz {

// Whereabouts of a user.
enum Location : uint8_t {
  LOC_NONE = 0,
  LOC_LOBBY = 1,
  LOC_ROOM = 2,
  LOC_PLAYING = 3,
  LOC_OBSERVING = 4,
};

// The identity of a user on the wire: level, ID and the service's number of its connection.
struct TUserKey {
  static constexpr size_t kSize = 18;
  static constexpr size_t kUserIdWidth = 13;  // at most 12 characters and the NUL

  uint8_t Level = 0;
  std::string UserID;
  int32_t ConnNo = 0;

  bool operator==(const TUserKey&) const = default;
};
static_assert(1 + TUserKey::kUserIdWidth + 4 == TUserKey::kSize);

void WriteUserKey(ByteWriter& out, const TUserKey& key);
TUserKey ReadUserKey(ByteReader& in);

// One player of a room; a player's own slot is also kept in TMyInfo.
struct TPlayerSlot {
  static constexpr size_t kSize = 28;

  TUserKey Key;
  char Sex = 0;
  uint16_t GolferType = 0;
  int32_t Balls = 0;
  uint8_t Ready = 0;
  uint16_t Team = 0;

  bool operator==(const TPlayerSlot&) const = default;
};
static_assert(TUserKey::kSize + 1 + 2 + 4 + 1 + 2 == TPlayerSlot::kSize);

void WritePlayerSlot(ByteWriter& out, const TPlayerSlot& slot);
TPlayerSlot ReadPlayerSlot(ByteReader& in);

// The answer to PKT_MY_INFO and PKT_USER_INFO.
struct TUserInfoRec {
  static constexpr size_t kSize = 56;

  int32_t Code = 0;  // PKT_MY_INFO or PKT_USER_INFO
  TUserKey Key;
  uint8_t Age = 0;
  char Sex = 0;
  uint8_t Location = LOC_NONE;
  int32_t HardRank = 0;
  int32_t EasyRank = 0;
  float HardAverage = 0;
  float EasyAverage = 0;
  int32_t GamesPlayed = 0;
  int32_t Balls = 0;
  int32_t RoomNo = 0;
  uint8_t CommissionPercent = 0;  // PKT_MY_INFO only
};
static_assert(4 + TUserKey::kSize + 1 + 1 + 1 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 1 + 2 ==
              TUserInfoRec::kSize);

std::vector<uint8_t> EncodeUserInfo(const TUserInfoRec& info);
// Empty when the body is shorter than the record or an average is not a finite number.
std::optional<TUserInfoRec> DecodeUserInfo(std::span<const uint8_t> body);

}  // namespace wz
