#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "client/core/game_bodies.h"
#include "client/core/link_envelope.h"
#include "client/core/start_ini.h"
#include "game/config/start_settings.h"
#include "game/link/link_envelope.h"
#include "game/link/message_payloads.h"
#include "game/records/ball_transfer_kind.h"
#include "protocol/lobby/report_records.h"

namespace wz {
namespace {

PlayerId Id(std::string_view text) {
  PlayerId id{};
  std::copy(text.begin(), text.end(), id.begin());
  return id;
}

ShotRecord SomeShot() {
  ShotRecord shot;
  shot.player = 2;
  shot.distance_to_pin = 312.5f;
  shot.lie = 3;
  shot.lie_difficulty = 5;
  return shot;
}

std::vector<std::vector<uint8_t>> GamePayloads() {
  GameResult result;
  result.players_at_start = 3;
  result.entries[0] = {Id("amy"), 1, 72};
  result.entries[1] = {Id("bob"), 0, 80};
  result.entries[2] = {Id("cid"), 1, -3};
  const std::vector<std::string> chat_lines(kChatReportLines, "line");
  return {
      TextPayload(GM_CHAT, "hello there"),
      ShotPayload(GM_TURN_BEGIN, SomeShot()),
      PlayerNumberPayload(GM_READY, 3),
      ShotPayload(GM_SHOT, SomeShot()),
      CodeOnlyPayload(GM_GIVE_VOTE),
      PinPayload(PinRecord{{1.5f, 2.0f, 300.25f}, 4}),
      WindPayload(WindState{1.25f, 2.5f}),
      HoleScorePayload(7, 5),
      SnapshotPayload(std::vector<uint8_t>(550, 9)),
      ChatReportPayload(chat_lines),
      BallTransferPayload(Id("bob"), -120, 0),
      GameEndPayload(),
      ResultPayload(result),
  };
}

TEST(LinkAgreementTest, BothSidesEncodeAndDecodeEveryEnvelopeAlike) {
  const std::vector<std::pair<std::string, std::string>> addresses = {
      {"amy", ""}, {"", "eve"}, {"bob", "cid"}, {"twelve_chars", "nineteen_characters"}};
  for (const std::vector<uint8_t>& payload : GamePayloads()) {
    for (const auto& [sender, target] : addresses) {
      const std::vector<uint8_t> game_block =
          EncodeEnvelope(wz::LinkEnvelope{MakeEnvelopeId(sender), MakeEnvelopeId(target), payload});
      const std::vector<uint8_t> client_block =
          link::EncodeEnvelope(link::LinkEnvelope{sender, target, payload});
      EXPECT_EQ(client_block, game_block) << sender << " " << target;

      const auto client_view = link::DecodeEnvelope(game_block);
      ASSERT_TRUE(client_view);
      EXPECT_EQ(client_view->Sender, sender);
      EXPECT_EQ(client_view->Target, target);
      EXPECT_EQ(client_view->Payload, payload);
      const auto game_view = DecodeEnvelope(client_block);
      ASSERT_TRUE(game_view);
      EXPECT_EQ(game_view->SenderText(), sender);
      EXPECT_EQ(game_view->TargetText(), target);
      EXPECT_EQ(game_view->payload, payload);
    }
  }
}

TEST(LinkAgreementTest, TheGameReadsTheClientsOwnMessages) {
  struct Case {
    link::LinkEnvelope envelope;
    GameMessageCode code;
    std::string sender;
    std::string target;
    size_t length;
  };
  const std::vector<Case> cases = {
      {link::NoticeEnvelope(true, "bob", "amy", "room line"), GM_NOTICE_SOUND, "bob", "amy", 14},
      {link::NoticeEnvelope(false, "amy", "amy", "S98"), GM_NOTICE, "amy", "amy", 8},
      {link::PlayerLeftEnvelope("cid"), GM_PLAYER_LEFT, "", "cid", 5},
      {link::ObserverJoinedEnvelope("eve", "amy"), GM_OBSERVER_JOINED, "eve", "amy", 5},
      {link::ForcedEndEnvelope("amy"), GM_FORCED_END, "", "amy", 5},
  };
  for (const Case& c : cases) {
    const auto game_view = DecodeEnvelope(link::EncodeEnvelope(c.envelope));
    ASSERT_TRUE(game_view);
    EXPECT_EQ(game_view->Code(), c.code);
    EXPECT_EQ(game_view->SenderText(), c.sender);
    EXPECT_EQ(game_view->TargetText(), c.target);
    EXPECT_EQ(game_view->payload.size(), c.length);
  }
  const auto notice = DecodeEnvelope(link::EncodeEnvelope(cases[0].envelope));
  EXPECT_EQ(ReadTextBody(notice->Body()), "room line");
}

TEST(LinkAgreementTest, TheClientReadsTheBodiesTheGameBuilds) {
  GameResult result;
  result.players_at_start = 4;
  result.entries = {ResultEntry{Id("amy"), 1, 72}, ResultEntry{Id("bob"), 0, 80},
                    ResultEntry{Id("cid"), 1, -3}, ResultEntry{Id("dan"), 1, 300}};
  const std::vector<uint8_t> payload = ResultPayload(result);
  const auto body = link::ReadGameResultBody(std::span(payload).subspan(4));
  ASSERT_TRUE(body);
  EXPECT_EQ(body->PlayersAtStart, 4);
  EXPECT_EQ(body->Entries[1].UserID, "bob");
  EXPECT_EQ(body->Entries[1].Present, 0);
  EXPECT_EQ(body->Entries[2].TotalStrokes, 0xFFFD);
  EXPECT_EQ(body->Entries[3].TotalStrokes, 300);

  const std::vector<uint8_t> hole = HoleScorePayload(17, 9);
  const auto score = link::ReadHoleScoreBody(std::span(hole).subspan(4));
  ASSERT_TRUE(score);
  EXPECT_EQ(score->Hole, 17);
  EXPECT_EQ(score->Strokes, 9);

  const std::vector<uint8_t> transfer = BallTransferPayload(Id("bob"), -120, 2);
  const auto booked = link::ReadBallTransferBody(std::span(transfer).subspan(4));
  ASSERT_TRUE(booked);
  EXPECT_EQ(booked->UserID, "bob");
  EXPECT_EQ(booked->Amount, -120);
  EXPECT_EQ(booked->Kind, 2);
}

// The game's kinds reach the service as the report's kinds; a kind the game does not have is
// refused on both sides.
TEST(LinkAgreementTest, TransferKindsMeanTheSameToTheGameAndTheReport) {
  const std::vector<std::pair<BallTransferKind, uint8_t>> kinds = {
      {BallTransferKind::kSettlement, TRANSFER_SETTLEMENT},
      {BallTransferKind::kPenaltyBall, TRANSFER_PENALTY_BALL},
      {BallTransferKind::kPowerBall, TRANSFER_POWER_BALL},
  };
  ASSERT_EQ(kinds.size(), kBallTransferKindCount);
  for (const auto& [game_kind, report_kind] : kinds) {
    const std::vector<uint8_t> payload =
        BallTransferPayload(Id("bob"), 7, static_cast<uint8_t>(game_kind));
    const auto read = link::ReadBallTransferBody(std::span(payload).subspan(4));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Kind, report_kind);
  }
  const std::vector<uint8_t> beyond = BallTransferPayload(Id("bob"), 7, kBallTransferKindCount);
  EXPECT_FALSE(link::ReadBallTransferBody(std::span(beyond).subspan(4)));
  EXPECT_FALSE(ReadBallTransferBody(std::span(beyond).subspan(4)));
}

StartIniGame TeamGame() {
  StartIniGame game;
  game.RoomName = "Fours";
  game.Club = 2;
  game.ClubName = "Lakeside";
  game.StartHole = 9;
  game.EndHole = 17;
  game.GameLevel = 0;
  game.GameMode = 1;
  game.TeamPlay = true;
  game.Betting = 50;
  game.Commission = 5;
  game.ObserversAllowed = true;
  game.ObserverChat = true;
  game.OptNear = true;
  game.OptLongist = true;
  game.Players = {{"host", 3, 0, 5000, 1, 11},
                  {"bob", 7, 1, 20, 0, 12},
                  {"cid", 1, 2, -7, 1, 13},
                  {"dan", 2, 3, 60, 0, 14}};
  game.Observers = {{"eve", 21}};
  return game;
}

TEST(LinkAgreementTest, TheGameReadsTheClientsStartTexts) {
  const std::vector<StartIniDelivery> plan = PlanStartIni(TeamGame(), "host", true, false);
  ASSERT_EQ(plan.size(), 5u);
  const StartParseResult host = ParseStartFile(plan[2].Text, CodePage::kCp949);
  ASSERT_EQ(host.error, StartFileError::kNone);
  const StartSettings& s = host.settings;
  EXPECT_EQ(s.club_code, 2);
  EXPECT_EQ(s.start_hole, 9);
  EXPECT_EQ(s.end_hole, 17);
  EXPECT_EQ(s.game_mode, 1);
  EXPECT_TRUE(s.team_play);
  EXPECT_TRUE(s.opt_near);
  EXPECT_TRUE(s.opt_longist);
  EXPECT_FALSE(s.opt_give);
  EXPECT_EQ(s.betting, 50);
  EXPECT_EQ(s.commission, 5);
  EXPECT_EQ(s.max_players, 4);
  EXPECT_EQ(s.my_no, 2);
  const std::vector<std::string> ids = {"bob", "dan", "host", "cid"};
  const std::vector<uint8_t> colours = {0, 0, 1, 1};
  for (size_t p = 0; p < 4; ++p) {
    EXPECT_EQ(s.players[p].id, ids[p]);
    EXPECT_EQ(s.players[p].colour, colours[p]);
    EXPECT_EQ(s.players[p].sex, 0);  // a man's golfer
  }
  EXPECT_EQ(s.players[3].balls, 0);
  EXPECT_FALSE(s.my_observer);

  const StartParseResult observer = ParseStartFile(plan[4].Text, CodePage::kCp949);
  ASSERT_EQ(observer.error, StartFileError::kNone);
  EXPECT_EQ(observer.settings.my_no, 10);
  EXPECT_TRUE(observer.settings.my_observer);
  EXPECT_FALSE(observer.settings.obs_game_join);
  EXPECT_EQ(observer.settings.observer_id, "eve");
}

TEST(LinkAgreementTest, TheClientWritesWhatTheGamesOwnWriterWrites) {
  const std::string client_text = StartIniForPlayer(StartIniCommonText(TeamGame()), 1);
  const StartParseResult parsed = ParseStartFile(client_text, CodePage::kCp949);
  ASSERT_EQ(parsed.error, StartFileError::kNone);
  EXPECT_EQ(parsed.settings.game_name, "Fours");
  EXPECT_EQ(parsed.settings.club_name, "Lakeside");
  EXPECT_EQ(WriteStartFile(parsed.settings), client_text);
}

}  // namespace
}  // namespace wz
