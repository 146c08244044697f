// The lobby, the room-creation dialogs and the room screen drawn offscreen over the kit's pictures,
// with rooms, users, four players and an observer made through the fake relay (the screen tour);
// written as PNG and checked loosely by colour.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <functional>
#include <map>
#include <set>

#include "client_core_fakes/room_fixture.h"
#include "client/core/settings/client_config.h"
#include "client/core/social/client_social.h"
#include "client/ui/lobby_view.h"
#include "client/ui/main_frame.h"
#include "client/ui/room_view.h"
#include "client/ui/social_dialog.h"
#include "client/ui/social_windows.h"
#include "client/ui/user_list_view.h"
#include "client/ui/ui_sounds.h"
#include "game/testing/temp_install.h"
#include "screen_tour.h"
#include "tools/kit/client_pictures.h"
#include "tools/kit/kit_output.h"
#include "tools/kit/settings_and_texts.h"
#include "client_ui_fixtures/pixel_share.h"
#include "client_ui_fixtures/test_application.h"

namespace wz::client {
namespace {

using testing_client::Share;

// Where a small window of the client stands in the main frame; nothing for a window that is not
// a part of the frame.
QRect InFrame(const QWidget& frame, const QWidget& window) {
  if (!frame.isAncestorOf(&window)) return QRect();
  return QRect(window.mapTo(&frame, QPoint(0, 0)), window.size());
}

using testing_client::FakeRelayService;
using testing_client::JoinRoom;
using testing_client::Member;

QApplication& App() { return testing_client::TestApplication("client_room_screens_tests"); }

bool Gold(QColor c) { return c.red() > 200 && c.green() > 150 && c.green() < 210 && c.blue() < 130; }
bool Light(QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; }
// The dark navy field of the text boxes, the chat windows and the list's even rows; the odd rows.
bool Field(QColor c) { return c.red() < 40 && c.green() < 45 && c.blue() >= 30 && c.blue() < 80; }
bool EvenRow(QColor c) { return c == QColor(0x0C, 0x12, 0x30); }
bool OddRow(QColor c) { return c == QColor(0x17, 0x22, 0x52); }
// The light blue in which the dark chat window shows the client's blue lines.
bool ChatBlue(QColor c) { return c.blue() > 230 && c.red() < 170 && c.green() > 170 && c.green() < 220; }

// Distinct colours in an area: a drawn picture has many, an empty place few.
int Colours(const QImage& image, const QRect& area) {
  std::set<QRgb> seen;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) seen.insert(image.pixel(x, y));
  }
  return static_cast<int>(seen.size());
}

class RoomScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    tools::KitOutput out(install_.Root());
    tools::WriteSettingsAndTexts(out);
    tools::WriteClientPictures(out, 8);
    ASSERT_TRUE(out.ok()) << out.error();
    Result<ClientConfig> loaded = LoadClientConfig(InstallPaths(install_.Root()));
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    config_ = std::move(loaded.Value());
    ASSERT_GE(config_.game_info.clubs.size(), 1u);
    // Beside the test program, so they stay for a look after the run.
    shots_ = std::filesystem::current_path() / "room-shots";
    QDir().mkpath(QString::fromStdString(shots_.string()));
  }

  QImage Shoot(TfmMain& frame, const std::string& name) {
    QCoreApplication::processEvents();
    const QImage image = frame.grab().toImage();
    const std::filesystem::path path = shots_ / name;
    EXPECT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
    std::fprintf(stderr, "wrote %s\n", path.c_str());
    return image;
  }

  // The main frame with a small window of it, which the frame draws in front of its screens.
  QImage ShootWith(TfmMain& frame, QWidget& window, const std::string& name) {
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isWindow()) << name << ": a window of its own beside the frame";
    EXPECT_TRUE(frame.rect().contains(InFrame(frame, window))) << name << ": inside the frame";
    const QImage image = frame.grab().toImage();
    const std::filesystem::path path = shots_ / name;
    EXPECT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
    std::fprintf(stderr, "wrote %s\n", path.c_str());
    return image;
  }

  testing::TempInstall install_;
  ClientConfig config_;
  std::filesystem::path shots_;
};

// The tour of every screen in English: each view is written beside the test program and the
// lobby, the creation dialogs and the room are checked loosely by colour.
TEST_F(RoomScreens, TheTourShowsTheLobbyTheCreationDialogsAndARoomOfFourWithAWatcher) {
  std::map<std::string, QImage> shots;
  const Status toured = TourClientScreens(install_.Root(), [&](const ClientShot& shot) {
    shots[shot.name] = shot.Frame();
    const std::filesystem::path path = shots_ / (shot.name + ".png");
    EXPECT_TRUE(shot.desktop.save(QString::fromStdString(path.string()), "PNG"));
    std::fprintf(stderr, "wrote %s\n", path.c_str());
  });
  ASSERT_TRUE(toured) << toured.Error();
  for (const char* name : {"lobby-welcome", "lobby-no-rooms", "lobby", "create-room", "club-choice", "room",
                           "room-player", "options", "memo-box", "friends", "user-info"}) {
    ASSERT_TRUE(shots.count(name)) << name;
    ASSERT_EQ(shots[name].size(), QSize(TfmMain::kWidth, TfmMain::kHeight)) << name;
  }
  const QRect middle((TfmMain::kWidth - 380) / 2, (TfmMain::kHeight - 240) / 2, 380, 240);
  EXPECT_GT(Colours(shots["lobby-welcome"], middle), 8) << "the beginner dialog";

  const QImage& lobby = shots["lobby"];
  EXPECT_GT(Share(lobby, QRect(260, 146, 40, 20), EvenRow), 0.5) << "row 0 is the dark field";
  EXPECT_GT(Share(lobby, QRect(260, 172, 40, 20), OddRow), 0.5) << "row 1 is a shade lighter";
  EXPECT_GT(Colours(lobby, QRect(404, 219, 264, 65)), 4) << "the detail panel of row 2";
  EXPECT_GT(Share(lobby, QRect(360, 146, 150, 18), Light), 0.02) << "a room's name";
  EXPECT_LT(Share(lobby, QRect(250, 352, 500, 20), Light), 0.005) << "row 8 holds no room";
  EXPECT_GT(Share(lobby, QRect(32, 374, 188, 111), Field), 0.6) << "the chat memo";
  EXPECT_GT(Share(lobby, QRect(34, 378, 150, 30), Light), 0.01) << "chat lines";
  // A row's join and watch buttons stay inside the row and apart: its last pixels show the row.
  EXPECT_GT(Share(lobby, QRect(248 + 513, 146, 2, 20), EvenRow), 0.9) << "row 0 ends in its colour";

  EXPECT_GT(Colours(shots["create-room"], middle), 8) << "the new-room dialog over the lobby";
  // Two clubs stand in the middle two of the four places.
  const QImage& clubs = shots["club-choice"];
  EXPECT_GT(Colours(clubs, QRect(260, 152, 120, 200)), 8) << "the first club's button";
  EXPECT_GT(Colours(clubs, QRect(396, 152, 120, 200)), 8) << "the second club's button";
  EXPECT_GT(Share(clubs, QRect(260, 170, 1, 180), Gold), 0.9) << "the first club's rim";
  EXPECT_LT(Share(clubs, QRect(124, 170, 1, 180), Gold), 0.1) << "no club in the first place";

  const QImage& room = shots["room"];
  for (const int top : {73, 171, 269, 367}) {
    EXPECT_GT(Colours(room, QRect(34, top, 60, 45)), 4) << "a golfer picture at " << top;
  }
  EXPECT_GT(Share(room, QRect(250, 230, 470, 140), Field), 0.5) << "the chat window";
  EXPECT_GT(Share(room, QRect(250, 230, 470, 140), ChatBlue), 0.002) << "blue lines of joins";
  EXPECT_GT(Share(room, QRect(250, 230, 470, 140), Light), 0.002) << "typed lines";
  EXPECT_GT(Colours(room, QRect(445, 410, 74, 98)), 4) << "the start button";
  EXPECT_GT(Share(room, QRect(246, 134, 60, 20), Light), 0.02) << "the level's caption";
  EXPECT_GT(Colours(shots["room-player"], QRect(445, 410, 74, 98)), 4) << "the ready button";
}

// The visible button of the frame's screens at a place.
TImageButton* ButtonAt(TfmMain& frame, QPoint place) {
  for (TImageButton* button : frame.findChildren<TImageButton*>()) {
    if (button->isVisible() && button->pos() == place) return button;
  }
  return nullptr;
}

// KIM's lobby in a shown main frame, with the small windows as Qt widgets placed by the frame.
struct ShownLobby {
  ShownLobby(const std::filesystem::path& root, const ClientConfig& config)
      : paths(root),
        sounds(paths, nullptr),
        service(config, root),
        frame(paths, config.Language(), sounds),
        host(service.Add("KIM", 7, &frame)),
        pictures(paths, config.Language()),
        windows(pictures, host.client.Social(), &frame) {
    frame.Attach(host.client);
    host.client.Social().SetDialogUi(&windows);
    frame.show();
    host.client.ShowScreen(ScreenId::kLobby);
    if (host.client.GameSel() != nullptr) host.client.GameSel()->CloseClick();
  }
  ~ShownLobby() { host.client.Social().SetDialogUi(nullptr); }

  const InstallPaths paths;
  UiSounds sounds;
  // The clients go after the frame that shows one of them.
  FakeRelayService service;
  TfmMain frame;
  Member& host;
  const Pictures pictures;
  SocialWindows windows;
};

// A click on a user of the lobby's list opens the user popup; the lobby's options button opens the
// options window.
TEST_F(RoomScreens, LobbyUserClickOpensThePopupAndTheOptionsButtonTheOptions) {
  ShownLobby shown(install_.Root(), config_);
  TfmMain& frame = shown.frame;
  Member& host = shown.host;
  SocialWindows& windows = shown.windows;
  UserPageAnswer users;
  users.kind = kListWaiting;
  users.page_count = 1;
  users.keys[0] = {7, "KIM", host.conn};
  users.keys[1] = {2, "PARK", 40};
  host.game.Deliver(EncodeUserPageAnswer(users));
  host.game.Deliver(EncodeLobbyChat("[PARK] anyone for nine holes?"));
  QCoreApplication::processEvents();

  TfrUser* park = nullptr;
  // TfrUser has no meta-object of its own, so the widgets are told apart by their C++ type.
  for (QWidget* widget : frame.findChildren<QWidget*>()) {
    auto* user = dynamic_cast<TfrUser*>(widget);
    if (user != nullptr && user->isVisible() && user->ShownId() == "PARK") park = user;
  }
  ASSERT_NE(park, nullptr) << "PARK in the lobby's user list";
  const QPointF inside(4, 4);
  // The popup stands by the cursor, as it would after a real click.
  QCursor::setPos(park->mapToGlobal(inside).toPoint());
  QMouseEvent release(QEvent::MouseButtonRelease, inside, park->mapToGlobal(inside), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(park, &release);
  ASSERT_TRUE(host.client.Social().Popup().Open());
  EXPECT_EQ(host.client.Social().Popup().User().UserID, "PARK");
  TfmDialog* popup = windows.Window(DialogId::kUserPopup);
  ASSERT_NE(popup, nullptr);
  const QImage shot = ShootWith(frame, *popup, "lobby-user-popup.png");
  EXPECT_GT(Colours(shot, InFrame(frame, *popup)), 8) << "the popup over the lobby";

  // Its Information button asks the service; the answer opens the information window.
  emit static_cast<TfmUserButton*>(popup)->ButtonAt(kPopupUserInfo)->clicked();
  TUserInfoRec answer;
  answer.Code = PKT_USER_INFO;
  answer.Key = {2, "PARK", 40};
  answer.Balls = 320;
  host.game.Deliver(EncodeUserInfo(answer));
  TfmDialog* info = windows.Window(DialogId::kUserInfo);
  ASSERT_NE(info, nullptr);
  const QImage info_shot = ShootWith(frame, *info, "lobby-user-info.png");
  EXPECT_GT(Colours(info_shot, InFrame(frame, *info)), 8) << "the information window";
  host.client.Social().UserInfo().CancelClick();

  // The send button at the chat input's end sends the line as Enter does.
  auto* lobby = static_cast<TfrLobby*>(frame.Screen(ScreenId::kLobby));
  ASSERT_NE(lobby, nullptr);
  lobby->ChatBox()->setText("see you on the first tee");
  TImageButton* send = ButtonAt(frame, QPoint(198, 488));
  ASSERT_NE(send, nullptr) << "the chat's send button";
  const size_t sent_before = host.game.sent.size();
  emit send->clicked();
  ASSERT_GT(host.game.sent.size(), sent_before);
  EXPECT_EQ(PacketCodeOf(host.game.sent.back()), PKT_LOBBY_CHAT);
  EXPECT_TRUE(lobby->ChatBox()->text().isEmpty());

  TImageButton* options = ButtonAt(frame, QPoint(597, 412));
  ASSERT_NE(options, nullptr);
  emit options->clicked();
  TfmDialog* window = windows.Window(DialogId::kSettings);
  ASSERT_NE(window, nullptr) << "the options button opens the options window";
  const QImage options_shot = ShootWith(frame, *window, "lobby-options.png");
  EXPECT_GT(Colours(options_shot, InFrame(frame, *window)), 8) << "the options window";

  // The friend list stands in the client's window and never over its small window buttons.
  host.client.StoreFriendList({{"Mates", "PARK", 2}});
  host.client.Social().Friends().ShowFriends();
  TfmDialog* friends = windows.Window(DialogId::kFriends);
  ASSERT_NE(friends, nullptr);
  for (const QPoint button : {QPoint(740, 4), QPoint(760, 4)}) {
    EXPECT_FALSE(friends->geometry().contains(button + QPoint(8, 8))) << button.x();
  }
}

// The lobby and the room share their social buttons: each opens its window on either screen.
TEST_F(RoomScreens, TheLobbyAndTheRoomOpenTheSameWindowsFromTheirSocialButtons) {
  ShownLobby shown(install_.Root(), config_);
  TfmMain& frame = shown.frame;
  Member& host = shown.host;
  ClientSocial& social = host.client.Social();
  host.client.StoreFriendList({{"Mates", "PARK", 2}});
  const auto check_buttons = [&](const char* screen, QPoint settings) {
    SCOPED_TRACE(screen);
    ASSERT_NE(ButtonAt(frame, settings), nullptr);
    emit ButtonAt(frame, settings)->clicked();
    EXPECT_TRUE(social.Settings().IsOpen());
    social.Settings().CancelClick();
    ASSERT_NE(ButtonAt(frame, QPoint(337, 473)), nullptr);
    emit ButtonAt(frame, QPoint(337, 473))->clicked();
    EXPECT_TRUE(social.ChatHotKeys().IsOpen());
    social.ChatHotKeys().CancelClick();
    ASSERT_NE(ButtonAt(frame, QPoint(248, 473)), nullptr);
    emit ButtonAt(frame, QPoint(248, 473))->clicked();
    EXPECT_NE(shown.windows.Window(DialogId::kFriends), nullptr);
    social.Friends().CancelClick();
    EXPECT_EQ(shown.windows.Window(DialogId::kFriends), nullptr);
  };
  check_buttons("lobby", QPoint(597, 412));
  host.Lobby().NewClick();
  host.client.RoomInfoSel()->OkClick();
  host.client.ClubSel()->ClubClick(0);
  shown.service.Pump();
  ASSERT_NE(host.client.RoomScreen(), nullptr);
  QCoreApplication::processEvents();
  check_buttons("room", QPoint(594, 410));
}

// The memo box buttons of the lobby and of the room open the memo box; the room's Watchers button
// opens the observer list above itself and closes it again.
TEST_F(RoomScreens, TheMemoBoxAndWatchersButtonsOpenTheirWindowsWhereTheyBelong) {
  ShownLobby shown(install_.Root(), config_);
  TfmMain& frame = shown.frame;
  Member& host = shown.host;
  SocialWindows& windows = shown.windows;
  FakeRelayService& service = shown.service;
  TMemoRec memo;
  memo.addressee = {7, "KIM", host.conn};
  memo.sender = {2, "PARK", 40};
  memo.text = "Nice round yesterday. Shall we play the back nine tonight?";
  host.game.Deliver(EncodeMemo(memo));
  host.client.Social().Memos().CancelClick();
  ASSERT_EQ(windows.Window(DialogId::kMemoViewer), nullptr);

  const QPoint memo_box(337, 423);
  ASSERT_NE(ButtonAt(frame, memo_box), nullptr);
  emit ButtonAt(frame, memo_box)->clicked();
  TfmDialog* viewer = windows.Window(DialogId::kMemoViewer);
  ASSERT_NE(viewer, nullptr) << "the lobby's memo box button";
  const QImage lobby_box = ShootWith(frame, *viewer, "lobby-memo-box.png");
  EXPECT_GT(Colours(lobby_box, InFrame(frame, *viewer)), 8);
  host.client.Social().Memos().CancelClick();

  host.Lobby().NewClick();
  host.client.RoomInfoSel()->OkClick();
  host.client.ClubSel()->ClubClick(0);
  service.Pump();
  ASSERT_NE(host.client.RoomScreen(), nullptr);

  // The host's course list drops down in front of the chat window below its button.
  emit ButtonAt(frame, QPoint(515, 191))->clicked();
  QCoreApplication::processEvents();
  const QPoint course_row(338 + 80, 217 + 9);
  QWidget* under = frame.childAt(course_row);
  ASSERT_NE(under, nullptr);
  EXPECT_NE(qobject_cast<QListWidget*>(under->parentWidget()), nullptr)
      << "the course list, not " << under->metaObject()->className();
  emit ButtonAt(frame, QPoint(515, 191))->clicked();

  JoinRoom(service, service.Add("JUNG", 9), true);
  ASSERT_EQ(host.State().ObserverCount, 1);
  QCoreApplication::processEvents();

  ASSERT_NE(ButtonAt(frame, memo_box), nullptr);
  emit ButtonAt(frame, memo_box)->clicked();
  ASSERT_NE(windows.Window(DialogId::kMemoViewer), nullptr) << "the room's memo box button";
  host.client.Social().Memos().CancelClick();

  const QPoint watchers(43, 484);
  ASSERT_NE(ButtonAt(frame, watchers), nullptr);
  emit ButtonAt(frame, watchers)->clicked();
  TfmDialog* list = windows.Window(DialogId::kObserver);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(InFrame(frame, *list).bottomLeft() + QPoint(0, 1), QPoint(27, 474))
      << "above the Watchers button";
  ShootWith(frame, *list, "room-watchers.png");
  emit ButtonAt(frame, watchers)->clicked();
  EXPECT_EQ(windows.Window(DialogId::kObserver), nullptr) << "the second click closes it";
}

}  // namespace
}  // namespace wz::client
