#include "game/config/game_info.h"

#include <gtest/gtest.h>

#include "protocol/game_info/game_info_file.h"

namespace wz::game {
namespace {

TEST(GameInfoTest, FrameRecordsFillTheImpactTable) {
  const auto file = WriteGameInfo({
      {"*comment", 0, 0, 0, 99, ""},
      {"SERVER", 1, 2, 3, 4, "127.0.0.1"},
      {"FRAMECNT", 0, 3, SWING_IRON, 17, "ignored"},
      {"FRAMECNT", 1, 7, SWING_PUTT, 9, ""},
      {"FRAMECNT", 2, 0, 0, 55, ""},       // sex outside the table
      {"FRAMECNT", 0, 8, 0, 55, ""},       // golfer type outside the table
      {"FRAMECNT", 0, 0, 5, 55, ""},       // swing kind outside the table
      {"FRAMECNTX", 0, 0, 0, 55, ""},      // another key
  });
  SwingImpactFrames frames = {};
  ParseGameInfo(file, frames);
  SwingImpactFrames expected = {};
  expected[0][3][SWING_IRON] = 17;
  expected[1][7][SWING_PUTT] = 9;
  EXPECT_EQ(frames, expected);
}

TEST(GameInfoTest, ForeignHeaderReadsNothing) {
  auto file = WriteGameInfo({{"FRAMECNT", 0, 0, 0, 12, ""}});
  file[18] = '\n';  // "...INFO\n\n" is not the title
  SwingImpactFrames frames = {};
  ParseGameInfo(file, frames);
  EXPECT_EQ(frames, SwingImpactFrames{});
  ParseGameInfo(std::vector<uint8_t>(10, 0), frames);
  EXPECT_EQ(frames, SwingImpactFrames{});
}

TEST(GameInfoTest, PartialRecordAtTheEndIsIgnored) {
  auto file = WriteGameInfo({{"FRAMECNT", 0, 1, 0, 12, ""}, {"FRAMECNT", 0, 2, 0, 13, ""}});
  file.resize(file.size() - 20);  // the second record loses its text, not its numbers
  SwingImpactFrames frames = {};
  ParseGameInfo(file, frames);
  EXPECT_EQ(frames[0][1][0], 12);
  EXPECT_EQ(frames[0][2][0], 0);
}

}  // namespace
}  // namespace wz::game
