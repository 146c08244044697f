#include "game/chat/chat_edit_proc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/testing/code_page_text.h"
#include "game/testing/recording_outbox.h"

namespace wz::game {
namespace {

using testing::Cp949;

class RecordingWindow final : public ChatWindow {
 public:
  void MinimiseGameWindow() override { ++minimised; }
  int minimised = 0;
};

WindowEvent KeyDown(Key key, bool alt = false, char letter = 0) {
  WindowEvent event;
  event.kind = WindowEventKind::kKeyDown;
  event.key = key;
  event.alt = alt;
  event.letter = letter;
  return event;
}

WindowEvent Typed(std::string_view utf8) {
  WindowEvent event;
  event.kind = WindowEventKind::kTextInput;
  event.text = utf8;
  return event;
}

class ChatEditTest : public ::testing::Test {
 protected:
  ChatEditTest() {
    config.options.language = "KOR";
    config.strings[kTextObserverChatRefused] = "observers may not chat";
    config.strings[kTextChatReportSent] = "report sent";
    config.strings[kTextChatBlocked] = "mind your words";
    for (size_t i = 0; i < config.macros.size(); ++i) config.macros[i] = "macro " + std::to_string(i);
    config.abuse.words = {"BAD"};
  }

  void Send(const WindowEvent& event) {
    ChatContext context{config, outbox, window, now, redraw};
    ChatEditProc(chat, context, event);
  }
  void Type(std::string_view utf8) { Send(Typed(utf8)); }
  std::string Newest() const { return std::string(chat.log.lines[0].Text()); }

  GameConfig config;
  testing::RecordingOutbox outbox;
  RecordingWindow window;
  ChatState chat{{}, ChatEditLine(CodePage::kCp949), 0};
  TimeStamp now = 100;
  bool redraw = false;
};

TEST_F(ChatEditTest, KoreanInputStopsAtFortyNineBytesOnACharacterBoundary) {
  for (int i = 0; i < 30; ++i) Type("한");
  EXPECT_EQ(chat.edit.Text().size(), 48u);
  Type("a");
  EXPECT_EQ(chat.edit.Text().size(), 49u);
  Type("글");  // no room for two more bytes
  EXPECT_EQ(chat.edit.Text().size(), 49u);
  EXPECT_TRUE(ToUtf8(CodePage::kCp949, chat.edit.Text()).has_value());
  // A pasted run is cut before the first character that does not fit.
  chat.edit.Clear();
  std::string run = "x";
  for (int i = 0; i < 30; ++i) run += "글";
  Type(run);
  EXPECT_EQ(chat.edit.Text().size(), 49u);
  EXPECT_EQ(chat.edit.Text().substr(0, 3), "x" + Cp949("글"));
}

TEST_F(ChatEditTest, CharactersTheCodePageLacksAreDropped) {
  Type("a\xF0\x9F\x98\x80" "b");  // an emoji between two letters
  EXPECT_EQ(chat.edit.Text(), "ab");
}

TEST_F(ChatEditTest, EditingKeysMoveByWholeCharacters) {
  Type("a한b");
  Send(KeyDown(Key::kLeft));
  Send(KeyDown(Key::kLeft));
  EXPECT_EQ(chat.edit.Caret(), 1u);
  Send(KeyDown(Key::kDelete));
  EXPECT_EQ(chat.edit.Text(), "ab");
  Send(KeyDown(Key::kEnd));
  Type("글");
  Send(KeyDown(Key::kHome));
  Send(KeyDown(Key::kRight));
  Type("x");
  EXPECT_EQ(chat.edit.Text(), "axb" + Cp949("글"));
  Send(KeyDown(Key::kEnd));
  Send(KeyDown(Key::kBackspace));
  EXPECT_EQ(chat.edit.Text(), "axb");
  Send(KeyDown(Key::kHome));
  Send(KeyDown(Key::kBackspace));  // nothing before the caret
  Send(KeyDown(Key::kLeft));
  EXPECT_EQ(chat.edit.Text(), "axb");
  EXPECT_EQ(chat.edit.Caret(), 0u);
}

TEST_F(ChatEditTest, CompositionIsShownAtTheCaretUntilTyped) {
  Type("ab");
  Send(KeyDown(Key::kLeft));
  WindowEvent composing = Typed("ㅎ");
  composing.kind = WindowEventKind::kTextEditing;
  Send(composing);
  size_t caret = 0;
  EXPECT_EQ(chat.edit.ShownText(caret), "a" + Cp949("ㅎ") + "b");
  EXPECT_EQ(caret, 3u);
  EXPECT_EQ(chat.edit.Text(), "ab");
  Type("한");
  EXPECT_TRUE(chat.edit.Composition().empty());
  EXPECT_EQ(chat.edit.Text(), "a" + Cp949("한") + "b");
}

TEST_F(ChatEditTest, EnterSendsTheLineAndClearsIt) {
  Type("hello");
  Send(KeyDown(Key::kEnter));
  EXPECT_EQ(outbox.chats, std::vector<std::string>{"hello"});
  EXPECT_TRUE(chat.edit.Text().empty());
  Send(KeyDown(Key::kEnter));  // an empty line sends nothing
  EXPECT_EQ(outbox.chats.size(), 1u);
}

TEST_F(ChatEditTest, ForbiddenWordBlocksTheLine) {
  Type("you b-a-d");
  Send(KeyDown(Key::kEnter));
  EXPECT_TRUE(outbox.chats.empty());
  EXPECT_TRUE(chat.edit.Text().empty());
  EXPECT_EQ(Newest(), "mind your words");
  EXPECT_EQ(chat.log.lines[0].colour, kChatRed);
  EXPECT_TRUE(redraw);
}

TEST_F(ChatEditTest, FunctionKeysSendTheirMacros) {
  Send(KeyDown(Key::kF1));
  Send(KeyDown(Key::kF8));
  Send(KeyDown(Key::kF9));  // not a macro key
  EXPECT_EQ(outbox.chats, (std::vector<std::string>{"macro 0", "macro 7"}));
  config.macros[2] = "";
  config.macros[3] = "so bad";
  Type("draft");
  Send(KeyDown(Key::kF3));
  Send(KeyDown(Key::kF4));
  EXPECT_EQ(outbox.chats.size(), 2u);
  EXPECT_EQ(Newest(), "mind your words");
  EXPECT_TRUE(chat.edit.Text().empty());  // the filter clears the box, as for a typed line
}

TEST_F(ChatEditTest, OnlyThreeReportsGoOut) {
  ChatContext context{config, outbox, window, now, redraw};
  AddRedLine(chat, context, "something rude");
  for (int i = 0; i < 5; ++i) Send(KeyDown(Key::kF11));
  ASSERT_EQ(outbox.reports.size(), 3u);
  ASSERT_EQ(outbox.reports[0].size(), kChatLineCount);
  EXPECT_EQ(outbox.reports[0][0], "something rude");
  EXPECT_EQ(outbox.reports[1][0], "report sent");  // the log as it stands at each report
  EXPECT_EQ(chat.reports_sent, 3);
  int report_lines = 0;
  for (const ChatLine& line : chat.log.lines) report_lines += line.Text() == "report sent";
  EXPECT_EQ(report_lines, 3);
}

TEST_F(ChatEditTest, ObserverWithoutChatOnlySeesTheRefusal) {
  config.start.my_observer = true;
  config.start.ob_chat = false;
  Type("hi all");
  Send(KeyDown(Key::kEnter));
  EXPECT_EQ(Newest(), "observers may not chat");
  EXPECT_TRUE(chat.edit.Text().empty());
  Send(KeyDown(Key::kF1));
  Send(KeyDown(Key::kF11));
  EXPECT_TRUE(outbox.chats.empty());
  EXPECT_TRUE(outbox.reports.empty());

  config.start.ob_chat = true;
  Type("hi all");
  Send(KeyDown(Key::kEnter));
  Send(KeyDown(Key::kF11));
  EXPECT_EQ(outbox.chats, std::vector<std::string>{"hi all"});
  EXPECT_EQ(outbox.reports.size(), 1u);
}

TEST_F(ChatEditTest, AltOAsksForTheObserversAndSystemKeysMinimise) {
  Send(KeyDown(Key::kLetter, false, 'O'));
  EXPECT_EQ(outbox.observer_requests, 0);
  Send(KeyDown(Key::kLetter, true, 'O'));
  Send(KeyDown(Key::kLetter, true, 'P'));
  EXPECT_EQ(outbox.observer_requests, 1);
  for (Key key : {Key::kLeftSystem, Key::kRightSystem, Key::kApplication}) Send(KeyDown(key));
  EXPECT_EQ(window.minimised, 3);
  EXPECT_TRUE(chat.edit.Text().empty());
}

// A Japanese game: half-width katakana are single bytes, kanji and kana two.
TEST_F(ChatEditTest, JapaneseLineIsTypedFilteredAndWrappedOnWholeCharacters) {
  config.options.language = "JPN";
  config.abuse.words = {"BAKA"};
  chat.edit = ChatEditLine(CodePage::kCp932);

  // 49 bytes: one half-width katakana and 24 kanji fit; the 25th kanji does not.
  Type("ｱ");
  for (int i = 0; i < 25; ++i) Type("曖");
  EXPECT_EQ(chat.edit.Text().size(), 49u);
  EXPECT_TRUE(ToUtf8(CodePage::kCp932, chat.edit.Text()).has_value());
  Send(KeyDown(Key::kEnter));
  ASSERT_EQ(outbox.chats.size(), 1u);  // "曖" ends in the code of B, yet nothing matches

  Type("ﾊﾞｶ ba");
  Type("日本");
  Type("ka");
  Send(KeyDown(Key::kEnter));
  EXPECT_EQ(outbox.chats.size(), 1u);
  EXPECT_EQ(Newest(), "mind your words");

  // A long incoming line wraps between characters.
  const std::string incoming =
      FromUtf8(CodePage::kCp932, "ｵｰｲ").value() + outbox.chats[0] + outbox.chats[0];
  bool redraw = false;
  AddChatLine(chat.log, "TARO", incoming, ChatColour::kWhite, now, CodePage::kCp932, redraw);
  const std::string first(chat.log.lines[1].Text());
  const std::string second(chat.log.lines[0].Text());
  ASSERT_EQ(first.substr(0, 7), "[TARO] ");
  ASSERT_EQ(second.substr(0, 7), "[TARO] ");
  EXPECT_EQ(first.size(), 7u + 65u);  // 66 bytes would end inside a kanji
  EXPECT_EQ(first.substr(7) + second.substr(7), incoming);
  EXPECT_TRUE(ToUtf8(CodePage::kCp932, first).has_value());
  EXPECT_TRUE(ToUtf8(CodePage::kCp932, second).has_value());
}

}  // namespace
}  // namespace wz::game
