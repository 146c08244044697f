#include <gtest/gtest.h>

#include "client_core_fakes/social_fixture.h"

namespace wz::client {
namespace {

using testing_client::FakeDatagram;
using testing_client::SocialFixture;

AbuseReport RoomReport() {
  AbuseReport report;
  report.reporter = "KIM";
  report.server_index = 2;
  report.room_number = 6;
  report.club = 3;
  report.other_players = {"LEE"};
  return report;
}

TEST(AbuseReportLines, EachKindInItsFormat) {
  AbuseReport room = RoomReport();
  room.chat_lines = {"[LEE] hello", ""};
  EXPECT_EQ(BuildAbuseReport(CodePage::kCp949, "C", room),
            (std::vector<std::string>{"CT KIM PL 2 7 3 C LEE;", "CT KIM CL 2 7 3 C [LEE] hello",
                                      "CT KIM CL 2 7 3 C "}));

  AbuseReport game = RoomReport();
  game.other_players = {"LEE", "PARK"};
  game.chat_lines.assign(20, "");
  game.chat_lines[0] = "first";
  game.chat_lines[14] = "fifteenth";
  game.chat_lines[16] = "beyond the fifteen";
  game.chat_lines[3] = std::string(100, 'g');
  EXPECT_EQ(BuildAbuseReport(CodePage::kCp949, "G", game),
            (std::vector<std::string>{"CT KIM PL 2 7 3 G LEE;PARK;", "CT KIM CL 2 7 3 G fifteenth",
                                      "CT KIM CL 2 7 3 G " + std::string(80, 'g'),
                                      "CT KIM CL 2 7 3 G first"}));

  AbuseReport memo = RoomReport();
  memo.memo_sender = "LEE";
  memo.memo_text = "two\r\nlines";
  EXPECT_EQ(BuildAbuseReport(CodePage::kCp949, "M", memo),
            (std::vector<std::string>{"CT KIM PL 2 0 0 M LEE", "CT KIM CL 2 0 0 M two  lines"}));

  EXPECT_TRUE(BuildAbuseReport(CodePage::kCp949, "c", room).empty());
  EXPECT_TRUE(BuildAbuseReport(CodePage::kCp949, "X", room).empty());
}

TEST(AbuseReportLines, TheLobbySendsItsLastElevenLines) {
  for (size_t count : {5u, 40u}) {
    AbuseReport lobby = RoomReport();
    for (size_t i = 0; i < count; ++i) lobby.chat_lines.push_back("line " + std::to_string(i));
    const std::vector<std::string> lines = BuildAbuseReport(CodePage::kCp949, "R", lobby);
    ASSERT_EQ(lines.size(), std::min<size_t>(count, 11));
    EXPECT_EQ(lines.back(), "CT KIM CL 2 0 0 R line " + std::to_string(count - 1));
  }
}

TEST(AbuseReportLines, ChatLinesAreCutToAThousandBytesAtACharacterBoundary) {
  AbuseReport lobby = RoomReport();
  lobby.chat_lines = {std::string(1200, 'a')};
  const std::string head = "CT KIM CL 2 0 0 R ";
  EXPECT_EQ(BuildAbuseReport(CodePage::kCp949, "R", lobby)[0],
            head + std::string(1000 - head.size(), 'a'));
  std::string hangul;
  for (int i = 0; i < 600; ++i) hangul += "\xB0\xA1";
  lobby.chat_lines = {"a" + hangul};  // the line's characters end one byte off the cut
  const std::string line = BuildAbuseReport(CodePage::kCp949, "R", lobby)[0];
  EXPECT_EQ(line.size(), 999u);
}

TEST(AbuseReportSend, OneDatagramPerLineWithItsNulAndTenMillisecondsBetween) {
  FakeDatagram datagram;
  VirtualClock clock;
  SendAbuseReport(datagram, clock, "report.example", 27103, {"one", "two"});
  EXPECT_EQ(datagram.lines, (std::vector<std::string>{"one", "two"}));
  EXPECT_TRUE(datagram.nul_ended);
  EXPECT_EQ(datagram.port, 27103);
  EXPECT_EQ(clock.TimeMs(), 20u);

  FakeDatagram none;
  SendAbuseReport(none, clock, "", 27103, {"one"});
  SendAbuseReport(none, clock, "report.example", 0, {"one"});
  EXPECT_TRUE(none.lines.empty());
}

TEST(AbuseReportSend, TheRoomAndTheGameReportThroughTheRoomScreen) {
  SocialFixture f;
  f.client.MutableConfig().game_info.report_host = "127.0.0.1";
  f.client.MutableConfig().game_info.report_port = 4000;
  f.social().ReportRoomChat();
  EXPECT_TRUE(f.datagram.lines.empty()) << "no room screen";
  RoomHooks& room = f.social().Room();
  room.open = true;
  room.other_players = [] { return std::vector<std::string>{"LEE"}; };
  room.room_number = [] { return 6; };
  room.club = [] { return 3; };
  room.visible_chat_lines = [] { return std::vector<std::string>{"hi"}; };
  f.social().ReportRoomChat();
  f.social().ReportGameChat({"bad"});
  f.social().ReportLobbyChat({"lobby line"});
  EXPECT_EQ(f.datagram.lines,
            (std::vector<std::string>{"CT KIM PL 1 7 3 C LEE;", "CT KIM CL 1 7 3 C hi",
                                      "CT KIM PL 1 7 3 G LEE;", "CT KIM CL 1 7 3 G bad",
                                      "CT KIM CL 1 0 0 R lobby line"}));
}

}  // namespace
}  // namespace wz::client
