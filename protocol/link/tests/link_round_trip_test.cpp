#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "protocol/link/ball_transfer_kind.h"
#include "protocol/link/client_envelopes.h"
#include "protocol/link/link_envelope.h"
#include "protocol/link/message_payloads.h"

namespace wz {
namespace {

PlayerId Id(std::string_view text) { return MakeField<kPlayerIdBytes>(text); }

GameResult FourPlayers() {
  GameResult result;
  result.players_at_start = 4;
  result.entries = {ResultEntry{Id("amy"), 1, 72}, ResultEntry{Id("bob"), 0, 80},
                    ResultEntry{Id("cid"), 1, -3}, ResultEntry{Id("dan"), 1, 300}};
  return result;
}

// Every payload of the link that is no game record, as its builder writes it.
std::vector<std::vector<uint8_t>> Payloads() {
  const std::vector<std::string> chat_lines(kChatReportLines, "line");
  return {
      TextPayload(GM_CHAT, "hello there"),
      PlayerNumberPayload(GM_READY, 3),
      CodeOnlyPayload(GM_GIVE_VOTE),
      RecordPayload(GM_SNAPSHOT, std::vector<uint8_t>(550, 9)),
      HoleScorePayload(7, 5),
      ChatReportPayload(chat_lines),
      BallTransferPayload(Id("bob"), -120, 0),
      GameEndPayload(),
      ResultPayload(FourPlayers()),
      ClientNoticePayload(true, "room line"),
  };
}

TEST(LinkRoundTrip, EveryPayloadComesBackWholeFromItsEnvelope) {
  const std::vector<std::pair<std::string, std::string>> addresses = {
      {"amy", ""}, {"", "eve"}, {"bob", "cid"}, {"twelve_chars", "nineteen_characters"}};
  for (const std::vector<uint8_t>& payload : Payloads()) {
    for (const auto& [sender, target] : addresses) {
      const LinkEnvelope envelope{MakeEnvelopeId(sender), MakeEnvelopeId(target), payload};
      const std::vector<uint8_t> block = EncodeEnvelope(envelope);
      EXPECT_EQ(block.size(), payload.size() + kEnvelopeOverheadBytes);
      EXPECT_EQ(block.back(), 0);
      const std::optional<LinkEnvelope> read = DecodeEnvelope(block);
      ASSERT_TRUE(read) << sender << " " << target;
      EXPECT_EQ(*read, envelope);
      EXPECT_EQ(read->SenderText(), sender);
      EXPECT_EQ(read->TargetText(), target);
    }
  }
}

TEST(LinkRoundTrip, TheClientsOwnEnvelopesSayWhoAndWhat) {
  struct Case {
    LinkEnvelope envelope;
    GameMessageCode code;
    std::string sender;
    std::string target;
    size_t length;
  };
  const std::vector<Case> cases = {
      {NoticeEnvelope(true, "bob", "amy", "room line"), GM_NOTICE_SOUND, "bob", "amy", 14},
      {NoticeEnvelope(false, "amy", "amy", "S98"), GM_NOTICE, "amy", "amy", 8},
      {PlayerLeftEnvelope("cid"), GM_PLAYER_LEFT, "", "cid", 5},
      {ObserverJoinedEnvelope("eve", "amy"), GM_OBSERVER_JOINED, "eve", "amy", 5},
      {ForcedEndEnvelope("amy"), GM_FORCED_END, "", "amy", 5},
  };
  for (const Case& c : cases) {
    const std::optional<LinkEnvelope> read = DecodeEnvelope(EncodeEnvelope(c.envelope));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Code(), c.code);
    EXPECT_EQ(read->SenderText(), c.sender);
    EXPECT_EQ(read->TargetText(), c.target);
    EXPECT_EQ(read->payload.size(), c.length);
  }
  const std::optional<LinkEnvelope> notice = DecodeEnvelope(EncodeEnvelope(cases[0].envelope));
  EXPECT_EQ(ReadTextBody(notice->Body()), "room line");
}

TEST(LinkRoundTrip, TheBodiesTheClientAnswersReadBackAsBuilt) {
  const std::vector<uint8_t> result = ResultPayload(FourPlayers());
  EXPECT_EQ(ReadResultBody(std::span(result).subspan(kCodeBytes)), FourPlayers());

  const std::vector<uint8_t> hole = HoleScorePayload(17, 9);
  EXPECT_EQ(ReadHoleScoreBody(std::span(hole).subspan(kCodeBytes)), (HoleScoreBody{17, 9}));

  for (uint8_t kind = 0; kind < kBallTransferKindCount; ++kind) {
    const std::vector<uint8_t> transfer = BallTransferPayload(Id("bob"), -120, kind);
    EXPECT_EQ(ReadBallTransferBody(std::span(transfer).subspan(kCodeBytes)),
              (BallTransferBody{Id("bob"), -120, kind}));
  }

  const std::vector<std::string> lines = {"newest", "", "oldest"};
  const std::vector<uint8_t> report = ChatReportPayload(lines);
  std::vector<std::string> expected(kChatReportLines);
  std::copy(lines.begin(), lines.end(), expected.begin());
  EXPECT_EQ(ReadChatReportBody(std::span(report).subspan(kCodeBytes)), expected);
}

}  // namespace
}  // namespace wz
