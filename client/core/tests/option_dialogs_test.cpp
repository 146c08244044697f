#include <gtest/gtest.h>

#include "client_core_fakes/social_fixture.h"
#include "client_core_fakes/temp_folder.h"

namespace wz::client {
namespace {

using testing_client::Lines;
using testing_client::SocialFixture;
using testing_client::TempFolder;

struct OptionsFixture {
  OptionsFixture() : f(Config(), folder.Root()) {
    folder.Write("Option.ini", "untouched");
    folder.Write("Info/KOR/ChatMessage.ini", "untouched");
  }
  static ClientConfig Config() {
    ClientConfig config = testing_client::TestConfig();
    config.options.acc_3d = true;
    config.options.refuse_memos = true;
    config.options.start_dialog = true;
    config.abuse_words = {"BADWORD"};
    for (size_t k = 0; k < config.chat_macros.size(); ++k) config.chat_macros[k] = "macro " + std::to_string(k);
    return config;
  }
  TempFolder folder;
  SocialFixture f;
};

TEST(SettingsDialog, CancelKeepsEverythingAndOkWritesTheThreeSwitches) {
  OptionsFixture o;
  SettingsDialog& dialog = o.f.social().Settings();
  dialog.Open();
  EXPECT_TRUE(dialog.acc_3d && dialog.refuse_memos && dialog.start_dialog);
  dialog.acc_3d = dialog.refuse_memos = dialog.start_dialog = false;
  dialog.CancelClick();
  EXPECT_EQ(o.folder.Read("Option.ini"), "untouched");
  EXPECT_TRUE(o.f.client.Config().options.refuse_memos);
  EXPECT_FALSE(o.f.dialogs.IsOpen(DialogId::kSettings));

  dialog.Open();
  dialog.acc_3d = dialog.refuse_memos = dialog.start_dialog = false;
  dialog.OkClick();
  const Result<ClientOptions> written = ParseClientOptions(o.folder.Read("Option.ini"));
  ASSERT_TRUE(written.Ok());
  EXPECT_EQ(*written, o.f.client.Config().options);
  EXPECT_FALSE(written->acc_3d || written->refuse_memos || written->start_dialog);
  EXPECT_EQ(written->language, "KOR");
  EXPECT_FALSE(o.f.social().Settings().IsOpen());
}

TEST(SettingsDialog, MemosAreTakenAgainOnceRefusalIsSwitchedOff) {
  OptionsFixture o;
  o.f.game.Deliver(EncodeMemo(testing_client::MemoFrom("LEE", "one")));
  EXPECT_EQ(o.f.social().Memos().Count(), 0);
  o.f.social().Settings().Open();
  o.f.social().Settings().refuse_memos = false;
  o.f.social().Settings().OkClick();
  o.f.game.Deliver(EncodeMemo(testing_client::MemoFrom("LEE", "two")));
  EXPECT_EQ(o.f.social().Memos().Count(), 1);
}

TEST(ChatHotKeyDialog, AForbiddenWordRefusesTheWholeSetButTheMacrosInMemoryChange) {
  OptionsFixture o;
  int refreshed = 0;
  o.f.social().Room().open = true;
  o.f.social().Room().refresh_chat_macros = [&] { ++refreshed; };
  ChatHotKeyDialog& dialog = o.f.social().ChatHotKeys();
  dialog.Open();
  EXPECT_EQ(dialog.Edits()[7], "macro 7");
  dialog.SetMacro(0, "hello all");
  dialog.SetMacro(2, "you bad word!");  // letters only, in upper case: BADWORD
  dialog.OkClick();
  EXPECT_EQ(o.f.ui.boxes.back().lines, Lines({127}));
  EXPECT_TRUE(dialog.IsOpen());
  EXPECT_EQ(refreshed, 0);
  EXPECT_EQ(o.folder.Read("Info/KOR/ChatMessage.ini"), "untouched");
  EXPECT_EQ(o.f.client.Config().chat_macros[0], "hello all");

  dialog.SetMacro(2, std::string(60, 'x'));
  EXPECT_EQ(dialog.Edits()[2].size(), ChatHotKeyDialog::kMaxMacroBytes);
  dialog.SetMacro(3, "\xB0\xA1 ok");
  dialog.OkClick();
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_EQ(refreshed, 1);
  const ChatMacros written = ReadChatMacros(o.folder.Read("Info/KOR/ChatMessage.ini"));
  EXPECT_EQ(written, o.f.client.Config().chat_macros);
  EXPECT_EQ(written[3], "\xB0\xA1 ok");
}

TEST(ObserverList, RefillsShowTheCountGivenClampedToEight) {
  OptionsFixture o;
  ObserverList& list = o.f.social().Observers();
  std::array<TUserKey, 8> keys;
  for (size_t i = 0; i < keys.size(); ++i) keys[i] = {1, "OBS" + std::to_string(i), 0};
  list.Open(keys, 3);
  EXPECT_EQ(list.Rows().size(), 3u);
  list.FillObservers(keys, 1);
  EXPECT_EQ(list.Rows().size(), 1u);
  list.FillObservers(keys, 5);
  EXPECT_EQ(list.Rows().size(), 5u);
  EXPECT_EQ(list.Rows()[4].UserID, "OBS4");
  list.FillObservers(keys, 200);
  EXPECT_EQ(list.Rows().size(), 8u);
  list.FillObservers(keys, -3);
  EXPECT_TRUE(list.Rows().empty());
  EXPECT_EQ(list.PopupMode(), 2);
  o.f.client.My().IsHost = 1;
  EXPECT_EQ(list.PopupMode(), 1);
  EXPECT_TRUE((*PopupOffersOfMode(list.PopupMode()))[kPopupKick]);
}

TEST(ObserverList, ClosesWithinASecondOfTheCursorLeavingOnceItWasOverIt) {
  OptionsFixture o;
  ObserverList& list = o.f.social().Observers();
  const std::array<TUserKey, 1> keys{TUserKey{1, "OBS", 0}};
  // It opens above its button, away from the cursor: it waits for the cursor.
  list.Open(keys, 1);
  o.f.timers.Advance(5000);
  EXPECT_TRUE(list.IsOpen());
  o.f.dialogs.cursor_inside = true;
  o.f.timers.Advance(5000);
  EXPECT_TRUE(list.IsOpen());
  o.f.dialogs.cursor_inside = false;
  o.f.timers.Advance(1000);
  EXPECT_FALSE(list.IsOpen());
  EXPECT_FALSE(o.f.dialogs.IsOpen(DialogId::kObserver));
  EXPECT_FALSE(o.f.timers.IsRunning("observer list"));

  EXPECT_TRUE(StrictlyInside(11, 11, 10, 10, 5, 5));
  EXPECT_FALSE(StrictlyInside(10, 11, 10, 10, 5, 5));
  EXPECT_FALSE(StrictlyInside(11, 15, 10, 10, 5, 5));
}

}  // namespace
}  // namespace wz::client
