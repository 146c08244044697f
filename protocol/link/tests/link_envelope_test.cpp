#include "protocol/link/link_envelope.h"

#include <gtest/gtest.h>

#include "platform/base/char_field.h"
#include "protocol/link/message_payloads.h"

namespace wz {
namespace {

std::vector<uint8_t> Block(std::string_view sender, std::string_view target, int32_t length,
                           std::vector<uint8_t> rest) {
  ByteWriter writer;
  WriteCharField(writer, MakeEnvelopeId(sender));
  WriteCharField(writer, MakeEnvelopeId(target));
  writer.I32(length).Bytes(rest);
  return writer.Take();
}

TEST(LinkEnvelope, RoundTripKeepsFieldsAndAddsTheSpareByte) {
  LinkEnvelope envelope;
  envelope.sender = MakeEnvelopeId("ALICE");
  envelope.target = MakeEnvelopeId("BOB");
  envelope.payload = CodeOnlyPayload(GM_GIVE_VOTE);
  const std::vector<uint8_t> block = EncodeEnvelope(envelope);
  ASSERT_EQ(block.size(), envelope.payload.size() + kEnvelopeOverheadBytes);
  EXPECT_EQ(block.back(), 0);
  EXPECT_EQ(block[40], 5);
  const auto decoded = DecodeEnvelope(block);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(*decoded, envelope);
  EXPECT_EQ(decoded->Code(), GM_GIVE_VOTE);
  EXPECT_EQ(decoded->SenderText(), "ALICE");
  EXPECT_EQ(decoded->TargetText(), "BOB");
}

TEST(LinkEnvelope, RefusesBlocksThatDoNotHoldTheirPayload) {
  const std::vector<uint8_t> code = {1, 0, 0, 0};
  struct Case {
    const char* what;
    std::vector<uint8_t> block;
  };
  std::vector<uint8_t> header_only = Block("A", "", 4, {});
  const Case cases[] = {
      {"empty", {}},
      {"shorter than the header", std::vector<uint8_t>(43, 0)},
      {"length past the block", Block("A", "", 10, code)},
      {"header without its payload", header_only},
      {"negative length", Block("A", "", -1, code)},
      {"length below a code", Block("A", "", 3, {1, 0, 0})},
      {"huge length", Block("A", "", 0x7FFFFFFF, code)},
  };
  for (const Case& c : cases) EXPECT_FALSE(DecodeEnvelope(c.block).has_value()) << c.what;
}

TEST(LinkEnvelope, CutsUnterminatedIdsInsideTheirFields) {
  std::vector<uint8_t> block(kEnvelopeOverheadBytes + 4, 'X');
  block[40] = 4;
  block[41] = block[42] = block[43] = 0;
  block[44] = 0;  // GM_CHAT
  block[45] = block[46] = block[47] = 0;
  const auto decoded = DecodeEnvelope(block);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->SenderText(), std::string(19, 'X'));
  EXPECT_EQ(decoded->TargetText(), std::string(19, 'X'));
}

TEST(LinkEnvelope, AcceptsTheClientsNoticeWithoutSpareByteInItsLength) {
  // The client counts code, text and NUL (text length + 5) and adds the envelope's spare byte.
  std::vector<uint8_t> payload = {81, 0, 0, 0, 'h', 'i', 0};
  std::vector<uint8_t> block = Block("", "ME", 7, payload);
  block.push_back(0);
  const auto decoded = DecodeEnvelope(block);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->Code(), GM_NOTICE);
  EXPECT_EQ(ReadTextBody(decoded->Body()), "hi");
}

TEST(MessagePayloads, LengthsOfEveryCodeTheGameBuilds) {
  PlayerId id = MakeField<kPlayerIdBytes>("ALICE");
  const std::vector<std::string> lines = {"one", "two"};
  struct Case {
    const char* what;
    std::vector<uint8_t> payload;
    size_t length;
  };
  const Case cases[] = {
      {"chat", TextPayload(GM_CHAT, "hello"), 11},
      {"ready", PlayerNumberPayload(GM_READY, 1), 5},
      {"give vote", CodeOnlyPayload(GM_GIVE_VOTE), 5},
      {"hole score", HoleScorePayload(3, 4), 7},
      {"chat report", ChatReportPayload(lines), 1220},
      {"transfer", BallTransferPayload(id, -5, 2), 23},
      {"game end", GameEndPayload(), 13},
      {"result", ResultPayload({}), 70},
  };
  for (const Case& c : cases) EXPECT_EQ(c.payload.size(), c.length) << c.what;
  // Ready carries the number in its last byte: no spare byte.
  EXPECT_EQ(PlayerNumberPayload(GM_READY, 3).back(), 3);
}

TEST(MessagePayloads, ReadersRefuseShortBodiesAndValuesOutsideTheirTables) {
  EXPECT_FALSE(ReadPlayerNumberBody({}).has_value());
  const uint8_t four[] = {4};
  EXPECT_FALSE(ReadPlayerNumberBody(four).has_value());
  const uint8_t three[] = {3};
  EXPECT_EQ(ReadPlayerNumberBody(three), 3);
  const uint8_t hole_past_table[] = {18, 4};
  EXPECT_FALSE(ReadHoleScoreBody(hole_past_table).has_value());
  const uint8_t short_score[] = {2};
  EXPECT_FALSE(ReadHoleScoreBody(short_score).has_value());

  std::vector<uint8_t> transfer = BallTransferPayload(MakeField<kPlayerIdBytes>("BOB"), -7, 1);
  const auto body = std::span<const uint8_t>(transfer).subspan(4);
  const auto read = ReadBallTransferBody(body);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(FieldText(read->id), "BOB");
  EXPECT_EQ(read->amount, -7);
  EXPECT_EQ(read->kind, 1);
  EXPECT_FALSE(ReadBallTransferBody(body.first(17)).has_value());
  transfer[4 + 17] = 3;
  EXPECT_FALSE(ReadBallTransferBody(std::span<const uint8_t>(transfer).subspan(4)).has_value());
}

TEST(MessagePayloads, ResultRoundTripKeepsTheLowSixteenBitsOfTheStrokes) {
  GameResult result;
  result.players_at_start = 2;
  result.entries[0] = {MakeField<kPlayerIdBytes>("ALICE"), 1, 9};
  result.entries[1] = {MakeField<kPlayerIdBytes>("BOB"), 0, -3};
  const std::vector<uint8_t> payload = ResultPayload(result);
  const auto read = ReadResultBody(std::span<const uint8_t>(payload).subspan(4));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, result);
  EXPECT_FALSE(ReadResultBody(std::span<const uint8_t>(payload).subspan(4, 64)).has_value());
}

TEST(MessagePayloads, TextWithoutNulEndsAtTheBody) {
  const uint8_t body[] = {'a', 'b', 'c'};
  EXPECT_EQ(ReadTextBody(body), "abc");
}

}  // namespace
}  // namespace wz
