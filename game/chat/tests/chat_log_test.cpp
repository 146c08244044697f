#include "game/chat/chat_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/testing/code_page_text.h"

namespace wz::game {
namespace {

using testing::Cp932;
using testing::Cp949;

// True when every line is whole text of the code page (no character cut in two).
bool Converts(CodePage cp, std::string_view bytes) { return ToUtf8(cp, bytes).has_value(); }

struct LogRig {
  ChatLog log;
  bool redraw = false;
  void Add(std::string_view text, std::string_view sender = {},
           CodePage cp = CodePage::kCp949, TimeStamp now = 1000) {
    AddChatLine(log, sender, text, ChatColour::kWhite, now, cp, redraw);
  }
  std::string Line(size_t i) const { return std::string(log.lines[i].Text()); }
};

TEST(ChatLogTest, LongLinesWrap) {
  struct Case {
    const char* name;
    std::string text;
    std::string first;  // the older line (index 1)
    std::string second; // the newer line (index 0)
  };
  const std::string x80(80, 'x');
  const std::string blank_at_60 = std::string(60, 'a') + " " + std::string(39, 'b');
  const Case cases[] = {
      {"80 characters without blanks", x80, std::string(73, 'x'), std::string(7, 'x')},
      {"a blank at position 60", blank_at_60, std::string(60, 'a'), std::string(39, 'b')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogRig rig;
    rig.Add(c.text);
    EXPECT_EQ(rig.Line(1), c.first);
    EXPECT_EQ(rig.Line(0), c.second);
    EXPECT_TRUE(rig.log.lines[2].Hidden());
    EXPECT_TRUE(rig.redraw);
  }
}

TEST(ChatLogTest, KoreanWrapKeepsEverySyllableWhole) {
  // 37 syllables (74 bytes): the 73-byte cut would fall inside the 37th.
  std::string text;
  for (int i = 0; i < 37; ++i) text += Cp949("가");
  LogRig rig;
  rig.Add(text);
  EXPECT_EQ(rig.Line(1).size(), 72u);
  EXPECT_EQ(rig.Line(0), Cp949("가"));
  EXPECT_TRUE(Converts(CodePage::kCp949, rig.Line(1)));
}

TEST(ChatLogTest, JapaneseWithHalfWidthKatakanaWrapsOnCharacters) {
  // Half-width katakana are single bytes: 1 + 36 x 2 = 73 bytes fit exactly, the next does not.
  std::string text = Cp932("ｱ");
  for (int i = 0; i < 37; ++i) text += Cp932("日");
  text += Cp932("ｶﾀｶﾅ");
  LogRig rig;
  rig.Add(text, {}, CodePage::kCp932);
  EXPECT_EQ(rig.Line(1).size(), 73u);
  EXPECT_TRUE(Converts(CodePage::kCp932, rig.Line(1)));
  EXPECT_EQ(rig.Line(0), Cp932("日ｶﾀｶﾅ"));
}

TEST(ChatLogTest, SenderIsShownInBracketsWithoutPaddingAndItsLineWrapsToFit) {
  struct Case {
    const char* name;
    std::string sender;
    std::string text;
    std::vector<std::string> lines;  // oldest first
  };
  const Case cases[] = {
      {"a short ID", "ALICE", "hi", {"[ALICE] hi"}},
      {"the prefix takes its own length of the line", "PLAYER1", std::string(70, 'y'),
       {"[PLAYER1] " + std::string(63, 'y'), "[PLAYER1] " + std::string(7, 'y')}},
      {"a longer ID is cut to 12 bytes", "ABCDEFGHIJKLMNOPQRST", "hi", {"[ABCDEFGHIJKL] hi"}},
      {"a double-byte ID is cut before the character that would not fit",
       std::string("ABCDEFGHIJK") + Cp949("가"), "hi", {"[ABCDEFGHIJK] hi"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogRig rig;
    rig.Add(c.text, c.sender);
    const size_t n = c.lines.size();
    for (size_t i = 0; i < n; ++i) {
      EXPECT_EQ(rig.Line(n - 1 - i), c.lines[i]);
      EXPECT_LE(rig.Line(n - 1 - i).size(), kChatTextBytes);
    }
    EXPECT_TRUE(rig.log.lines[n].Hidden());
  }
}

TEST(ChatLogTest, ColoursAndEmptyText) {
  LogRig rig;
  rig.Add("");
  EXPECT_FALSE(rig.redraw);
  EXPECT_TRUE(rig.log.lines[0].Hidden());
  AddChatLine(rig.log, {}, "warn", ChatColour::kRed, 5, CodePage::kCp949, rig.redraw);
  AddChatLine(rig.log, {}, "note", ChatColour::kYellow, 5, CodePage::kCp949, rig.redraw);
  EXPECT_EQ(rig.log.lines[0].colour, 0xFFFF00u);
  EXPECT_EQ(rig.log.lines[1].colour, 0xFF0000u);
}

TEST(ChatLogTest, KeepsTheLastFifteenLines) {
  LogRig rig;
  for (int i = 0; i < 20; ++i) rig.Add("line " + std::to_string(i));
  EXPECT_EQ(rig.Line(0), "line 19");
  EXPECT_EQ(rig.Line(14), "line 5");
  const auto report = ChatReportLines(rig.log);
  ASSERT_EQ(report.size(), 15u);
  EXPECT_EQ(report[14], "line 5");
}

TEST(ChatLogTest, LinesHideAfterTwentySecondsOnTheVirtualClock) {
  VirtualClock clock(1000);
  LogRig rig;
  rig.Add("old", {}, CodePage::kCp949, clock.TimeMs());
  clock.Advance(5000);
  rig.Add("new", {}, CodePage::kCp949, clock.TimeMs());
  rig.redraw = false;

  clock.Advance(15000);  // the old line is exactly 20 s old: still shown
  AgeChatLines(rig.log, clock.TimeMs(), rig.redraw);
  EXPECT_FALSE(rig.log.lines[1].Hidden());
  EXPECT_FALSE(rig.redraw);

  clock.Advance(1);
  AgeChatLines(rig.log, clock.TimeMs(), rig.redraw);
  EXPECT_TRUE(rig.log.lines[1].Hidden());
  EXPECT_FALSE(rig.log.lines[0].Hidden());
  EXPECT_TRUE(rig.redraw);

  rig.redraw = false;
  AgeChatLines(rig.log, clock.TimeMs(), rig.redraw);
  EXPECT_FALSE(rig.redraw);  // an already hidden line asks for no redraw

  clock.Advance(5000);
  AgeChatLines(rig.log, clock.TimeMs(), rig.redraw);
  EXPECT_TRUE(rig.log.lines[0].Hidden());
  EXPECT_EQ(ChatReportLines(rig.log)[0], "");
}

TEST(ChatLogTest, AgeingWorksAcrossTheClockWrap) {
  LogRig rig;
  rig.Add("late", {}, CodePage::kCp949, 0xFFFFF000u);
  AgeChatLines(rig.log, 0x00000100u, rig.redraw);  // 4.3 s later, after the wrap
  EXPECT_FALSE(rig.log.lines[0].Hidden());
  AgeChatLines(rig.log, 0xFFFFF000u + 20001u, rig.redraw);
  EXPECT_TRUE(rig.log.lines[0].Hidden());
}

TEST(ChatLogTest, ClearHidesEverything) {
  LogRig rig;
  rig.Add("one");
  rig.Add("two");
  ClearChatLog(rig.log);
  for (const ChatLine& line : rig.log.lines) EXPECT_TRUE(line.Hidden());
}

}  // namespace
}  // namespace wz::game
