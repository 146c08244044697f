#include "protocol/lobby/lobby_records.h"

#include "protocol/frame/packet_codes.h"

namespace wz {

void WriteRoomSummary(ByteWriter& out, const TRoomSummary& room) {
  out.I32(room.RoomNumber).U8(room.GameLevel).Chars(room.RoomName, TRoomSummary::kNameWidth);
  out.U8(room.Secret).U8(room.MaxPlayers).U8(room.PlayerCount).U8(room.Club).U8(room.Course);
  out.U8(room.State).U8(room.ObserversAllowed);
  for (const TUserKey& key : room.PlayerKeys) WriteUserKey(out, key);
}

TRoomSummary ReadRoomSummary(ByteReader& in) {
  TRoomSummary room;
  room.RoomNumber = in.I32();
  room.GameLevel = in.U8();
  room.RoomName = in.Chars(TRoomSummary::kNameWidth);
  room.Secret = in.U8();
  room.MaxPlayers = in.U8();
  room.PlayerCount = in.U8();
  room.Club = in.U8();
  room.Course = in.U8();
  room.State = in.U8();
  room.ObserversAllowed = in.U8();
  for (TUserKey& key : room.PlayerKeys) key = ReadUserKey(in);
  return room;
}

std::vector<uint8_t> EncodeRoomCreateRequest(const RoomCreateRequest& request) {
  ByteWriter out(RoomCreateRequest::kSize);
  out.I32(PKT_ROOM_CREATE).U8(request.observers_allowed);
  WriteRoomSummary(out, request.room);
  out.Zeros(25);
  return out.Take();
}

std::optional<RoomCreateRequest> DecodeRoomCreateRequest(std::span<const uint8_t> body) {
  ByteReader in(body);
  in.Skip(4);
  RoomCreateRequest request;
  request.observers_allowed = in.U8();
  request.room = ReadRoomSummary(in);
  if (!in.Ok()) return std::nullopt;
  return request;
}

std::vector<uint8_t> EncodeRoomCreateAnswer(uint16_t room_number) {
  ByteWriter out(kRoomCreateAnswerSize);
  out.I32(PKT_ROOM_CREATE).U16(room_number);
  return out.Take();
}

std::vector<uint8_t> EncodeRoomUpdate(const RoomUpdate& update) {
  ByteWriter out(RoomUpdate::kSize);
  out.I32(PKT_ROOM_UPDATE).U16(update.room_number).U8(update.state).U8(update.observers_allowed);
  WriteRoomSummary(out, update.room);
  out.Zeros(25);
  return out.Take();
}

std::optional<RoomUpdate> DecodeRoomUpdate(std::span<const uint8_t> body) {
  ByteReader in(body);
  in.Skip(4);
  RoomUpdate update;
  update.room_number = in.U16();
  update.state = in.U8();
  update.observers_allowed = in.U8();
  update.room = ReadRoomSummary(in);
  if (!in.Ok()) return std::nullopt;
  return update;
}

std::vector<uint8_t> EncodePageRequest(int32_t code, const PageRequest& request) {
  ByteWriter out(PageRequest::kSize);
  out.I32(code).U8(request.kind).U16(request.page);
  return out.Take();
}

std::optional<PageRequest> DecodePageRequest(std::span<const uint8_t> body) {
  ByteReader in(body);
  in.Skip(4);
  PageRequest request;
  request.kind = in.U8();
  request.page = in.U16();
  if (!in.Ok()) return std::nullopt;
  return request;
}

std::vector<uint8_t> EncodeRoomListAnswer(const RoomListAnswer& answer) {
  ByteWriter out(RoomListAnswer::kSize);
  const size_t count = std::min(answer.rooms.size(), kPageRows);
  out.I32(PKT_ROOM_LIST).Zeros(3).U16(answer.page_count).U8(static_cast<uint8_t>(count));
  for (size_t i = 0; i < kPageRows; ++i) {
    if (i < count) {
      WriteRoomSummary(out, answer.rooms[i]);
      out.Zeros(RoomListAnswer::kEntrySize - TRoomSummary::kSize);
    } else {
      out.Zeros(RoomListAnswer::kEntrySize);
    }
  }
  return out.Take();
}

std::optional<RoomListAnswer> DecodeRoomListAnswer(std::span<const uint8_t> body) {
  ByteReader in(body);
  in.Skip(7);
  RoomListAnswer answer;
  answer.page_count = in.U16();
  const size_t count = std::min<size_t>(in.U8(), kPageRows);
  for (size_t i = 0; i < count; ++i) {
    answer.rooms.push_back(ReadRoomSummary(in));
    in.Skip(RoomListAnswer::kEntrySize - TRoomSummary::kSize);
  }
  if (!in.Ok() || body.size() < RoomListAnswer::kSize) return std::nullopt;
  return answer;
}

std::vector<uint8_t> EncodeUserListAnswer(const UserListAnswer& answer) {
  ByteWriter out(UserListAnswer::kSize);
  out.I32(PKT_USER_LIST).U8(answer.kind).U16(answer.page).U16(answer.page_count);
  for (const TUserKey& key : answer.users) WriteUserKey(out, key);
  return out.Take();
}

std::optional<UserListAnswer> DecodeUserListAnswer(std::span<const uint8_t> body) {
  ByteReader in(body);
  in.Skip(4);
  UserListAnswer answer;
  answer.kind = in.U8();
  answer.page = in.U16();
  answer.page_count = in.U16();
  for (TUserKey& key : answer.users) key = ReadUserKey(in);
  if (!in.Ok()) return std::nullopt;
  return answer;
}

std::vector<uint8_t> EncodeLobbyChat(std::string_view line) {
  ByteWriter out(kLobbyChatSize);
  out.I32(PKT_LOBBY_CHAT).Chars(line, kLobbyChatWidth);
  return out.Take();
}

std::optional<std::string> DecodeLobbyChat(std::span<const uint8_t> body) {
  ByteReader in(body);
  in.Skip(4);
  std::string line = in.Chars(kLobbyChatWidth);
  if (!in.Ok()) return std::nullopt;
  return line;
}

std::vector<uint8_t> EncodeKeepAlive(const KeepAlive& keep_alive) {
  ByteWriter out(KeepAlive::kSize);
  out.I32(PKT_KEEP_ALIVE);
  WriteUserKey(out, keep_alive.key);
  out.U8(keep_alive.location).U32(keep_alive.room_no);
  return out.Take();
}

std::optional<KeepAlive> DecodeKeepAlive(std::span<const uint8_t> body) {
  ByteReader in(body);
  in.Skip(4);
  KeepAlive keep_alive;
  keep_alive.key = ReadUserKey(in);
  keep_alive.location = in.U8();
  keep_alive.room_no = in.U32();
  if (!in.Ok()) return std::nullopt;
  return keep_alive;
}

std::vector<uint8_t> EncodeNotice(uint16_t kind) {
  ByteWriter out(kNoticeSize);
  out.I32(PKT_NOTICE).U16(kind);
  return out.Take();
}

std::optional<uint16_t> DecodeNotice(std::span<const uint8_t> body) {
  ByteReader in(body);
  in.Skip(4);
  const uint16_t kind = in.U16();
  if (!in.Ok()) return std::nullopt;
  return kind;
}

std::vector<uint8_t> EncodeCodeOnly(int32_t code) {
  ByteWriter out(4);
  out.I32(code);
  return out.Take();
}

}  // namespace wz
