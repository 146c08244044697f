#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/base/byte_codec.h"
#include "protocol/link/game_message_codes.h"
#include "protocol/link/link_envelope.h"
#include "protocol/room/game_payloads.h"
#include "protocol/room/room_records.h"

namespace wz {
namespace {

TUserKey Key(const char* id, int32_t conn) { return TUserKey{7, id, conn}; }

TPlayerSlot Slot(const char* id) { return TPlayerSlot{Key(id, 41), 'F', 3, 25000, 1, 1}; }

TRoomState FullRoom() {
  TRoomState room;
  room.RoomNumber = 513;
  room.RoomName = "Morning round";
  room.Secret = 1;
  room.MaxPlayers = 4;
  room.PlayerCount = 2;
  room.State = ROOMSTATE_PLAYING;
  room.GameLevel = 2;
  room.GameMode = 1;
  room.Betting = 5000;
  room.TeamPlay = 1;
  room.Club = 2;
  room.Course = 1;
  room.OptNear = 1;
  room.OptGive = 1;
  room.ObserversAllowed = 1;
  room.MaxObservers = 8;
  room.ObserverCount = 1;
  room.ObserverChat = 1;
  room.Players[0] = Slot("host");
  room.Players[1] = Slot("guest");
  room.Observers[0] = Key("watcher", 99);
  room.RoomPassword = "secret";
  return room;
}

// One codec: what it wrote, the sub-code and size its record must have, and what its decoder makes
// of the given bytes: empty when it refuses them, else whether it gave back what was written.
struct CodecCase {
  const char* name;
  std::vector<uint8_t> bytes;
  int32_t sub_code;
  size_t size;
  std::function<std::optional<bool>(std::span<const uint8_t>)> decode;
};

template <typename T>
std::optional<bool> Same(const std::optional<T>& got, const T& written) {
  if (!got) return std::nullopt;
  return *got == written;
}

std::vector<CodecCase> Codecs() {
  const TJoinRequest request{513, Key("joiner", 12), 1, "pass", Slot("joiner")};
  const TJoinAnswer answer{513, 0, FullRoom(), 4, JOIN_ACCEPTED};
  const TRoomChat chat{513, 0x00FF8040, "nice shot", 1};
  const TRoomState room = FullRoom();
  const TPlayerSlot slot = Slot("guest");
  const TUserKey key = Key("leaver", 5);
  return {
      {"join request", EncodeJoinRequest(request), ROOM_JOIN_REQUEST, TJoinRequest::kSize,
       [=](auto bytes) -> std::optional<bool> {
         const auto got = DecodeJoinRequest(bytes);
         if (!got) return std::nullopt;
         return got->RoomNumber == request.RoomNumber && got->Joiner == request.Joiner &&
                got->Observer == request.Observer && got->Password == request.Password &&
                got->Slot == request.Slot;
       }},
      {"join answer", EncodeJoinAnswer(answer), ROOM_JOIN_ANSWER, TJoinAnswer::kSize,
       [=](auto bytes) -> std::optional<bool> {
         const auto got = DecodeJoinAnswer(bytes);
         if (!got) return std::nullopt;
         return got->RoomNumber == answer.RoomNumber && got->Observer == answer.Observer &&
                got->Room == answer.Room && got->GolferType == answer.GolferType &&
                got->Result == answer.Result;
       }},
      {"chat", EncodeRoomChat(chat), ROOM_CHAT, TRoomChat::kSize,
       [=](auto bytes) -> std::optional<bool> {
         const auto got = DecodeRoomChat(bytes);
         if (!got) return std::nullopt;
         return got->RoomNumber == chat.RoomNumber && got->Color == chat.Color &&
                got->Text == chat.Text && got->GameFlag == chat.GameFlag;
       }},
      {"removed", EncodeRemoved(513, key, 1), ROOM_REMOVED, kRemovedPayloadSize,
       [=](auto bytes) { return Same(DecodeRemoved(bytes), std::pair{key, uint8_t{1}}); }},
      {"room state", EncodeRoomStatePayload(513, room), ROOM_STATE, kStatePayloadSize,
       [=](auto bytes) { return Same(DecodeRoomStatePayload(bytes), room); }},
      {"player state", EncodePlayerStatePayload(513, slot), ROOM_PLAYER_STATE,
       kPlayerStatePayloadSize, [=](auto bytes) { return Same(DecodePlayerStatePayload(bytes), slot); }},
      {"leave", EncodeKeyPayload(ROOM_LEAVE, 513, key), ROOM_LEAVE, kKeyPayloadSize,
       [=](auto bytes) { return Same(DecodeKeyPayload(bytes), key); }},
      {"heartbeat", EncodeKeyPayload(ROOM_HEARTBEAT, 513, key), ROOM_HEARTBEAT, kKeyPayloadSize,
       [=](auto bytes) { return Same(DecodeKeyPayload(bytes), key); }},
  };
}

TEST(RoomCodecs, EveryRecordHasItsSizeAndHeadAndReadsBackWhole) {
  for (const CodecCase& c : Codecs()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.bytes.size(), c.size);
    const std::optional<TRoomRelayHeader> head = ReadRoomHeader(c.bytes);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->SubCode, c.sub_code);
    EXPECT_EQ(head->RoomNumber, 513);
    EXPECT_EQ(c.decode(c.bytes), true);
  }
}

TEST(RoomCodecs, ARecordCutShortIsRefusedByItsDecoderAndByTheHeadReader) {
  for (const CodecCase& c : Codecs()) {
    SCOPED_TRACE(c.name);
    const std::span<const uint8_t> cut(c.bytes.data(), c.bytes.size() - 1);
    EXPECT_EQ(c.decode(cut), std::nullopt);
    EXPECT_FALSE(ReadRoomHeader(cut));
  }
}

TEST(RoomCodecs, ARecordUnderAnotherSubCodeIsRefused) {
  for (const CodecCase& c : Codecs()) {
    // The key payloads share one layout and one decoder: the router has chosen by sub-code.
    if (c.size == kKeyPayloadSize) continue;
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> other = c.bytes;
    ByteWriter head(4);
    head.I32(c.sub_code == ROOM_CHAT ? ROOM_STATE : ROOM_CHAT);
    const std::vector<uint8_t> code = head.Take();
    std::copy(code.begin(), code.end(), other.begin());
    EXPECT_EQ(c.decode(other), std::nullopt);
  }
}

std::vector<uint8_t> Head(int32_t sub_code, size_t size) {
  ByteWriter out(size);
  out.I32(sub_code).U16(513).Zeros(size - TRoomRelayHeader::kSize);
  return out.Take();
}

TEST(RoomCodecs, TheHeadReaderTakesOnlyTheRoomsSubCodesAtTheirSizes) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    bool read;
  };
  const std::vector<Case> cases = {
      {"closed", EncodeRoomClosed(513), true},
      {"closed, head cut", std::vector<uint8_t>(5, 0), false},
      {"unknown sub-code", Head(20120, 400), false},
      {"start game, head only", Head(ROOM_START_GAME, TRoomRelayHeader::kSize), false},
      {"game message, one byte after the head", Head(ROOM_GAME_MESSAGE, 7), true},
      {"empty", {}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadRoomHeader(c.bytes).has_value(), c.read) << c.name;
  }
}

TEST(RoomCodecs, ARefusedJoinAnswerCarriesOnlyItsResult) {
  const std::vector<uint8_t> bytes = EncodeJoinAnswer({513, 1, FullRoom(), 4, JOIN_FULL});
  ASSERT_EQ(bytes.size(), TJoinAnswer::kSize);
  const std::optional<TJoinAnswer> got = DecodeJoinAnswer(bytes);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->Result, JOIN_FULL);
  EXPECT_EQ(got->RoomNumber, 0);
  EXPECT_EQ(got->Room, TRoomState{}) << "nothing of the room leaks to a refused joiner";
}

TEST(RoomCodecs, StartTextReadsUpToItsNulAndIsRefusedWithoutOne) {
  const std::string text = "[Game]\r\nLevel=1\r\n";
  const std::vector<uint8_t> padded = EncodeStartGamePayload(513, text, 13);
  EXPECT_EQ(padded.size(), TRoomRelayHeader::kSize + text.size() + 1 + 13);
  EXPECT_EQ(ReadStartGameText(padded), text);
  EXPECT_EQ(ReadStartGameText(EncodeStartGamePayload(513, "", 0)), "");

  std::vector<uint8_t> no_nul = EncodeStartGamePayload(513, "Level=1", 0);
  no_nul.pop_back();
  EXPECT_FALSE(ReadStartGameText(no_nul));
  EXPECT_FALSE(ReadStartGameText(Head(ROOM_START_GAME, TRoomRelayHeader::kSize)));
}

TEST(RoomCodecs, AGameMessageCarriesItsEnvelopeByteForByte) {
  std::vector<uint8_t> envelope(kEnvelopeOverheadBytes + kCodeBytes + 3);
  for (size_t i = 0; i < envelope.size(); ++i) envelope[i] = static_cast<uint8_t>(i * 7);
  const std::vector<uint8_t> bytes = EncodeGameMessagePayload(513, envelope);
  const std::optional<GameMessagePayload> got = ReadGameMessagePayload(bytes);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->room_number, 513);
  EXPECT_EQ(std::vector<uint8_t>(got->envelope.begin(), got->envelope.end()), envelope);

  std::vector<uint8_t> as_start = bytes;
  ByteWriter code(4);
  code.I32(ROOM_START_GAME);
  const std::vector<uint8_t> start_code = code.Take();
  std::copy(start_code.begin(), start_code.end(), as_start.begin());
  EXPECT_FALSE(ReadGameMessagePayload(as_start));
  const std::span<const uint8_t> without_code(envelope.data(), kEnvelopeOverheadBytes);
  EXPECT_FALSE(ReadGameMessagePayload(EncodeGameMessagePayload(513, without_code)));
}

}  // namespace
}  // namespace wz
