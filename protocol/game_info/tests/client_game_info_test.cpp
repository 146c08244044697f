#include "protocol/game_info/client_game_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/game_info/game_info_file.h"

namespace wz {
namespace {

// A record written as {key, A, B, C, D, text}, the numbers and the text left out when 0 or empty.
struct Rec : GameInfoRecord {
  Rec(std::string key_, int32_t a_ = 0, int32_t b_ = 0, int32_t c_ = 0, int32_t d_ = 0,
      std::string text_ = {})
      : GameInfoRecord{std::move(key_), a_, b_, c_, d_, std::move(text_)} {}
};

Result<ClientGameInfo> ParseInfo(const std::vector<Rec>& records) {
  const std::optional<Result<ClientGameInfo>> parsed =
      ParseClientGameInfo(WriteGameInfo({records.begin(), records.end()}));
  EXPECT_TRUE(parsed) << "the title written is GameInfo.ini's";
  return parsed ? *parsed : Result<ClientGameInfo>::Failure("not a GameInfo.ini");
}

TEST(GameInfo, ServersClubsAndTheClubOrder) {
  const Result<ClientGameInfo> result = ParseInfo({
      {"CLUB", 0, 5, 0, 0, "too early"},
      {"CCNT", 3},
      {"CLUB", 0, 1, 0, 0, "Lake"},
      {"CLUB", 1, 0, 0, 0, "Hill"},
      {"CLUB", 2, 2, 0, 0, "Dune"},
      {"COURSE", 1, 5, 1, 9, "Front"},
      {"PREMIUM", 2, 1},
      {"*COMMENT", 1},
      {"SVRCOUNT", 2},
      {"SVRNAME", 1, 0, 0, 0, "Guest"},
      {"SVRIP", 1, 0, 0, 7100, "127.0.0.1"},
      {"SVRKIND", 1, 0, 0, 0, "GX"},
      {"SVRNAME", 5, 0, 0, 0, "no such server"},
      {"MAN", 4},
      {"HACKIP", 0, 0, 0, 7300, "127.0.0.1"},
  });
  ASSERT_TRUE(result) << result.Error();
  const ClientGameInfo& info = *result;
  ASSERT_EQ(info.clubs.size(), 3u);
  EXPECT_EQ(info.clubs[0].name, "Lake");
  EXPECT_EQ(info.club_order, (std::vector<uint16_t>{1, 0, 2}));
  EXPECT_EQ(info.clubs[1].courses[5].name, "Front");
  EXPECT_EQ(info.clubs[1].courses[5].end_hole, 9);
  EXPECT_TRUE(info.clubs[2].premium);
  ASSERT_EQ(info.servers.size(), 2u);
  EXPECT_EQ(info.servers[1].port, 7100);
  EXPECT_EQ(info.servers[1].kind, "G");
  EXPECT_EQ(info.golfer_counts[0], 4);
  EXPECT_EQ(info.report_port, 7300);
}

TEST(GameInfo, ValuesOutsideTheirFieldStopTheReading) {
  const std::vector<std::vector<Rec>> bad = {
      {{"CCNT", 1}, {"CLUB", 0, 256}},
      {{"CCNT", 1}, {"COURSE", 0, 6}},
      {{"CCNT", 1}, {"COUNT", 0, -1}},
      {{"GUESTCOURSE", 70000, 0}},
      {{"WOMAN", 300}},
      {{"SVRCOUNT", 70000}},
      {{"SVRCOUNT", 1}, {"SVRIP", 0, 0, 0, -1, "h"}},
  };
  for (const auto& records : bad) {
    const Result<ClientGameInfo> result = ParseInfo(records);
    EXPECT_FALSE(result) << records.back().key;
    EXPECT_NE(result.Error().find("out of range"), std::string::npos) << result.Error();
  }
}

TEST(GameInfo, AForeignTitleReadsNothing) {
  const std::string bytes = "NOT A GAME INFO FILE AT ALL, SORRY";
  EXPECT_FALSE(ParseClientGameInfo(
      std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())));
}

}  // namespace
}  // namespace wz
