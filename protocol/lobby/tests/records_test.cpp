#include <gtest/gtest.h>

#include "platform/base/byte_codec.h"
#include "platform/text/code_page.h"
#include "protocol/frame/packet_codes.h"
#include "protocol/frame/relay.h"
#include "protocol/lobby/lobby_records.h"
#include "protocol/lobby/login_records.h"
#include "protocol/lobby/report_records.h"
#include "protocol/lobby/social_records.h"
#include "protocol/lobby/user_records.h"

namespace wz {
namespace {

TUserKey Key(std::string id, int32_t conn, uint8_t level = 3) { return {level, std::move(id), conn}; }

TUserInfoRec MyInfoRecord() {
  TUserInfoRec info;
  info.Code = PKT_MY_INFO;
  return info;
}

int32_t I32At(const std::vector<uint8_t>& body, size_t offset) {
  ByteReader in{std::span(body).subspan(offset)};
  return in.I32();
}

// Each encoder writes exactly its record's length, with the code first, and the length the
// table of packets gives for that direction.
TEST(Records, EncodersWriteTheTableLengths) {
  struct Case {
    std::vector<uint8_t> body;
    Direction direction;
  };
  TMemoRec memo;
  const std::vector<Case> cases{
      {EncodeNotice(NOTICE_DISCONNECT), Direction::kToClient},
      {EncodeDispatch({"127.0.0.1", 4000}), Direction::kToClient},
      {EncodeLoginRequest({}), Direction::kToService},
      {EncodeLoginAnswer({}), Direction::kToClient},
      {EncodeKeepAlive({}), Direction::kToService},
      {EncodeKeyRequest(PKT_MY_INFO, {}), Direction::kToService},
      {EncodeUserInfo(MyInfoRecord()), Direction::kToClient},
      {EncodePageRequest(PKT_USER_LIST, {}), Direction::kToService},
      {EncodeUserListAnswer({}), Direction::kToClient},
      {EncodeFriendStatusRequest({}), Direction::kToService},
      {EncodeFriendStatusAnswer({}), Direction::kToClient},
      {EncodeFriendGroupRequest(PKT_FRIEND_GROUP, {}), Direction::kToService},
      {EncodeFriendAddAnswer(EncodeFriendGroupRequest(PKT_FRIEND_ADD, {}), 0),
       Direction::kToClient},
      {EncodeFriendDelete("A"), Direction::kToService},
      {EncodeRoomCreateRequest({}), Direction::kToService},
      {EncodeRoomCreateAnswer(5), Direction::kToClient},
      {EncodeRoomUpdate({}), Direction::kToService},
      {EncodePageRequest(PKT_ROOM_LIST, {}), Direction::kToService},
      {EncodeRoomListAnswer({}), Direction::kToClient},
      {EncodeLobbyChat("x"), Direction::kToService},
      {EncodeMemo(memo), Direction::kToService},
      {EncodeGameResult({}), Direction::kToService},
      {EncodeHoleScore({}), Direction::kToService},
      {EncodeBallTransfer({}), Direction::kToService},
      {EncodeCodeOnly(PKT_SHUTDOWN), Direction::kToClient},
  };
  for (const Case& c : cases) {
    const int32_t code = PacketCodeOf(c.body);
    ASSERT_NE(FindPacketSpec(code), nullptr) << code;
    EXPECT_EQ(c.body.size(), MinimumBodyLength(code, c.direction).value_or(0)) << code;
  }
}

TEST(Records, UserInfoPlacesFieldsAtTheirOffsets) {
  TUserInfoRec info;
  info.Code = PKT_MY_INFO;
  info.Key = Key("KIM", 42);
  info.Sex = 'F';
  info.Location = LOC_ROOM;
  info.GamesPlayed = 7;
  info.Balls = 12345;
  info.RoomNo = 9;
  info.CommissionPercent = 10;
  const std::vector<uint8_t> body = EncodeUserInfo(info);
  EXPECT_EQ(body[5], 'K');
  EXPECT_EQ(I32At(body, 18), 42);
  EXPECT_EQ(body[23], 'F');
  EXPECT_EQ(body[24], LOC_ROOM);
  EXPECT_EQ(I32At(body, 41), 7);
  EXPECT_EQ(I32At(body, 45), 12345);
  EXPECT_EQ(I32At(body, 49), 9);
  EXPECT_EQ(body[53], 10);
  const auto back = DecodeUserInfo(body);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Key, info.Key);
  EXPECT_EQ(back->Balls, 12345);
  EXPECT_FALSE(DecodeUserInfo(std::span(body).first(55)));
}

TEST(Records, UserInfoWithANonFiniteAverageIsRefused) {
  std::vector<uint8_t> body = EncodeUserInfo(MyInfoRecord());
  body[36] = 0x7F;
  body[35] = 0xC0;  // quiet NaN in the hard average
  EXPECT_FALSE(DecodeUserInfo(body));
}

TEST(Records, LoginAnswerCarriesTheResultAtTheEnd) {
  const std::vector<uint8_t> body =
      EncodeLoginAnswer({.key = Key("PARK", 5), .server_index = 2, .account_class = "S",
                         .member_class = "P", .restricted = 1, .result = 11});
  EXPECT_EQ(body[22], 2);
  EXPECT_EQ(body[24], 'S');
  EXPECT_EQ(body[26], 'P');
  EXPECT_EQ(body[28], 1);
  EXPECT_EQ(body[29], 11);
  const auto back = DecodeLoginAnswer(body);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->key, Key("PARK", 5));
  EXPECT_EQ(back->result, 11);
}

TEST(Records, DispatchRefusesAPortOutsideTheTcpRange) {
  EXPECT_EQ(DecodeDispatch(EncodeDispatch({"game.example", 7000}))->host, "game.example");
  EXPECT_FALSE(DecodeDispatch(EncodeDispatch({"h", 70000})));
  EXPECT_FALSE(DecodeDispatch(EncodeDispatch({"h", -1})));
}

TEST(PasswordScramble, StoresLengthThenCharacterPlusDrawPairs) {
  const auto field = ScramblePassword("AB", "KIM");
  ASSERT_TRUE(field);
  EXPECT_EQ((*field)[0], 2);
  // Seed 'K' (75): s1 = 75 * 134775813 + 1 mod 2^32, draw = s1 * 255 >> 32.
  uint32_t s = 75u * 134775813u + 1u;
  const uint32_t r1 = static_cast<uint32_t>((uint64_t{s} * 255) >> 32);
  EXPECT_EQ((*field)[1] | ((*field)[2] << 8), 'A' + r1);
  for (size_t i = 5; i < field->size(); ++i) EXPECT_EQ((*field)[i], 0);
}

TEST(PasswordScramble, RoundTripsAndDependsOnTheUserId) {
  const auto field = ScramblePassword("s3cret!", "KIM");
  ASSERT_TRUE(field);
  EXPECT_EQ(UnscramblePassword(*field, "KIM"), "s3cret!");
  EXPECT_NE(UnscramblePassword(*field, "LEE").value_or(""), "s3cret!");
  EXPECT_FALSE(ScramblePassword("thirteen-char", "KIM"));
  EXPECT_EQ(UnscramblePassword(*ScramblePassword("", "KIM"), "KIM"), "");
}

TEST(PasswordScramble, RefusesMalformedFields) {
  ScrambledPassword too_long{};
  too_long[0] = 13;
  EXPECT_FALSE(UnscramblePassword(too_long, "KIM"));
  ScrambledPassword trailing = *ScramblePassword("ab", "KIM");
  trailing[24] = 1;
  EXPECT_FALSE(UnscramblePassword(trailing, "KIM"));
  ScrambledPassword below_draw{};
  below_draw[0] = 1;  // value 0 is below any draw but 0, and a NUL character either way
  EXPECT_FALSE(UnscramblePassword(below_draw, "KIM"));
}

TEST(Relay, EncodesHeadAndDecodesOnlyWhenThePayloadFits) {
  const std::vector<uint8_t> payload{1, 2, 3, 4, 5, 6};
  std::vector<uint8_t> body = *EncodeRelay(77, payload);
  EXPECT_EQ(I32At(body, 0), PKT_RELAY);
  EXPECT_EQ(I32At(body, 4), 77);
  EXPECT_EQ(I32At(body, 8), 6);
  const auto view = DecodeRelay(body);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->target, 77);
  EXPECT_EQ(std::vector<uint8_t>(view->payload.begin(), view->payload.end()), payload);

  body.pop_back();  // N now overruns the body
  EXPECT_FALSE(DecodeRelay(body));
  EXPECT_FALSE(BodyFitsPacket(body, Direction::kToClient));
  std::vector<uint8_t> negative = *EncodeRelay(1, payload);
  negative[11] = 0x80;
  EXPECT_FALSE(DecodeRelay(negative));
}

TEST(Relay, RefusesAPayloadAReceiverWouldNotAccept) {
  EXPECT_TRUE(EncodeRelay(1, std::vector<uint8_t>(kMaxRelayPayload, 0)));
  EXPECT_FALSE(EncodeRelay(1, std::vector<uint8_t>(kMaxRelayPayload + 1, 0)));
  EXPECT_FALSE(EncodeRelay(1, std::vector<uint8_t>(65524, 0)));
}

TEST(BodyFitsPacket, ChecksFixedLengthsAndCountedItems) {
  std::vector<uint8_t> memo = EncodeMemo({});
  EXPECT_TRUE(BodyFitsPacket(memo, Direction::kToClient));
  memo.pop_back();
  EXPECT_FALSE(BodyFitsPacket(memo, Direction::kToClient));

  std::vector<uint8_t> friends = EncodeFriendList({{"G", "A", 1}, {"G", "B", 2}});
  EXPECT_TRUE(BodyFitsPacket(friends, Direction::kToClient));
  friends.pop_back();
  EXPECT_FALSE(BodyFitsPacket(friends, Direction::kToClient));
  EXPECT_FALSE(DecodeFriendList(friends));

  EXPECT_FALSE(BodyFitsPacket(std::vector<uint8_t>{1, 2, 3}, Direction::kToClient));
  EXPECT_TRUE(BodyFitsPacket(EncodeCodeOnly(12345), Direction::kToClient));
}

TEST(Records, RoomUpdateAndListRoundTrip) {
  RoomUpdate update;
  update.room_number = 300;
  update.state = ROOMSTATE_PLAYING;
  update.room.RoomNumber = 300;
  update.room.RoomName = "Sunday round";
  update.room.MaxPlayers = 4;
  update.room.PlayerCount = 2;
  update.room.PlayerKeys[0] = Key("HOST", 1);
  update.room.PlayerKeys[1] = Key("GUEST", 2);
  const auto back = DecodeRoomUpdate(EncodeRoomUpdate(update));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->room_number, 300);
  EXPECT_EQ(back->room.RoomName, "Sunday round");
  EXPECT_EQ(back->room.PlayerKeys[1], Key("GUEST", 2));

  RoomListAnswer list{.page_count = 3, .rooms = {update.room, update.room}};
  const std::vector<uint8_t> body = EncodeRoomListAnswer(list);
  EXPECT_EQ(body[9], 2);
  EXPECT_EQ(I32At(body, 10 + 140), 300);
  const auto list_back = DecodeRoomListAnswer(body);
  ASSERT_TRUE(list_back);
  EXPECT_EQ(list_back->page_count, 3);
  EXPECT_EQ(list_back->rooms.size(), 2u);
}

TEST(Records, MemoRoundTripsWithTimeAtTheEnd) {
  TMemoRec memo{.addressee = Key("TO", 0), .sender = Key("FROM", 3), .text = "hello", .time = 45000.5};
  const std::vector<uint8_t> body = EncodeMemo(memo);
  EXPECT_EQ(body[4 + 18 + 1], 'F');
  EXPECT_EQ(body[40], 'h');
  const auto back = DecodeMemo(body);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->text, "hello");
  EXPECT_EQ(back->time, 45000.5);
  EXPECT_EQ(back->sender, Key("FROM", 3));
}

TEST(Records, ReportsRoundTrip) {
  TGameResult result{.sender = Key("HOST", 1), .room_number = 4, .game_level = 1, .club = 2,
                     .course = 3, .holes_played = 9, .player_count = 2};
  result.entries[1] = {Key("B", 0, 0), -3, 2, 1};
  const auto result_back = DecodeGameResult(EncodeGameResult(result));
  ASSERT_TRUE(result_back);
  EXPECT_EQ(result_back->entries[1].key.UserID, "B");
  EXPECT_EQ(result_back->entries[1].total_strokes, -3);
  EXPECT_EQ(result_back->entries[1].left, 1);

  const std::vector<uint8_t> transfer =
      EncodeBallTransfer({.sender = Key("A", 1), .other = Key("B", 0, 0), .kind = 2, .amount = -50});
  EXPECT_EQ(transfer[40], 2);
  EXPECT_EQ(I32At(transfer, 41), -50);
  EXPECT_EQ(DecodeBallTransfer(transfer)->amount, -50);

  const std::vector<uint8_t> hole = EncodeHoleScore({.sender = Key("A", 1), .hole = 7, .strokes = 4});
  EXPECT_EQ(hole[28], 7);
  EXPECT_EQ(hole[29], 4);
}

// A Japanese line longer than the 60 bytes of a lobby chat field: 58 letters, the half-width "ｱ"
// (B1, one byte in CP932 but a lead byte in CP949) and "漢" (8A BF). Read by CP949's rules the
// field would end with B1 8A and cut "漢" in two.
TEST(Records, AJapaneseTextIsNeverCutInsideACharacter) {
  const std::string line = std::string(58, 'a') + "\xB1\x8A\xBF";
  ASSERT_GT(line.size(), kLobbyChatWidth - 1);
  const std::optional<std::string> written = DecodeLobbyChat(EncodeLobbyChat(line));
  ASSERT_TRUE(written);
  EXPECT_TRUE(line.starts_with(*written));
  EXPECT_EQ(CutToBytes(CodePage::kCp932, line, written->size()).size(), written->size());

  // The line cut to its field by its own code page keeps "ｱ" and is written whole.
  const std::string_view cut = CutToBytes(CodePage::kCp932, line, kLobbyChatWidth - 1);
  ASSERT_EQ(cut.size(), 59u);
  EXPECT_EQ(DecodeLobbyChat(EncodeLobbyChat(cut)), std::string(cut));
}

}  // namespace
}  // namespace wz
