#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <chrono>
#include <functional>
#include <thread>

#include "game/config/game_info.h"
#include "game/testing/temp_install.h"
#include "service_harness/service_process.h"
#include "tools/kit/client_pictures.h"
#include "tools/kit/kit_output.h"
#include "tools/kit/settings_and_texts.h"

extern char** environ;

namespace wz {
namespace {

// The parts of an install the client's first screens need, with its servers on `dispatch_port`.
void WriteClientInstall(const std::filesystem::path& root, uint16_t dispatch_port) {
  KitOutput out(root);
  WriteSettingsAndTexts(out);
  WriteClientPictures(out, 1);
  for (const LanguageTexts& texts : KitLanguages()) {
    std::vector<GameInfoRecord> records = KitGameInfoRecords(texts);
    for (GameInfoRecord& record : records) {
      if (record.key == "SVRIP") record.d = dispatch_port;
    }
    out.WriteBytes("Info/" + std::string(texts.language) + "/GameInfo.ini", WriteGameInfo(records));
  }
  ASSERT_TRUE(out.ok()) << out.error();
}

// Starts WZChat in `folder` with the extra environment; -1 when it could not start.
pid_t StartClient(const std::filesystem::path& folder, const std::vector<std::string>& extra_env) {
  // The first of two equal names wins: the client runs offscreen and silent in any case.
  std::vector<std::string> env = extra_env;
  env.push_back("QT_QPA_PLATFORM=offscreen");
  env.push_back("SDL_AUDIODRIVER=dummy");
  env.push_back(std::string("LSAN_OPTIONS=suppressions=") + QT_LEAK_SUPPRESSIONS);
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string program = WZCHAT_PROGRAM;
  char* argv[] = {program.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? pid : -1;
}

// Runs WZChat to its end; its exit status, -1 when it did not end within the time.
int RunClient(const std::filesystem::path& folder, const std::vector<std::string>& extra_env) {
  const pid_t pid = StartClient(folder, extra_env);
  if (pid < 0) return -1;
  int status = 0;
  for (int waited = 0; waited < 1200; ++waited) {
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return -1;
}

// The share of a rectangle's pixels that pass a test.
double Share(const QImage& image, const QRect& area, const std::function<bool(QColor)>& test) {
  int hits = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) hits += test(image.pixelColor(x, y)) ? 1 : 0;
  }
  return static_cast<double>(hits) / (area.width() * area.height());
}

bool NearWhite(QColor c) { return c.red() > 225 && c.green() > 225 && c.blue() > 225; }
bool Dark(QColor c) { return c.red() + c.green() + c.blue() < 200; }
bool Navy(QColor c) { return c.blue() > c.red() + 20 && c.blue() < 200 && c.red() < 120; }
bool Yellow(QColor c) { return c.red() > 220 && c.green() > 220 && c.blue() < 80; }

// One service and one install for the suite: writing the install's pictures takes a while.
class WZChatScreens : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::optional<ServiceProcess> started = ServiceProcess::Start(GAMESERVICE_PROGRAM);
    ASSERT_TRUE(started.has_value()) << "gameservice did not start";
    service_ = new ServiceProcess(std::move(*started));
    install_ = new testing::TempInstall();
    WriteClientInstall(install_->Root(), service_->DispatchPort());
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
  EXPECT_GT(Share(login, id_box, NearWhite), 0.6) << "the ID box";
  EXPECT_GT(Share(login, id_box, Dark), 0.01) << "the typed ID";
  const QRect password_box(256, 363, 126, 16);
  EXPECT_GT(Share(login, password_box, NearWhite), 0.6);
  EXPECT_GT(Share(login, password_box, Dark), 0.01) << "the password's stars";
  for (const QRect button : {QRect(251, 392, 64, 24), QRect(319, 392, 64, 24)}) {
    EXPECT_GT(Share(login, button, Navy), 0.4) << button.x();
    EXPECT_GT(Share(login, button, NearWhite), 0.02) << "a caption";
  }
  EXPECT_GT(Share(login, QRect(182, 162, 441, 149), NearWhite), 0.9) << "the notice pane";

  EXPECT_TRUE(std::filesystem::exists(shots / "lobby.png"));
}

TEST_F(WZChatScreens, ASecondClientInTheSameFolderEndsAtOnce) {
  // The first stays on the server selection; the second finds its window and leaves silently.
  const pid_t first = StartClient(Root(), {});
  ASSERT_GT(first, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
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
}  // namespace wz
