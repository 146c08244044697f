#include "protocol/lobby/social_records.h"

#include <cmath>

#include "protocol/frame/packet_codes.h"

namespace wz {

std::vector<uint8_t> EncodeFriendList(const std::vector<FriendListItem>& friends) {
  const size_t count = std::min(friends.size(), kMaxFriendsPerList);
  ByteWriter out(6 + count * FriendListItem::kSize);
  out.I32(PKT_FRIEND_LIST).U16(static_cast<uint16_t>(count));
  for (size_t i = 0; i < count; ++i) {
    out.Chars(friends[i].group, kGroupWidth).Chars(friends[i].user_id, TUserKey::kUserIdWidth);
    out.U8(friends[i].level);
  }
  return out.Take();
}

std::optional<std::vector<FriendListItem>> DecodeFriendList(std::span<const uint8_t> body) {
  ByteReader in(body);
  in.Skip(4);
  const size_t count = in.U16();
  if (!in.Ok() || in.Remaining() / FriendListItem::kSize < count) return std::nullopt;
  std::vector<FriendListItem> friends(count);
  for (FriendListItem& item : friends) {
    item.group = in.Chars(kGroupWidth);
    item.user_id = in.Chars(TUserKey::kUserIdWidth);
    item.level = in.U8();
  }
  if (!in.Ok()) return std::nullopt;
  return friends;
}

std::vector<uint8_t> EncodeFriendGroupRequest(int32_t code, const FriendGroupRequest& request) {
  ByteWriter out(FriendGroupRequest::kSize);
  out.I32(code).Chars(request.group, kGroupWidth);
  WriteUserKey(out, request.key);
  return out.Take();
}

std::optional<FriendGroupRequest> DecodeFriendGroupRequest(std::span<const uint8_t> body) {
  ByteReader in(body);
  in.Skip(4);
  FriendGroupRequest request;
  request.group = in.Chars(kGroupWidth);
  request.key = ReadUserKey(in);
  if (!in.Ok()) return std::nullopt;
  return request;
}

std::vector<uint8_t> EncodeFriendAddAnswer(std::span<const uint8_t> request, uint16_t result) {
  ByteWriter out(kFriendAddAnswerSize);
  const size_t head = std::min(request.size(), FriendGroupRequest::kSize);
  out.Bytes(request.first(head)).Zeros(FriendGroupRequest::kSize - head).U16(result);
  return out.Take();
}

std::vector<uint8_t> EncodeFriendDelete(std::string_view user_id) {
  ByteWriter out(kFriendDeleteSize);
  out.I32(PKT_FRIEND_DELETE).Chars(user_id, TUserKey::kUserIdWidth);
  return out.Take();
}

std::optional<std::string> DecodeFriendDelete(std::span<const uint8_t> body) {
  ByteReader in(body);
  in.Skip(4);
  std::string user_id = in.Chars(TUserKey::kUserIdWidth);
  if (!in.Ok()) return std::nullopt;
  return user_id;
}

std::vector<uint8_t> EncodeFriendStatusRequest(const std::array<TUserKey, kFriendStatusRows>& keys) {
  ByteWriter out(kFriendStatusRequestSize);
  out.I32(PKT_FRIEND_STATUS);
  for (const TUserKey& key : keys) WriteUserKey(out, key);
  return out.Take();
}

std::optional<std::array<TUserKey, kFriendStatusRows>> DecodeFriendStatusRequest(
    std::span<const uint8_t> body) {
  ByteReader in(body);
  in.Skip(4);
  std::array<TUserKey, kFriendStatusRows> keys;
  for (TUserKey& key : keys) key = ReadUserKey(in);
  if (!in.Ok()) return std::nullopt;
  return keys;
}

std::vector<uint8_t> EncodeFriendStatusAnswer(
    const std::array<TFriendStatus, kFriendStatusRows>& rows) {
  ByteWriter out(kFriendStatusAnswerSize);
  out.I32(PKT_FRIEND_STATUS);
  for (const TFriendStatus& row : rows) {
    WriteUserKey(out, row.key);
    out.U8(row.status).U16(row.room_number).I16(row.server_index);
  }
  return out.Take();
}

std::optional<std::array<TFriendStatus, kFriendStatusRows>> DecodeFriendStatusAnswer(
    std::span<const uint8_t> body) {
  ByteReader in(body);
  in.Skip(4);
  std::array<TFriendStatus, kFriendStatusRows> rows;
  for (TFriendStatus& row : rows) {
    row.key = ReadUserKey(in);
    row.status = in.U8();
    row.room_number = in.U16();
    row.server_index = in.I16();
  }
  if (!in.Ok()) return std::nullopt;
  return rows;
}

std::vector<uint8_t> EncodeMemo(const TMemoRec& memo) {
  ByteWriter out(TMemoRec::kSize);
  out.I32(PKT_MEMO);
  WriteUserKey(out, memo.addressee);
  WriteUserKey(out, memo.sender);
  out.Chars(memo.text, TMemoRec::kTextWidth).F64(memo.time);
  return out.Take();
}

std::optional<TMemoRec> DecodeMemo(std::span<const uint8_t> body) {
  ByteReader in(body);
  in.Skip(4);
  TMemoRec memo;
  memo.addressee = ReadUserKey(in);
  memo.sender = ReadUserKey(in);
  memo.text = in.Chars(TMemoRec::kTextWidth);
  memo.time = in.F64();
  if (!in.Ok() || !std::isfinite(memo.time)) return std::nullopt;
  return memo;
}

}  // namespace wz
