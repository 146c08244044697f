#include "game/link/client_link.h"

#include <gtest/gtest.h>

#include "protocol/link/message_payloads.h"

namespace wz::game {
namespace {

class CapturingTransport final : public LinkTransport {
 public:
  void SendToClientWindow(std::span<const uint8_t> block) override {
    sent.push_back(*DecodeEnvelope(block));
  }
  std::vector<LinkEnvelope> sent;
};

Game TwoPlayerGame() {
  Game game;
  game.match.player_count = 2;
  game.players[0].id = MakeField<kPlayerIdBytes>("ALICE");
  game.players[1].id = MakeField<kPlayerIdBytes>("BOB");
  game.config.start.my_no = 1;
  game.config.strings[10] = "observers may not chat";
  return game;
}

TEST(ClientLink, PlayerSendsFromOwnIdToEverybodyOrTheNamedPlayer) {
  Game game = TwoPlayerGame();
  CapturingTransport transport;
  ClientLink link(game, &transport);
  link.SendReady();
  link.SendChat("hi", false, 0);
  link.SendNotice("to me", false, 1, true);
  ASSERT_EQ(transport.sent.size(), 3u);
  EXPECT_EQ(transport.sent[0].SenderText(), "BOB");
  EXPECT_EQ(transport.sent[0].TargetText(), "");
  EXPECT_EQ(transport.sent[0].payload, PlayerNumberPayload(GM_READY, 1));
  EXPECT_EQ(transport.sent[1].TargetText(), "ALICE");
  EXPECT_EQ(transport.sent[2].Code(), GM_NOTICE_SOUND);
  EXPECT_EQ(transport.sent[2].TargetText(), "BOB");
}

TEST(ClientLink, ObserverSendsOnlyTheMessagesEveryGameSends) {
  Game game = TwoPlayerGame();
  game.config.start.my_observer = true;
  game.config.start.my_no = kObserverNumber;
  game.config.start.observer_id = "WATCHER";
  CapturingTransport transport;
  ClientLink link(game, &transport);
  link.SendReady();
  link.SendTurnBegin({});
  link.SendNotice("x", true, 0, true);
  link.SendGiveVote();
  link.SendBallTransfer(game.players[0].id, 3, BallTransferKind::kSettlement);
  link.SendHoleScore(1, 3);
  EXPECT_TRUE(transport.sent.empty());
  link.SendGameEnd();
  link.SendObserverListRequest();
  ASSERT_EQ(transport.sent.size(), 2u);
  EXPECT_EQ(transport.sent[0].SenderText(), "WATCHER");
  EXPECT_EQ(transport.sent[1].Code(), GM_OBSERVER_LIST);
}

TEST(ClientLink, ObserverWithoutObserverChatIsToldSoByTheClient) {
  Game game = TwoPlayerGame();
  game.config.start.my_observer = true;
  game.config.start.observer_id = "WATCHER";
  CapturingTransport transport;
  ClientLink link(game, &transport);
  link.SendChat("let me talk", true, 0);
  game.config.start.ob_chat = true;
  link.SendChat("now I may", true, 0);
  ASSERT_EQ(transport.sent.size(), 2u);
  EXPECT_EQ(transport.sent[0].TargetText(), "WATCHER");
  EXPECT_EQ(ReadTextBody(transport.sent[0].Body()), "observers may not chat");
  EXPECT_EQ(transport.sent[1].TargetText(), "");
  EXPECT_EQ(ReadTextBody(transport.sent[1].Body()), "now I may");
}

TEST(ClientLink, SnapshotGoesToTheObserverFromAnEmptySenderOnAPlayersGame) {
  Game game = TwoPlayerGame();
  CapturingTransport transport;
  ClientLink link(game, &transport);
  const std::vector<uint8_t> snapshot(550, 7);
  link.SendSnapshot(MakeEnvelopeId("A_LONG_OBSERVER"), snapshot);
  ASSERT_EQ(transport.sent.size(), 1u);
  EXPECT_EQ(transport.sent[0].SenderText(), "");
  EXPECT_EQ(transport.sent[0].TargetText(), "A_LONG_OBSERVER");
  EXPECT_EQ(transport.sent[0].payload.size(), 555u);
}

}  // namespace
}  // namespace wz::game
