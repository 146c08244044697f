#include "client/core/game/game_router.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/byte_codec.h"
#include "protocol/frame/packet_codes.h"
#include "protocol/lobby/report_records.h"
#include "protocol/room/game_payloads.h"

namespace wz::client {
namespace {


struct Sent {
  int32_t conn = 0;
  std::vector<uint8_t> payload;
};

class FakeOutput final : public GameRouteOutput {
 public:
  void SendRelay(int32_t conn_no, std::vector<uint8_t> payload) override {
    relays.push_back({conn_no, std::move(payload)});
  }
  void SendToService(std::vector<uint8_t> body) override { service.push_back(std::move(body)); }
  void DeliverToGame(std::span<const uint8_t> envelope, bool wait) override {
    to_game.emplace_back(envelope.begin(), envelope.end());
    waits.push_back(wait);
  }
  void GameFinished() override { ++finished; }
  void GameClosedItself() override { ++closed_itself; }
  void ChatReport(std::vector<std::string> lines) override { reports.push_back(std::move(lines)); }

  std::vector<int32_t> RelayTargets() const {
    std::vector<int32_t> targets;
    for (const Sent& sent : relays) targets.push_back(sent.conn);
    return targets;
  }
  std::vector<int32_t> ServiceCodes() const {
    std::vector<int32_t> codes;
    for (const auto& body : service) codes.push_back(PacketCodeOf(body));
    return codes;
  }

  std::vector<Sent> relays;
  std::vector<std::vector<uint8_t>> service;
  std::vector<std::vector<uint8_t>> to_game;
  std::vector<bool> waits;
  int finished = 0;
  int closed_itself = 0;
  std::vector<std::vector<std::string>> reports;
};

// Club 3's course 1 has 9 holes.
ClientConfig ClubsWithNineHoles() {
  ClientConfig config;
  config.game_info.clubs.resize(4);
  config.game_info.clubs[3].course_count = 2;
  config.game_info.clubs[3].courses[1] = {"Back nine", 10, 18};
  return config;
}

// Amy hosts bob and cid in room 12 (shown as 13), eve watches.
TRoomState Room() {
  TRoomState room;
  room.RoomNumber = 12;
  room.PlayerCount = 3;
  room.Players[0].Key = {5, "amy", 101};
  room.Players[1].Key = {3, "bob", 102};
  room.Players[2].Key = {4, "cid", 103};
  room.ObserversAllowed = 1;
  room.ObserverCount = 1;
  room.Observers[0] = {1, "eve", 201};
  room.Observers[1] = {1, "gone", 202};  // past ObserverCount
  room.Club = 3;
  room.Course = 1;
  return room;
}

TMyInfo Amy() {
  TMyInfo my;
  my.UserKey = {5, "amy", 101};
  my.RoomNo = 12;
  my.IsHost = 1;
  return my;
}

std::vector<uint8_t> Payload(int32_t code, std::vector<uint8_t> body = {0}) {
  ByteWriter out;
  out.I32(code).Bytes(body);
  return out.Take();
}

std::vector<uint8_t> Block(const std::string& sender, const std::string& target,
                           std::vector<uint8_t> payload) {
  return EncodeEnvelope(
      LinkEnvelope{MakeEnvelopeId(sender), MakeEnvelopeId(target), std::move(payload)});
}

std::vector<uint8_t> ResultBody(uint8_t players,
                                std::vector<std::tuple<std::string, uint8_t, uint16_t>> entries) {
  ByteWriter out;
  out.U8(players);
  for (size_t i = 0; i < 4; ++i) {
    if (i < entries.size()) {
      out.Chars(std::get<0>(entries[i]), 13)
          .U8(std::get<1>(entries[i]))
          .U16(std::get<2>(entries[i]));
    } else {
      out.Zeros(16);
    }
  }
  out.U8(0);
  return out.Take();
}

struct RouterFixture : ::testing::Test {
  RouterFixture() { router.BeginGame(); }
  ClientConfig config = ClubsWithNineHoles();
  TMyInfo my = Amy();
  TRoomState room = Room();
  RoomSession session{config, my, room};
  FakeOutput out;
  GameMessageRouter router{out, session, "Observers:"};
};

TEST_F(RouterFixture, MessagesToEveryoneGoToEachPlayerAndToObserversWhenAllowed) {
  const std::vector<uint8_t> chat = Block("amy", "", Payload(GM_CHAT, {'h', 'i', 0, 0}));
  router.FromGame(chat);
  EXPECT_EQ(out.RelayTargets(), (std::vector<int32_t>{101, 102, 103, 201}));
  EXPECT_EQ(out.relays[0].payload, EncodeGameMessagePayload(12, chat));
  EXPECT_EQ(out.relays[0].payload.size(), chat.size() + 7);

  room.ObserversAllowed = 0;
  out.relays.clear();
  router.FromGame(chat);
  EXPECT_EQ(out.RelayTargets(), (std::vector<int32_t>{101, 102, 103}));
}

TEST_F(RouterFixture, AddressedMessagesGoToTheOneMemberTheyName) {
  router.FromGame(Block("", "eve", Payload(GM_SNAPSHOT, std::vector<uint8_t>(551))));
  router.FromGame(Block("amy", "cid", Payload(GM_CHAT, {'x', 0, 0})));
  router.FromGame(Block("amy", "nobody", Payload(GM_CHAT, {'x', 0, 0})));
  EXPECT_EQ(out.RelayTargets(), (std::vector<int32_t>{201, 103}));
}

TEST_F(RouterFixture, CodesTheClientAnswersOrMakesAreNeverRelayed) {
  for (int32_t code : {16, 18, 91, 92, 93, 94, 95, 96, 97}) {
    router.FromGame(Block("amy", "", Payload(code)));
  }
  EXPECT_TRUE(out.relays.empty());
}

TEST_F(RouterFixture, TheHostReportsTheResultOnceWithSharedAndLastPlaces) {
  const std::vector<uint8_t> result = Block(
      "amy", "",
      Payload(GM_RESULT,
              ResultBody(4, {{"amy", 1, 40}, {"bob", 1, 40}, {"cid", 1, 45}, {"dan", 0, 30}})));
  router.FromGame(result);
  router.FromGame(result);
  EXPECT_EQ(out.finished, 1);
  ASSERT_EQ(out.ServiceCodes(), std::vector<int32_t>{PKT_GAME_RESULT});
  const std::vector<uint8_t>& body = out.service[0];
  ASSERT_EQ(body.size(), TGameResult::kSize);
  ByteReader in(body);
  in.Skip(4);
  EXPECT_EQ(ReadUserKey(in).UserID, "amy");
  EXPECT_EQ(in.U16(), 12);
  EXPECT_EQ(in.U8(), 0);  // level
  in.Skip(1);
  EXPECT_EQ(in.U16(), 3);  // club
  EXPECT_EQ(in.U8(), 1);   // course
  EXPECT_EQ(in.U8(), 9);   // holes
  EXPECT_EQ(in.U8(), 4);   // players
  const std::vector<std::tuple<std::string, int16_t, uint8_t, uint8_t>> expected = {
      {"amy", 40, 1, 0}, {"bob", 40, 1, 0}, {"cid", 45, 3, 0}, {"dan", 30, 4, 1}};
  for (const auto& [id, strokes, place, left] : expected) {
    const TUserKey key = ReadUserKey(in);
    EXPECT_EQ(key.UserID, id);
    EXPECT_EQ(key.ConnNo, 0);
    EXPECT_EQ(in.I16(), strokes);
    EXPECT_EQ(in.U8(), place) << id;
    EXPECT_EQ(in.U8(), left);
  }
  EXPECT_TRUE(in.Ok());
  EXPECT_EQ(in.Remaining(), 0u);
}

TEST_F(RouterFixture, OnlyTheHostOutsideBeginnerRoomsReportsTheResult) {
  const std::vector<uint8_t> result =
      Block("amy", "", Payload(GM_RESULT, ResultBody(2, {{"amy", 1, 40}, {"bob", 1, 41}})));
  room.GameLevel = 2;
  router.FromGame(result);
  EXPECT_EQ(out.finished, 1);
  EXPECT_TRUE(out.service.empty());

  room.GameLevel = 0;
  my.IsHost = 0;
  router.BeginGame();
  router.FromGame(result);
  EXPECT_EQ(out.finished, 2);
  EXPECT_TRUE(out.service.empty());
  // Entries past the player count stay zero.
  my.IsHost = 1;
  router.BeginGame();
  router.FromGame(result);
  ASSERT_EQ(out.service.size(), 1u);
  EXPECT_EQ(std::vector<uint8_t>(out.service[0].begin() + 31 + 2 * 22, out.service[0].end()),
            std::vector<uint8_t>(2 * 22, 0));
}

TEST_F(RouterFixture, AResultOfMoreThanFourPlayersOrAShortOneIsRefused) {
  router.FromGame(Block("amy", "", Payload(GM_RESULT, ResultBody(5, {{"amy", 1, 40}}))));
  std::vector<uint8_t> short_body = ResultBody(1, {{"amy", 1, 40}});
  short_body.resize(40);
  router.FromGame(Block("amy", "", Payload(GM_RESULT, short_body)));
  EXPECT_EQ(out.finished, 0);
  EXPECT_TRUE(out.service.empty());
  EXPECT_TRUE(router.Running());
}

TEST_F(RouterFixture, HoleScoresAreReportedOncePerHoleAndTransfersOnceEach) {
  const std::vector<uint8_t> hole = Block("amy", "", Payload(GM_HOLE_SCORE, {4, 5, 0}));
  router.FromGame(hole);
  router.FromGame(hole);
  router.FromGame(Block("amy", "", Payload(GM_HOLE_SCORE, {18, 5, 0})));
  ByteWriter transfer;
  transfer.Chars("bob", 13).I32(-30).U8(0).U8(0);
  router.FromGame(Block("amy", "", Payload(GM_BALL_TRANSFER, transfer.Data())));
  ByteWriter bad_kind;
  bad_kind.Chars("bob", 13).I32(-30).U8(3).U8(0);
  router.FromGame(Block("amy", "", Payload(GM_BALL_TRANSFER, bad_kind.Data())));
  ASSERT_EQ(out.ServiceCodes(), (std::vector<int32_t>{PKT_HOLE_SCORE, PKT_BALL_TRANSFER}));
  ASSERT_EQ(out.service[0].size(), THoleScore::kSize);
  EXPECT_EQ(out.service[0][28], 4);
  EXPECT_EQ(out.service[0][29], 5);
  ASSERT_EQ(out.service[1].size(), TBallTransfer::kSize);
  ByteReader in(out.service[1]);
  in.Skip(4);
  EXPECT_EQ(ReadUserKey(in).UserID, "amy");
  EXPECT_EQ(ReadUserKey(in).UserID, "bob");
  EXPECT_EQ(in.U8(), 0);
  EXPECT_EQ(in.I32(), -30);

  router.BeginGame();
  router.FromGame(hole);
  EXPECT_EQ(out.service.size(), 3u);
}

TEST_F(RouterFixture, TheObserverListAndTheChatReportAreAnsweredByTheClient) {
  router.FromGame(Block("amy", "", Payload(GM_OBSERVER_LIST)));
  ASSERT_EQ(out.to_game.size(), 2u);
  const auto title = DecodeEnvelope(out.to_game[0]);
  ASSERT_TRUE(title);
  EXPECT_EQ(title->Code(), GM_NOTICE);
  EXPECT_EQ(title->SenderText(), "amy");
  EXPECT_EQ(title->payload.size(), std::string("Observers:").size() + 5);
  EXPECT_EQ(DecodeEnvelope(out.to_game[1])->payload,
            Payload(GM_NOTICE, {'e', 'v', 'e', 0}));

  ByteWriter lines;
  lines.Chars("hello", 81);
  for (int i = 1; i < 15; ++i) lines.Chars("", 81);
  lines.U8(0);
  router.FromGame(Block("amy", "", Payload(GM_CHAT_REPORT, lines.Data())));
  ASSERT_EQ(out.reports.size(), 1u);
  EXPECT_EQ(out.reports[0].size(), 15u);
  EXPECT_EQ(out.reports[0][0], "hello");

  router.FromGame(
      Block("amy", "", Payload(GM_GAME_END, {'G', 'a', 'm', 'e', 'E', 'n', 'd', 0, 0})));
  EXPECT_EQ(out.closed_itself, 1);
}

TEST_F(RouterFixture, AMembersMessageReachesTheGameUnchanged) {
  const std::vector<uint8_t> shot =
      Block("bob", "", Payload(GM_SHOT, std::vector<uint8_t>(103, 7)));
  EXPECT_TRUE(router.FromMember(102, EncodeGameMessagePayload(12, shot)));
  const std::vector<uint8_t> snapshot =
      Block("", "amy", Payload(GM_SNAPSHOT, std::vector<uint8_t>(551)));
  EXPECT_TRUE(router.FromMember(103, EncodeGameMessagePayload(12, snapshot)));
  EXPECT_EQ(out.to_game, (std::vector<std::vector<uint8_t>>{shot, snapshot}));
  EXPECT_EQ(out.waits, (std::vector<bool>{true, true}));
}

TEST_F(RouterFixture, ForgedOrBrokenMessagesFromMembersAreRefused) {
  const std::vector<uint8_t> chat = Block("bob", "", Payload(GM_CHAT, {'h', 0, 0}));
  std::vector<uint8_t> longer_length = EncodeGameMessagePayload(12, chat);
  longer_length[6 + 40] += 1;
  std::vector<uint8_t> shorter_length = EncodeGameMessagePayload(12, chat);
  shorter_length[6 + 40] -= 1;
  std::vector<uint8_t> trailing = EncodeGameMessagePayload(12, chat);
  trailing.push_back(0);
  const std::vector<uint8_t> whole = EncodeGameMessagePayload(12, chat);
  std::vector<uint8_t> negative = whole;
  negative[6 + 43] = 0x80;
  struct Case {
    const char* what;
    int32_t conn;
    std::vector<uint8_t> payload;
  };
  std::vector<Case> cases = {
      {"not a member", 999, EncodeGameMessagePayload(12, chat)},
      {"another room", 102, EncodeGameMessagePayload(13, chat)},
      {"another member's name", 103, EncodeGameMessagePayload(12, chat)},
      {"no name", 102,
       EncodeGameMessagePayload(12, Block("", "", Payload(GM_CHAT, {'h', 0, 0})))},
      {"for someone else", 102,
       EncodeGameMessagePayload(12, Block("bob", "cid", Payload(GM_CHAT, {0})))},
      {"a length past the block", 102, longer_length},
      {"a length short of the block", 102, shorter_length},
      {"a byte more", 102, trailing},
      {"a negative length", 102, negative},
      {"only a head", 102, EncodeGameMessagePayload(12, {})},
      {"a cut envelope", 102, std::vector<uint8_t>(whole.begin(), whole.begin() + 30)},
  };
  for (int32_t code : {16, 18, 91, 92, 93, 94, 95, 96, 97}) {
    cases.push_back(
        {"a client's code", 102, EncodeGameMessagePayload(12, Block("bob", "", Payload(code)))});
  }
  for (const Case& c : cases) {
    EXPECT_FALSE(router.FromMember(c.conn, c.payload)) << c.what;
  }
  EXPECT_TRUE(out.to_game.empty());
}

TEST_F(RouterFixture, TheClientsOwnMessagesToItsGame) {
  router.SendNoticeToGame(true, "bob", "hello");
  router.SendObserverJoinedToGame("eve");
  router.SendPlayerLeftToGame("cid");
  router.SendForcedEndToGame("amy");
  ASSERT_EQ(out.to_game.size(), 4u);
  EXPECT_EQ(out.waits, (std::vector<bool>{true, true, false, false}));
  const auto notice = DecodeEnvelope(out.to_game[0]);
  EXPECT_EQ(notice->SenderText(), "bob");
  EXPECT_EQ(notice->TargetText(), "amy");
  EXPECT_EQ(notice->payload, Payload(GM_NOTICE_SOUND, {'h', 'e', 'l', 'l', 'o', 0}));
  const auto joined = DecodeEnvelope(out.to_game[1]);
  EXPECT_EQ(joined->SenderText(), "eve");
  EXPECT_EQ(joined->TargetText(), "amy");
  EXPECT_EQ(joined->payload, Payload(GM_OBSERVER_JOINED));
  const auto left = DecodeEnvelope(out.to_game[2]);
  EXPECT_EQ(left->SenderText(), "");
  EXPECT_EQ(left->TargetText(), "cid");
  EXPECT_EQ(left->payload.size(), 5u);

  // A leaver or a forced end reaches only a game that has not ended.
  router.FromGame(Block("amy", "", Payload(GM_RESULT, ResultBody(1, {{"amy", 1, 40}}))));
  router.SendPlayerLeftToGame("cid");
  router.SendForcedEndToGame("amy");
  EXPECT_EQ(out.to_game.size(), 4u);
}

}  // namespace
}  // namespace wz::client
