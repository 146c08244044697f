#include "protocol/room/room_records.h"

namespace wz {
namespace {

void WriteHead(ByteWriter& out, int32_t sub_code, uint16_t room) { out.I32(sub_code).U16(room); }

// A payload is read only when its head names the sub-code expected and it holds the whole record.
bool HeadIs(ByteReader& in, int32_t sub_code, size_t size, std::span<const uint8_t> payload) {
  return payload.size() >= size && in.I32() == sub_code;
}

bool ValidKeyText(const TUserKey& key) { return key.UserID.size() < TUserKey::kUserIdWidth; }

}  // namespace

void WriteRoomState(ByteWriter& out, const TRoomState& room) {
  out.I32(room.RoomNumber).Chars(room.RoomName, TRoomSummary::kNameWidth);
  out.U8(room.Secret).U8(room.MaxPlayers).U8(room.PlayerCount).U8(room.State);
  out.U8(room.GameLevel).U8(room.GameMode).U16(room.Betting).U8(room.TeamPlay);
  out.U8(room.Club).U8(room.Course).U8(room.OptNear).U8(room.OptLongist).U8(room.OptGive);
  out.U8(room.ObserversAllowed).U16(room.MaxObservers).U16(room.ObserverCount).U8(room.ObserverChat);
  for (const TPlayerSlot& slot : room.Players) WritePlayerSlot(out, slot);
  for (const TUserKey& key : room.Observers) WriteUserKey(out, key);
  out.Chars(room.RoomPassword, kRoomPasswordWidth);
}

TRoomState ReadRoomState(ByteReader& in) {
  TRoomState room;
  room.RoomNumber = in.I32();
  room.RoomName = in.Chars(TRoomSummary::kNameWidth);
  room.Secret = in.U8();
  room.MaxPlayers = in.U8();
  room.PlayerCount = in.U8();
  room.State = in.U8();
  room.GameLevel = in.U8();
  room.GameMode = in.U8();
  room.Betting = in.U16();
  room.TeamPlay = in.U8();
  room.Club = in.U8();
  room.Course = in.U8();
  room.OptNear = in.U8();
  room.OptLongist = in.U8();
  room.OptGive = in.U8();
  room.ObserversAllowed = in.U8();
  room.MaxObservers = in.U16();
  room.ObserverCount = in.U16();
  room.ObserverChat = in.U8();
  for (TPlayerSlot& slot : room.Players) slot = ReadPlayerSlot(in);
  for (TUserKey& key : room.Observers) key = ReadUserKey(in);
  room.RoomPassword = in.Chars(kRoomPasswordWidth);
  return room;
}

RoomTables RoomTables::Of(const ClientGameInfo& info) {
  RoomTables tables;
  for (const TClubInfo& club : info.clubs) tables.course_counts.push_back(club.course_count);
  tables.golfer_count = info.golfer_counts[0];
  return tables;
}

bool ValidPlayerSlot(const TPlayerSlot& slot, const RoomTables& tables) {
  return ValidKeyText(slot.Key) && !slot.Key.UserID.empty() && slot.GolferType < tables.golfer_count &&
         slot.Team < kTeams && slot.Ready <= 1;
}

bool ValidRoomState(const TRoomState& room, const RoomTables& tables) {
  if (room.RoomNumber < 0 || room.RoomNumber > UINT16_MAX) return false;
  if (room.MaxPlayers < 1 || room.MaxPlayers > kRoomPlayers) return false;
  if (room.PlayerCount < 1 || room.PlayerCount > room.MaxPlayers) return false;
  if (room.MaxObservers > kRoomObservers || room.ObserverCount > kRoomObservers) return false;
  if (room.State > ROOMSTATE_PLAYING || room.GameLevel >= kGameLevelCount ||
      room.GameMode >= kGameModeCount) {
    return false;
  }
  if (room.Club >= tables.course_counts.size()) return false;
  if (room.Course >= tables.course_counts[room.Club] || room.Course >= kCoursesPerClub) return false;
  for (size_t i = 0; i < room.PlayerCount; ++i) {
    if (!ValidPlayerSlot(room.Players[i], tables)) return false;
  }
  for (size_t i = 0; i < room.ObserverCount; ++i) {
    if (!ValidKeyText(room.Observers[i]) || room.Observers[i].UserID.empty()) return false;
  }
  return true;
}

bool ValidRoomSummary(const TRoomSummary& room) {
  return room.RoomNumber >= 0 && room.RoomNumber <= UINT16_MAX && room.State <= ROOMSTATE_PLAYING &&
         room.MaxPlayers <= kRoomPlayers && room.PlayerCount <= kRoomPlayers;
}

std::optional<size_t> RoomPayloadMinimum(int32_t sub_code) {
  switch (sub_code) {
    case ROOM_JOIN_REQUEST: return TJoinRequest::kSize;
    case ROOM_JOIN_ANSWER: return TJoinAnswer::kSize;
    case ROOM_LEAVE:
    case ROOM_USER_REMOVED:
    case ROOM_HEARTBEAT: return kKeyPayloadSize;
    case ROOM_REMOVED: return kRemovedPayloadSize;
    case ROOM_STATE: return kStatePayloadSize;
    case ROOM_PLAYER_STATE: return kPlayerStatePayloadSize;
    case ROOM_CHAT: return TRoomChat::kSize;
    case ROOM_CLOSED: return TRoomRelayHeader::kSize;
    case ROOM_START_GAME:
    case ROOM_GAME_MESSAGE: return TRoomRelayHeader::kSize + 1;
    default: return std::nullopt;
  }
}

std::optional<TRoomRelayHeader> ReadRoomHeader(std::span<const uint8_t> payload) {
  ByteReader in(payload);
  TRoomRelayHeader head;
  head.SubCode = in.I32();
  head.RoomNumber = in.U16();
  const std::optional<size_t> minimum = RoomPayloadMinimum(head.SubCode);
  if (!in.Ok() || !minimum || payload.size() < *minimum) return std::nullopt;
  return head;
}

std::vector<uint8_t> EncodeJoinRequest(const TJoinRequest& request) {
  ByteWriter out(TJoinRequest::kSize);
  WriteHead(out, ROOM_JOIN_REQUEST, request.RoomNumber);
  WriteUserKey(out, request.Joiner);
  out.U8(request.Observer).Chars(request.Password, kRoomPasswordWidth);
  WritePlayerSlot(out, request.Slot);
  return out.Take();
}

std::optional<TJoinRequest> DecodeJoinRequest(std::span<const uint8_t> payload) {
  ByteReader in(payload);
  if (!HeadIs(in, ROOM_JOIN_REQUEST, TJoinRequest::kSize, payload)) return std::nullopt;
  TJoinRequest request;
  request.RoomNumber = in.U16();
  request.Joiner = ReadUserKey(in);
  request.Observer = in.U8();
  request.Password = in.Chars(kRoomPasswordWidth);
  request.Slot = ReadPlayerSlot(in);
  if (!in.Ok()) return std::nullopt;
  return request;
}

std::vector<uint8_t> EncodeJoinAnswer(const TJoinAnswer& answer) {
  ByteWriter out(TJoinAnswer::kSize);
  if (answer.Result != JOIN_ACCEPTED) {
    WriteHead(out, ROOM_JOIN_ANSWER, 0);
    out.Zeros(1 + TRoomState::kSize + 1).U16(answer.Result);
    return out.Take();
  }
  WriteHead(out, ROOM_JOIN_ANSWER, answer.RoomNumber);
  out.U8(answer.Observer);
  WriteRoomState(out, answer.Room);
  out.U8(answer.GolferType).U16(answer.Result);
  return out.Take();
}

std::optional<TJoinAnswer> DecodeJoinAnswer(std::span<const uint8_t> payload) {
  ByteReader in(payload);
  if (!HeadIs(in, ROOM_JOIN_ANSWER, TJoinAnswer::kSize, payload)) return std::nullopt;
  TJoinAnswer answer;
  answer.RoomNumber = in.U16();
  answer.Observer = in.U8();
  answer.Room = ReadRoomState(in);
  answer.GolferType = in.U8();
  answer.Result = in.U16();
  if (!in.Ok()) return std::nullopt;
  return answer;
}

std::vector<uint8_t> EncodeRoomChat(const TRoomChat& chat) {
  ByteWriter out(TRoomChat::kSize);
  WriteHead(out, ROOM_CHAT, chat.RoomNumber);
  out.I32(chat.Color).Chars(chat.Text, TRoomChat::kTextWidth).U8(chat.GameFlag);
  return out.Take();
}

std::optional<TRoomChat> DecodeRoomChat(std::span<const uint8_t> payload) {
  ByteReader in(payload);
  if (!HeadIs(in, ROOM_CHAT, TRoomChat::kSize, payload)) return std::nullopt;
  TRoomChat chat;
  chat.RoomNumber = in.U16();
  chat.Color = in.I32();
  chat.Text = in.Chars(TRoomChat::kTextWidth);
  chat.GameFlag = in.U8();
  if (!in.Ok()) return std::nullopt;
  return chat;
}

std::vector<uint8_t> EncodeKeyPayload(int32_t sub_code, uint16_t room, const TUserKey& key) {
  ByteWriter out(kKeyPayloadSize);
  WriteHead(out, sub_code, room);
  WriteUserKey(out, key);
  return out.Take();
}

std::optional<TUserKey> DecodeKeyPayload(std::span<const uint8_t> payload) {
  if (payload.size() < kKeyPayloadSize) return std::nullopt;
  ByteReader in(payload);
  in.Skip(TRoomRelayHeader::kSize);
  TUserKey key = ReadUserKey(in);
  if (!in.Ok()) return std::nullopt;
  return key;
}

std::vector<uint8_t> EncodeRemoved(uint16_t room, const TUserKey& key, uint8_t show_message) {
  ByteWriter out(kRemovedPayloadSize);
  WriteHead(out, ROOM_REMOVED, room);
  WriteUserKey(out, key);
  out.U8(show_message);
  return out.Take();
}

std::optional<std::pair<TUserKey, uint8_t>> DecodeRemoved(std::span<const uint8_t> payload) {
  ByteReader in(payload);
  if (!HeadIs(in, ROOM_REMOVED, kRemovedPayloadSize, payload)) return std::nullopt;
  in.Skip(2);
  TUserKey key = ReadUserKey(in);
  const uint8_t flag = in.U8();
  if (!in.Ok()) return std::nullopt;
  return std::pair{key, flag};
}

std::vector<uint8_t> EncodeRoomStatePayload(uint16_t room, const TRoomState& state) {
  ByteWriter out(kStatePayloadSize);
  WriteHead(out, ROOM_STATE, room);
  WriteRoomState(out, state);
  return out.Take();
}

std::optional<TRoomState> DecodeRoomStatePayload(std::span<const uint8_t> payload) {
  ByteReader in(payload);
  if (!HeadIs(in, ROOM_STATE, kStatePayloadSize, payload)) return std::nullopt;
  in.Skip(2);
  TRoomState state = ReadRoomState(in);
  if (!in.Ok()) return std::nullopt;
  return state;
}

std::vector<uint8_t> EncodePlayerStatePayload(uint16_t room, const TPlayerSlot& slot) {
  ByteWriter out(kPlayerStatePayloadSize);
  WriteHead(out, ROOM_PLAYER_STATE, room);
  WritePlayerSlot(out, slot);
  return out.Take();
}

std::optional<TPlayerSlot> DecodePlayerStatePayload(std::span<const uint8_t> payload) {
  ByteReader in(payload);
  if (!HeadIs(in, ROOM_PLAYER_STATE, kPlayerStatePayloadSize, payload)) return std::nullopt;
  in.Skip(2);
  TPlayerSlot slot = ReadPlayerSlot(in);
  if (!in.Ok()) return std::nullopt;
  return slot;
}

std::vector<uint8_t> EncodeRoomClosed(uint16_t room) {
  ByteWriter out(TRoomRelayHeader::kSize);
  WriteHead(out, ROOM_CLOSED, room);
  return out.Take();
}

TRoomSummary SummaryOf(const TRoomState& room) {
  TRoomSummary summary;
  summary.RoomNumber = room.RoomNumber;
  summary.GameLevel = room.GameLevel;
  summary.RoomName = room.RoomName;
  summary.Secret = room.Secret;
  summary.MaxPlayers = room.MaxPlayers;
  summary.PlayerCount = room.PlayerCount;
  summary.Club = room.Club;
  summary.Course = room.Course;
  summary.State = room.State;
  summary.ObserversAllowed = room.ObserversAllowed;
  for (size_t i = 0; i < room.PlayerCount && i < kRoomPlayers; ++i) {
    summary.PlayerKeys[i] = room.Players[i].Key;
  }
  return summary;
}

}  // namespace wz
