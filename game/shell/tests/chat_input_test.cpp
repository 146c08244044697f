#include <gtest/gtest.h>

#include "game/config/option_file.h"
#include "protocol/settings_files/option_file.h"
#include "game/shell/phases/phase_dispatch.h"
#include "game/shell/game_start.h"
#include "game/shell/phases/aim_phase.h"
#include "shell_rig.h"
#include "protocol/game_setup/game_level.h"

namespace wz::game::testing {
namespace {

WindowEvent Key(wz::Key key, bool alt = false, char letter = 0) {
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

struct ChatRig : ShellRig {
  ChatRig() {
    G().config.options.language = "KOR";
    G().config.macros[0] = "hello all";
    Instance().chat.edit = ChatEditLine(CodePage::kCp949);
  }
};

TEST(ChatInput, TypedKoreanGoesOutAsAChatLineInTheCodePage) {
  ChatRig rig;
  rig.session.ChatInput(Typed("안녕"));
  rig.session.ChatInput(Key(wz::Key::kEnter));
  ASSERT_EQ(rig.transport.Codes(), std::vector<GameMessageCode>{GM_CHAT});
  EXPECT_EQ(ReadTextBody(rig.transport.sent[0].Body()), FromUtf8(CodePage::kCp949, "안녕"));
  EXPECT_EQ(rig.transport.sent[0].SenderText(), "ALICE");
  EXPECT_TRUE(rig.Instance().chat.edit.Text().empty());
}

TEST(ChatInput, KeysReachTheLinkAndTheWindow) {
  ChatRig rig;
  rig.session.ChatInput(Key(wz::Key::kF1));
  for (int i = 0; i < 4; ++i) rig.session.ChatInput(Key(wz::Key::kF11));
  rig.session.ChatInput(Key(wz::Key::kLetter, true, 'O'));
  rig.session.ChatInput(Key(wz::Key::kApplication));
  EXPECT_EQ(rig.transport.Codes(),
            (std::vector<GameMessageCode>{GM_CHAT, GM_CHAT_REPORT, GM_CHAT_REPORT, GM_CHAT_REPORT,
                                          GM_OBSERVER_LIST}));
  EXPECT_EQ(rig.window.minimised, 1);
  // Each report shows its red line: the screen is redrawn with the next frame.
  EXPECT_EQ(rig.session.Chat().Log().lines[0].Text(), "T32 {id}");
  EXPECT_TRUE(rig.session.Services().chat.TakeRedrawRequest());
}

class NoBoxes final : public ErrorBoxes {
 public:
  void ShowErrorBox(std::string_view text) override { texts.emplace_back(text); }
  std::vector<std::string> texts;
};

// A Japanese game keeps typed text in CP932 (kana exist in CP949 too, as other bytes).
TEST(ChatInput, AJapaneseGameKeepsItsLineInItsOwnCodePage) {
  ShellRig rig;
  StartSettings start;
  start.max_players = 1;
  start.players[0].id = "TARO";
  rig.install.Write("Option.ini", WriteOptionFile({.acc_3d = true, .language = "JPN"}));
  rig.install.Write("Info\\JPN\\Start.ini", WriteStartFile(start));
  rig.install.Write("Image\\JPN\\GameString.ini", WriteGameStrings({{0, "text"}}));
  rig.install.Write("Info\\JPN\\ChatMessage.ini", WriteChatMacros({}));
  rig.install.Write("Info\\JPN\\Abuse.qls", WriteAbuseList({{"baka!", 2}}));
  NoBoxes boxes;
  ASSERT_TRUE(PrepareGame(rig.Instance(), rig.files, true, boxes).Ok());
  EXPECT_TRUE(boxes.texts.empty());
  rig.session.ChatInput(Typed("ｱい"));
  EXPECT_EQ(rig.Instance().chat.edit.Text(), "\xB1\x82\xA2");
}

TEST(ChatInput, AClosingGameTakesNoInput) {
  ChatRig rig;
  rig.Instance().window.game_closing = true;
  rig.session.ChatInput(Typed("late"));
  rig.session.ChatInput(Key(wz::Key::kEnter));
  EXPECT_TRUE(rig.transport.sent.empty());
  EXPECT_TRUE(rig.Instance().chat.edit.Text().empty());
}

TEST(ChatInput, ChatMenuRedrawsWhenTheItemUnderThePointerChanges) {
  ChatRig rig;
  rig.EnterMyTurn();
  rig.Instance().aim.chat_menu_open = 1;
  rig.session.MouseMove(200, 442 + 16 * 3 + 2);
  EXPECT_EQ(rig.Instance().aim.chat_menu_item, 3);
  EXPECT_EQ(rig.screen.chat_menus, 1);
  rig.session.MouseMove(250, 442 + 16 * 3 + 9);  // the same item: nothing to redraw
  EXPECT_EQ(rig.screen.chat_menus, 1);
  rig.session.MouseMove(250, 567);  // the last item runs to the menu's bottom
  EXPECT_EQ(rig.Instance().aim.chat_menu_item, 7);
  EXPECT_EQ(rig.screen.chat_menus, 2);
}

TEST(ChatInput, ClubMenuOpeningRestoresTheViewUnderTheBeginnerGuide) {
  for (const GameLevel level : {GameLevel::kEasy, GameLevel::kBeginner}) {
    ChatRig rig;
    rig.G().config.start.game_level = LevelNumber(level);
    rig.EnterMyTurn();
    RunFrameFlow(rig.Instance(), rig.session.Services());
    const HitRect club = ButtonHitRect(rig.Instance().hud, kHudClub);
    rig.session.MouseMove(club.left + 1, club.top + 1);
    rig.session.MouseDown(club.left + 1, club.top + 1);
    EXPECT_EQ(rig.Instance().aim.club_menu.state, kClubMenuOpening);
    EXPECT_EQ(rig.screen.guide_restores, level == GameLevel::kBeginner ? 1 : 0)
        << int{LevelNumber(level)};
  }
}

}  // namespace
}  // namespace wz::game::testing
