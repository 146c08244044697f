#include "platform/winlink/window_watch.h"

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/winlink/window_endpoint.h"
#include "test_support/temp_folder.h"

namespace wz {
namespace {

namespace fs = std::filesystem;

const WindowName kWatchedClient{"TfmMain", "Tarvel"};

// A window owned by another process, as the game watches its client's.
class OwnerProcess {
 public:
  explicit OwnerProcess(const fs::path& dir) {
    int ready[2];
    EXPECT_EQ(::pipe(ready), 0);
    pid_ = ::fork();
    EXPECT_GE(pid_, 0) << "cannot start the window's owner";
    if (pid_ == 0) {
      // Stopped by the tests: in a group of its own, so job control never takes it for the
      // stopped job of the shell that started the suite and hangs it up.
      ::setpgid(0, 0);
      ::close(ready[0]);
      CreateResult result{};
      auto window = WindowEndpoint::Create(EndpointDirectory(dir), kWatchedClient, &result);
      const char byte = window ? 'r' : 'x';
      (void)!::write(ready[1], &byte, 1);
      // Never takes a message: the window stays as busy as a hung program's.
      for (;;) ::pause();
    }
    ::close(ready[1]);
    char byte = 0;
    EXPECT_EQ(::read(ready[0], &byte, 1), 1);
    EXPECT_EQ(byte, 'r');
    ::close(ready[0]);
  }
  ~OwnerProcess() { Kill(); }
  pid_t Pid() const { return pid_; }

  // Never with a failed fork's -1, which would signal every process the user may.
  void Signal(int signal) {
    if (pid_ > 0) ::kill(pid_, signal);
  }
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
};

class WindowWatchTest : public ::testing::Test {
 protected:

  // Looks until the watch sees its window gone; a generous limit only ends a hanging test.
  static bool BecomesGone(WindowWatch& watch) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < limit) {
      if (watch.Gone()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  // An open window that takes no connection until its owner dispatches, filled with connections
  // until it can queue no more: a window too busy to take another. `held` keeps them.
  std::unique_ptr<WindowEndpoint> BusyWindow(std::vector<int>& held) {
    CreateResult result{};
    auto created = WindowEndpoint::Create(EndpointDirectory(dir_), kWatchedClient, &result);
    EXPECT_TRUE(created) << created.Error();
    std::unique_ptr<WindowEndpoint> window = created ? std::move(created.Value()) : nullptr;
    const auto path = EndpointDirectory(dir_).SocketPath(kWatchedClient);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path->c_str());
    for (;;) {
      const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
      if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        EXPECT_EQ(errno, EAGAIN);
        ::close(fd);
        return window;
      }
      held.push_back(fd);
    }
  }

  const test::TempFolder folder_{"wz-watch"};
  const fs::path dir_ = folder_.Path();
};

TEST_F(WindowWatchTest, NoWindowNoWatch) {
  EXPECT_EQ(WindowWatch::Open(EndpointDirectory(dir_), kWatchedClient), nullptr);
}

TEST_F(WindowWatchTest, AnOwnerThatLivesButNeverAnswersIsNeverGone) {
  OwnerProcess owner(dir_);
  auto watch = WindowWatch::Open(EndpointDirectory(dir_), kWatchedClient);
  ASSERT_NE(watch, nullptr);
  EXPECT_EQ(watch->Owner(), owner.Pid());
  owner.Signal(SIGSTOP);
  for (int look = 0; look < 200; ++look) {
    ASSERT_FALSE(watch->Gone()) << look;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  owner.Signal(SIGCONT);
  EXPECT_FALSE(watch->Gone());
}

TEST_F(WindowWatchTest, AKilledOwnerIsGoneForGood) {
  OwnerProcess owner(dir_);
  auto watch = WindowWatch::Open(EndpointDirectory(dir_), kWatchedClient);
  ASSERT_NE(watch, nullptr);
  EXPECT_FALSE(watch->Gone());
  owner.Kill();
  EXPECT_TRUE(BecomesGone(*watch));
  EXPECT_TRUE(watch->Gone());
}

TEST_F(WindowWatchTest, AnOwnerThatClosesItsWindowAndLivesIsGone) {
  CreateResult result{};
  auto created = WindowEndpoint::Create(EndpointDirectory(dir_), kWatchedClient, &result);
  ASSERT_TRUE(created) << created.Error();
  std::unique_ptr<WindowEndpoint> window = std::move(created.Value());
  auto watch = WindowWatch::Open(EndpointDirectory(dir_), kWatchedClient);
  ASSERT_NE(watch, nullptr);
  EXPECT_FALSE(watch->Gone());
  window.reset();
  EXPECT_TRUE(BecomesGone(*watch));
}

TEST_F(WindowWatchTest, ABusyWindowExistsAndIsWatchedOnceItTakesTheConnection) {
  std::vector<int> held;
  auto window = BusyWindow(held);
  // Looking for it neither waits nor adds to what it has to take.
  for (int look = 0; look < 100; ++look) {
    ASSERT_TRUE(WindowExists(EndpointDirectory(dir_), kWatchedClient));
  }
  auto watch = WindowWatch::Open(EndpointDirectory(dir_), kWatchedClient);
  ASSERT_NE(watch, nullptr);
  EXPECT_FALSE(watch->Gone());
  EXPECT_EQ(watch->Owner(), std::nullopt);
  // The window takes its waiting connections; the watch's own goes through at its next look.
  for (int fd : held) ::close(fd);
  window->DispatchPending();
  EXPECT_FALSE(watch->Gone());
  window->DispatchPending();
  EXPECT_FALSE(watch->Gone());
  EXPECT_EQ(watch->Owner(), ::getpid());
  window.reset();
  EXPECT_TRUE(BecomesGone(*watch));
  EXPECT_FALSE(WindowExists(EndpointDirectory(dir_), kWatchedClient));
}

TEST_F(WindowWatchTest, ABusyWindowThatClosesIsGone) {
  std::vector<int> held;
  auto window = BusyWindow(held);
  auto watch = WindowWatch::Open(EndpointDirectory(dir_), kWatchedClient);
  ASSERT_NE(watch, nullptr);
  EXPECT_FALSE(watch->Gone());
  window.reset();
  EXPECT_TRUE(watch->Gone());
  for (int fd : held) ::close(fd);
}

}  // namespace
}  // namespace wz
