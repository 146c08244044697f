#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <functional>
#include <optional>

#include "game/testing/temp_install.h"
#include "platform/text/face_substitution.h"
#include "platform/winlink/window_endpoint.h"
#include "protocol/game_info/game_info_file.h"
#include "protocol/settings_files/url_file.h"
#include "service_harness/service_process.h"
#include "test_support/child_process.h"
#include "test_support/wait_until.h"
#include "tools/kit/client_pictures.h"
#include "tools/kit/client_settings_files.h"
#include "tools/kit/kit_output.h"
#include "tools/kit/notice_pages.h"
#include "tools/kit/settings_and_texts.h"
#include "client_ui_fixtures/pixel_share.h"

namespace wz::client {
namespace {

using testing_client::Share;

// The parts of an install the client's first screens need, with its servers on `dispatch_port`
// and its notice pages on `web_port`, in `language` (the kit's first when empty).
void WriteClientInstall(const std::filesystem::path& root, uint16_t dispatch_port,
                        uint16_t web_port, std::string_view language) {
  tools::KitOutput out(root);
  tools::WriteSettingsAndTexts(out, language);
  const std::string web = "http://127.0.0.1:" + std::to_string(web_port) + "/";
  out.WriteText("Url.ini", WriteUrlFile({web + "notice.html", web + "payment.html", web + "lobby.html"}));
  tools::WriteClientPictures(out, 1);
  for (const tools::LanguageTexts& texts : tools::KitLanguages()) {
    std::vector<GameInfoRecord> records = tools::KitGameInfoRecords(texts);
    for (GameInfoRecord& record : records) {
      if (record.key == "SVRIP") record.d = dispatch_port;
    }
    out.WriteBytes("Info/" + std::string(texts.language) + "/GameInfo.ini", WriteGameInfo(records));
  }
  ASSERT_TRUE(out.ok()) << out.error();
}

test::ChildLaunch ClientLaunch(const std::filesystem::path& folder,
                           const std::vector<std::string>& extra_env) {
  test::ChildLaunch launch({WZCHAT_PROGRAM}, folder);
  launch.Set({{"QT_QPA_PLATFORM", "offscreen"},
            {"SDL_AUDIODRIVER", "dummy"},
            {"LSAN_OPTIONS", std::string("suppressions=") + QT_LEAK_SUPPRESSIONS}});
  for (const std::string& entry : extra_env) {
    const size_t equals = entry.find('=');
    launch.Set(entry.substr(0, equals), entry.substr(equals + 1));
  }
  return launch;
}

// Starts WZChat in `folder` with the extra environment ("NAME=value"); -1 when it could not start.
pid_t StartClient(const std::filesystem::path& folder, const std::vector<std::string>& extra_env) {
  return test::StartChild(ClientLaunch(folder, extra_env));
}

// Runs WZChat to its end; its exit status, -1 when it did not end within minutes more than a
// slow, shared machine needs.
int RunClient(const std::filesystem::path& folder, const std::vector<std::string>& extra_env) {
  return test::WaitChild(StartClient(folder, extra_env), std::chrono::seconds(240));
}

bool NearWhite(QColor c) { return c.red() > 225 && c.green() > 225 && c.blue() > 225; }
bool Navy(QColor c) { return c.blue() > c.red() + 20 && c.blue() < 200 && c.red() < 120; }
bool Yellow(QColor c) { return c.red() > 220 && c.green() > 220 && c.blue() < 80; }
// The dark navy field of the client's text boxes and notice panes, on which their text is light.
bool Field(QColor c) { return c.red() < 40 && c.green() < 45 && c.blue() >= 30 && c.blue() < 80; }
bool Gold(QColor c) { return c.red() > 200 && c.green() > 140 && c.green() < 220 && c.blue() < 140; }

// One service and one install for a suite: writing the install's pictures takes a while.
class ClientScreens : public ::testing::Test {
 protected:
  static void StartSuite(std::string_view language) {
    install_ = new testing::TempInstall();
    // The service serves the install's own notice pages, which the kit writes next.
    const std::filesystem::path pages = install_->Root() / tools::kWebPagesFolder;
    std::filesystem::create_directories(pages);
    std::optional<ServiceProcess> started =
        ServiceProcess::Start(GAMESERVICE_PROGRAM, {"--web", pages.string()});
    ASSERT_TRUE(started.has_value()) << "gameservice did not start";
    service_ = new ServiceProcess(std::move(*started));
    WriteClientInstall(install_->Root(), service_->DispatchPort(), service_->WebPort(), language);
  }
  static void TearDownTestSuite() {
    delete install_;
    delete service_;
    install_ = nullptr;
    service_ = nullptr;
  }
  void SetUp() override { ASSERT_NE(install_, nullptr); }

  static const std::filesystem::path& Root() { return install_->Root(); }

  static inline ServiceProcess* service_ = nullptr;
  static inline testing::TempInstall* install_ = nullptr;
};

class WZChatScreens : public ClientScreens {
 protected:
  static void SetUpTestSuite() { StartSuite({}); }
};

class WZChatJapaneseScreens : public ClientScreens {
 protected:
  static void SetUpTestSuite() { StartSuite("JPN"); }
};

TEST_F(WZChatScreens, LogsInAndShowsTheServerAndLoginScreensAtTheirPlaces) {
  const std::filesystem::path shots = Root() / "shots";
  ASSERT_EQ(RunClient(Root(), {"WZ_SHOTS=" + shots.string(), "WZ_SHOTS_USER=kim",
                                        "WZ_SHOTS_PASSWORD=secret"}),
            0)
      << "the scripted login did not reach the lobby";

  const QImage servers(QString::fromStdString((shots / "server-select.png").string()));
  ASSERT_EQ(servers.size(), QSize(782, 542));
  for (const QRect button : {QRect(161, 296, 240, 44), QRect(410, 296, 240, 44), QRect(160, 344, 240, 44)}) {
    EXPECT_GT(Share(servers, button, Navy), 0.5) << button.x() << "," << button.y();
    EXPECT_GT(Share(servers, button, NearWhite), 0.01) << "a server name on the button";
  }
  EXPECT_GT(Share(servers, QRect(136, 160, 160, 14), Yellow), 0.03) << "the yellow welcome line";
  EXPECT_GT(Share(servers, QRect(152, 176, 160, 14), NearWhite), 0.03) << "a white line";
  EXPECT_GT(Share(servers, QRect(760, 4, 18, 18), NearWhite), 0.05) << "the close button";

  const QImage login(QString::fromStdString((shots / "login.png").string()));
  ASSERT_EQ(login.size(), QSize(782, 542));
  const QRect id_box(256, 338, 126, 16);
  EXPECT_GT(Share(login, id_box, Field), 0.6) << "the ID box";
  EXPECT_GT(Share(login, id_box, NearWhite), 0.01) << "the typed ID";
  const QRect password_box(256, 363, 126, 16);
  EXPECT_GT(Share(login, password_box, Field), 0.6);
  EXPECT_GT(Share(login, password_box, NearWhite), 0.01) << "the password's stars";
  for (const QRect button : {QRect(251, 392, 64, 24), QRect(321, 392, 64, 24)}) {
    EXPECT_GT(Share(login, button, Navy), 0.4) << button.x();
    EXPECT_GT(Share(login, button, NearWhite), 0.02) << "a caption";
  }
  const QRect notice(180, 160, 445, 153);
  EXPECT_GT(Share(login, notice, Field), 0.6) << "the notice page's dark ground";
  EXPECT_GT(Share(login, notice, NearWhite), 0.01) << "the notice page's text";

  const QImage lobby(QString::fromStdString((shots / "lobby.png").string()));
  ASSERT_EQ(lobby.size(), QSize(782, 542));
  const QRect strip(192, 8, 517, 41);
  EXPECT_GT(Share(lobby, strip, Field), 0.6) << "the lobby's notice strip";
  EXPECT_GT(Share(lobby, strip, NearWhite), 0.01) << "the strip's text";
}

// The ink of a text: the pixels of `area` that pass `ink`, cut to their bounding box.
struct Ink {
  QRect box;  // in the picture's pixels; empty when nothing passed
  std::vector<bool> mask;
  bool At(int x, int y) const {
    return x >= 0 && y >= 0 && x < box.width() && y < box.height() &&
           mask[static_cast<size_t>(y * box.width() + x)];
  }
  int Count() const { return static_cast<int>(std::count(mask.begin(), mask.end(), true)); }
};

Ink InkOf(const QImage& image, const QRect& area, const std::function<bool(QColor)>& ink) {
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (ink(image.pixelColor(x, y))) box |= QRect(x, y, 1, 1);
    }
  }
  Ink result{box, std::vector<bool>(static_cast<size_t>(box.width() * box.height()))};
  for (int y = 0; y < box.height(); ++y) {
    for (int x = 0; x < box.width(); ++x) {
      result.mask[static_cast<size_t>(y * box.width() + x)] = ink(image.pixelColor(box.x() + x, box.y() + y));
    }
  }
  return result;
}

// The text as the client's widgets draw it: the face the install's face names stand for, without
// smoothing, white on black.
Ink ReferenceInk(const QString& text, const std::string& face, int point_size, bool bold) {
  static int argc = 1;
  static char name[] = "wzchat_screens_tests";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
  QFont font(QString::fromStdString(SubstituteFace(face)));
  font.setPointSize(point_size);
  font.setBold(bold);
  font.setStyleStrategy(QFont::NoAntialias);
  const QFontMetrics metrics(font);
  QImage image(metrics.horizontalAdvance(text) + 8, metrics.height() + 8, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(4, 4 + metrics.ascent(), text);
  painter.end();
  return InkOf(image, image.rect(), NearWhite);
}

// How far a text on a screen is from the reference: the share of the reference's ink pixels that
// differ once both are aligned at their top-left ink, 1 when their extents differ. A wrong face,
// mojibake or a cut character differ by far more than the tolerance.
double Mismatch(const Ink& shown, const Ink& reference) {
  if (reference.Count() == 0) return 1.0;
  // A missing or extra character changes the ink's extent.
  if (std::abs(shown.box.width() - reference.box.width()) > 1 ||
      std::abs(shown.box.height() - reference.box.height()) > 1) {
    return 1.0;
  }
  const int w = std::max(shown.box.width(), reference.box.width());
  const int h = std::max(shown.box.height(), reference.box.height());
  int differing = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) differing += shown.At(x, y) != reference.At(x, y) ? 1 : 0;
  }
  return static_cast<double>(differing) / reference.Count();
}

TEST_F(WZChatJapaneseScreens, TheFirstScreensSpeakJapaneseInTheJapaneseFaces) {
  const std::filesystem::path shots = Root() / "shots";
  ASSERT_EQ(RunClient(Root(), {"WZ_SHOTS=" + shots.string(), "WZ_SHOTS_USER=tanaka",
                               "WZ_SHOTS_PASSWORD=secret"}),
            0)
      << "the scripted login did not reach the lobby";
  const auto load = [&](const char* name) {
    return QImage(QString::fromStdString((shots / name).string()));
  };

  // Server selection: the welcome lines in "MS UI Gothic", the server names in the second font;
  // none of them made bold, which would close up the kanji of a face without a bold of its own.
  const QImage servers = load("server-select.png");
  ASSERT_EQ(servers.size(), QSize(782, 542));
  const Ink welcome = InkOf(servers, QRect(136, 160, 500, 14), Yellow);
  EXPECT_LT(Mismatch(welcome, ReferenceInk(QString::fromUtf8("タベルゴルフへようこそ!"),
                                           "MS UI Gothic", 9, false)),
            0.1);
  const Ink choose = InkOf(servers, QRect(152, 176, 480, 14), NearWhite);
  EXPECT_LT(Mismatch(choose, ReferenceInk(QString::fromUtf8("下のサーバーを選んでログインしてください。"),
                                          "MS UI Gothic", 9, false)),
            0.1);
  const Ink guest = InkOf(servers, QRect(165, 348, 232, 36), NearWhite);
  EXPECT_LT(Mismatch(guest, ReferenceInk(QString::fromUtf8("ゲスト"), "MS UI Gothic", 12, false)), 0.1);

  // Login: the progress line after OK, in the boxes' face.
  const QImage sent = load("login-sent.png");
  ASSERT_EQ(sent.size(), QSize(782, 542));
  const Ink progress = InkOf(sent, QRect(180, 436, 445, 16), NearWhite);
  EXPECT_LT(Mismatch(progress, ReferenceInk(QString::fromUtf8("サーバーに接続しています..."),
                                            "MS UI Gothic", 9, false)),
            0.1);
  const QImage login = load("login.png");
  for (const QRect button : {QRect(251, 392, 64, 24), QRect(321, 392, 64, 24)}) {
    EXPECT_GT(Share(login, button, Navy), 0.4) << button.x();
    EXPECT_GT(Share(login, button, NearWhite), 0.02) << "a caption";
  }

  // The lobby is its frame so far: the backdrop with the game's name in its band.
  const QImage lobby = load("lobby.png");
  ASSERT_EQ(lobby.size(), QSize(782, 542));
  EXPECT_GT(Share(lobby, QRect(760, 4, 18, 18), NearWhite), 0.05) << "the close button";
  EXPECT_GT(Share(lobby, QRect(10, 6, 100, 20), Gold), 0.05) << "the name in the band";
}

TEST_F(WZChatScreens, ASecondClientInTheSameFolderEndsAtOnce) {
  // The first stays on the server selection; the second finds its window and leaves silently.
  const pid_t first = StartClient(Root(), {});
  ASSERT_GT(first, 0);
  const std::optional<EndpointDirectory> endpoints = EndpointDirectory::ForInstall(Root(), nullptr);
  ASSERT_TRUE(endpoints);
  if (!test::WaitUntil([&] { return WindowExists(*endpoints, {"TfmMain", "Tarvel"}); })) {
    test::WaitChild(first, std::chrono::milliseconds(0));  // killed at once
    FAIL() << "the first client's window never showed";
  }
  const std::filesystem::path shots = Root() / "second";
  EXPECT_EQ(RunClient(Root(), {"WZ_SHOTS=" + shots.string(), "WZ_SHOTS_USER=park",
                                        "WZ_SHOTS_PASSWORD=pw"}),
            0);
  EXPECT_FALSE(std::filesystem::exists(shots / "server-select.png"));
  int status = 0;
  EXPECT_EQ(waitpid(first, &status, WNOHANG), 0) << "the first client is still running";
  kill(first, SIGTERM);
  waitpid(first, &status, 0);
}

}  // namespace
}  // namespace wz::client
