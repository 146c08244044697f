#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <functional>

#include "client_core_fakes/social_fixture.h"
#include "client_core_fakes/temp_folder.h"
#include "client/ui/pictures.h"
#include "client/ui/social_windows.h"
#include "protocol/game_info/game_info_file.h"
#include "tools/kit/client_pictures.h"
#include "tools/kit/kit_output.h"
#include "tools/kit/settings_and_texts.h"
#include "client_ui_fixtures/pixel_share.h"
#include "client_ui_fixtures/test_application.h"

namespace wz::client {
namespace {

using testing_client::Share;

using testing_client::MemoFrom;
using testing_client::SocialFixture;
using testing_client::TempFolder;

QApplication& App() { return testing_client::TestApplication("client_social_views_tests"); }

bool NearWhite(QColor c) { return c.red() > 225 && c.green() > 225 && c.blue() > 225; }
bool Light(QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; }
bool Bright(QColor c) { return c.red() + c.green() + c.blue() > 400; }
// The dark navy field of the client's text boxes, on which their text is light.
bool Field(QColor c) { return c.red() < 40 && c.green() < 45 && c.blue() >= 30 && c.blue() < 80; }

// The English install of the kit: texts, pictures and GameInfo.ini.
class SocialViews : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    App();
    folder_ = new TempFolder();
    tools::KitOutput out(folder_->Root());
    tools::WriteSettingsAndTexts(out);
    tools::WriteClientPictures(out, 1);
    for (const tools::LanguageTexts& texts : tools::KitLanguages()) {
      out.WriteBytes("Info/" + std::string(texts.language) + "/GameInfo.ini",
                     WriteGameInfo(tools::KitGameInfoRecords(texts)));
    }
    ASSERT_TRUE(out.ok()) << out.error();
    folder_->Write("Option.ini", "LANGUAGE ENG\r\nLASTLEVL 0\r\n");
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }

  void SetUp() override {
    const InstallPaths install(folder_->Root());
    Result<ClientConfig> loaded = LoadClientConfig(install);
    ASSERT_EQ(loaded.Error(), "");
    loaded.Value().game_info.servers = testing_client::TestConfig().game_info.servers;
    f_ = std::make_unique<SocialFixture>(std::move(loaded.Value()), folder_->Root());
    pictures_ = std::make_unique<Pictures>(f_->install, "ENG");
    windows_ = std::make_unique<SocialWindows>(*pictures_, f_->social());
    f_->social().SetDialogUi(windows_.get());
  }
  void TearDown() override {
    f_->social().SetDialogUi(nullptr);
    windows_.reset();
  }

  // What the window shows, also written as a PNG for a look when WZ_SOCIAL_SHOTS names a folder.
  QImage Shot(QWidget& window, const QString& name) {
    QCoreApplication::processEvents();
    const QImage image = window.grab().toImage();
    if (const char* folder = std::getenv("WZ_SOCIAL_SHOTS")) {
      QDir().mkpath(folder);
      image.save(QDir(folder).filePath(name + ".png"), "PNG");
    }
    return image;
  }
  QSize BackgroundSize(const char* name) const { return pictures_->Lang(name).size(); }

  static TempFolder* folder_;
  std::unique_ptr<SocialFixture> f_;
  std::unique_ptr<Pictures> pictures_;
  std::unique_ptr<SocialWindows> windows_;
};

TempFolder* SocialViews::folder_ = nullptr;

TEST_F(SocialViews, TheMemoViewerShowsTheMemoItsCountAndTheReplyBox) {
  f_->game.Deliver(EncodeMemo(MemoFrom("LEE", "Shall we play a round tonight?", 45000.8)));
  f_->game.Deliver(EncodeMemo(MemoFrom("PARK", "Nice shot on the ninth!", 45000.4)));
  TfmDialog* viewer = windows_->Window(DialogId::kMemoViewer);
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(viewer->size(), BackgroundSize("FMemoBox.bmp"));
  const QImage image = Shot(*viewer, "memo-viewer");
  EXPECT_GT(Share(image, QRect(22, 120, 280, 94), Field), 0.8) << "the memo's dark field";
  EXPECT_GT(Share(image, QRect(22, 120, 180, 14), Light), 0.02) << "its text";
  EXPECT_GT(Share(image, QRect(91, 64, 100, 16), Light), 0.02) << "the sender";
  EXPECT_GT(Share(image, QRect(251, 68, 34, 12), Light), 0.02) << "2 / 2";
  EXPECT_GT(Share(image, QRect(62, 314, 206, 28), Light), 0.02) << "the buttons fit the window";

  f_->social().Memos().OpenSendMemo(TUserKey{2, "LEE", 9});
  TfmSendMsg* composer = windows_->Composer(*f_->social().Memos().Composers().back());
  ASSERT_NE(composer, nullptr);
  composer->TextBox()->setPlainText("See you at the first tee.");
  EXPECT_EQ(f_->social().Memos().Composers().back()->Text(), "See you at the first tee.");
  const QImage compose = Shot(*composer, "memo-compose");
  EXPECT_EQ(composer->size(), BackgroundSize("FSendMemo.bmp"));
  EXPECT_GT(Share(compose, QRect(89, 64, 60, 16), Light), 0.05) << "the addressee";
  composer->TextBox()->setPlainText(QString(600, 'x'));
  EXPECT_EQ(composer->TextBox()->toPlainText().size(), 511);
}

TEST_F(SocialViews, TheFriendWindowShowsAPageOfFriendsWithTheirWhereabouts) {
  // A desktop whose colours write text in black: the window's own colours still hold.
  const QPalette desktop = QApplication::palette();
  QPalette black_text = desktop;
  black_text.setColor(QPalette::WindowText, Qt::black);
  black_text.setColor(QPalette::ButtonText, Qt::black);
  black_text.setColor(QPalette::Text, Qt::black);
  QApplication::setPalette(black_text);
  std::vector<FriendListItem> items;
  for (int i = 0; i < 12; ++i) items.push_back({"Golf mates", "MATE" + std::to_string(i), 3});
  items.push_back({"Work", "BOSS", 9});
  f_->client.StoreFriendList(items);
  f_->social().Friends().ShowFriends();
  f_->timers.Advance(FriendCenter::kStatusDelayMs);
  std::array<TFriendStatus, kFriendStatusRows> rows{};
  rows[0] = {{3, "MATE0", 0}, LOC_LOBBY, 0, 1};
  rows[1] = {{3, "MATE1", 0}, LOC_PLAYING, 3, 1};
  rows[2] = {{3, "MATE2", 0}, LOC_LOBBY, 0, 0};
  f_->game.Deliver(EncodeFriendStatusAnswer(rows));
  auto* window = static_cast<TfmFriend*>(windows_->Window(DialogId::kFriends));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GroupBox()->count(), 2);
  const QImage image = Shot(*window, "friends");
  EXPECT_EQ(window->size(), BackgroundSize("FFriendList.bmp"));
  EXPECT_GT(Share(image, QRect(150, 106, 80, 16), NearWhite), 0.03) << "(1/2)";
  // Row 0 of the list (20, 128): its change-group glyph (4, 4) and its whereabouts (173, 6) stand
  // out from the dark panel.
  EXPECT_GT(Share(image, QRect(24, 132, 16, 16), Bright), 0.1) << "the change-group glyph";
  EXPECT_GT(Share(image, QRect(193, 133, 120, 15), Light), 0.03) << "In the lobby";
  QApplication::setPalette(desktop);

  f_->social().Friends().KindClick(0);
  TfmDialog* group = windows_->Window(DialogId::kAddFriend);
  ASSERT_NE(group, nullptr);
  Shot(*group, "friend-group");
}

TEST_F(SocialViews, TheUserPopupAndInformationWindow) {
  f_->social().Popup().Show({3, "LEE", 9}, *PopupOffersOfMode(1));
  TfmDialog* popup = windows_->Window(DialogId::kUserPopup);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->height(), 182 + pictures_->Public("PUButtonBo.bmp").height());
  auto* buttons = static_cast<TfmUserButton*>(popup);
  EXPECT_EQ(buttons->ButtonAt(kPopupKick)->pos(), QPoint(16, 122));
  EXPECT_FALSE(buttons->ButtonAt(kPopupDeleteFriend)->isVisibleTo(popup));
  // The window has the shape of its picture: its rounded corners show the desktop.
  EXPECT_FALSE(popup->mask().contains(QPoint(0, 0)));
  EXPECT_FALSE(popup->mask().contains(QPoint(149, popup->height() - 1)));
  EXPECT_TRUE(popup->mask().contains(QPoint(75, popup->height() / 2)));
  Shot(*popup, "user-popup");

  TUserInfoRec info;
  info.Code = PKT_USER_INFO;
  info.Key = {5, "LEE", 9};
  info.Age = 31;
  info.Sex = 'M';
  info.Location = LOC_ROOM;
  info.RoomNo = 2;
  info.EasyRank = 12;
  info.EasyAverage = 7.5f;
  info.Balls = 12500;
  info.GamesPlayed = 48;
  f_->game.Deliver(EncodeUserInfo(info));
  TfmDialog* window = windows_->Window(DialogId::kUserInfo);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->size(), BackgroundSize("FUserInfo.bmp"));
  const QImage image = Shot(*window, "user-info");
  EXPECT_GT(Share(image, QRect(88, 128, 71, 12), Light), 0.03) << "the balls";
  // Each of the six numbers has its caption before it.
  for (const QRect& caption : {QRect(20, 128, 64, 12), QRect(166, 128, 66, 12), QRect(20, 152, 64, 12),
                               QRect(166, 154, 66, 12), QRect(20, 177, 64, 12), QRect(166, 179, 64, 12)}) {
    EXPECT_GT(Share(image, caption, Light), 0.03) << "a caption at " << caption.x() << ", " << caption.y();
  }
  EXPECT_FALSE(window->mask().contains(QPoint(0, 0))) << "a rounded corner";
  EXPECT_GT(Share(image, QRect(22, 88, 280, 30), Field), 0.7) << "the info box on the dark field";
}

TEST_F(SocialViews, OptionsHotKeysAndTheObserverList) {
  f_->social().Settings().Open();
  TfmDialog* settings = windows_->Window(DialogId::kSettings);
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->size(), BackgroundSize("FSetting.bmp"));
  const QImage options = Shot(*settings, "options");
  EXPECT_GT(Share(options, QRect(60, 80, 100, 17), Light), 0.02) << "a switch's text";

  f_->social().ChatHotKeys().Open();
  TfmDialog* hot_keys = windows_->Window(DialogId::kChatHotKey);
  ASSERT_NE(hot_keys, nullptr);
  const QImage keys = Shot(*hot_keys, "hot-keys");
  EXPECT_GT(Share(keys, QRect(68, 84, 280, 17), Field), 0.6) << "the first edit box";

  std::array<TUserKey, 3> watchers{TUserKey{1, "WATCHER", 0}, TUserKey{4, "KANG", 0},
                                   TUserKey{12, "CHOI", 0}};
  f_->social().Observers().Open(watchers, 3);
  TfmDialog* observers = windows_->Window(DialogId::kObserver);
  ASSERT_NE(observers, nullptr);
  const QImage list = Shot(*observers, "observers");
  // The rows by name: the label class is no QObject of its own, so a cast cannot find them.
  const auto rows = [&] {
    return observers->findChildren<QWidget*>(QRegularExpression("^frUser\\d+$"),
                                             Qt::FindDirectChildrenOnly);
  };
  EXPECT_EQ(rows().size(), 3);
  EXPECT_GT(Share(list, QRect(12, 12, 120, 16 * 3 + 16), NearWhite), 0.01) << "the IDs";
  f_->social().Observers().FillObservers(watchers, 1);
  int shown = 0;
  for (QWidget* row : rows()) shown += row->isVisibleTo(observers) ? 1 : 0;
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace wz::client
