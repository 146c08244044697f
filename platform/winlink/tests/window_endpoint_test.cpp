#include "platform/winlink/window_endpoint.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>
#include "test_support/temp_folder.h"

namespace wz {
namespace {

namespace fs = std::filesystem;

const WindowName kGame{"TarvelGame", "Tarvel"};
const WindowName kClient{"TfmMain", "Tarvel"};

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class WindowEndpointTest : public ::testing::Test {
 protected:

  std::unique_ptr<WindowEndpoint> Make(const WindowName& name) {
    CreateResult result{};
    auto endpoint = WindowEndpoint::Create(EndpointDirectory(dir_), name, &result);
    EXPECT_EQ(result, CreateResult::kCreated) << endpoint.Error();
    return endpoint ? std::move(endpoint.Value()) : nullptr;
  }

  // Runs an endpoint's message loop on its own thread until stopped.
  static std::thread Serve(WindowEndpoint& endpoint, std::atomic<bool>& stop) {
    return std::thread([&endpoint, &stop] {
      while (!stop) {
        pollfd fd{endpoint.PollFd(), POLLIN, 0};
        if (::poll(&fd, 1, 10) > 0) endpoint.DispatchPending();
      }
    });
  }

  const test::TempFolder folder_{"wz-winlink"};
  const fs::path dir_ = folder_.Path();
};

// What a window's handler took, kept under a lock: the handler runs on the window's own thread
// and the test reads from its thread.
class ReceivedMessages {
 public:
  WindowEndpoint::Handler Handler() {
    return [this](const LinkMessage& message) {
      std::lock_guard lock(mutex_);
      messages_.push_back(message);
    };
  }
  std::vector<LinkMessage> Taken() const {
    std::lock_guard lock(mutex_);
    return messages_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<LinkMessage> messages_;
};

TEST_F(WindowEndpointTest, FoundByClassAndCaptionWhileItExists) {
  const EndpointDirectory directory(dir_);
  EXPECT_FALSE(WindowExists(directory, kGame));
  {
    auto game = Make(kGame);
    ASSERT_TRUE(game);
    EXPECT_TRUE(WindowExists(directory, kGame));
    EXPECT_FALSE(WindowExists(directory, kClient));
    EXPECT_FALSE(WindowExists(directory, {"TarvelGame", "Other"}));
  }
  EXPECT_FALSE(WindowExists(directory, kGame));
}

TEST_F(WindowEndpointTest, LookingForAWindowLeavesNothingInItsQueue) {
  const EndpointDirectory directory(dir_);
  auto game = Make(kGame);
  ASSERT_TRUE(game);
  // Many more looks than the window queues connections, while it takes none.
  for (int look = 0; look < 500; ++look) ASSERT_TRUE(WindowExists(directory, kGame));
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, directory.SocketPath(kGame)->c_str());
  const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0)
      << "a sender still finds room: " << std::strerror(errno);
  ::close(fd);
}

// A program that has taken a window's name but whose socket does not listen yet (the moments of
// its start) owns the name, yet is not found: a window that is found takes messages at once.
TEST_F(WindowEndpointTest, AWindowIsFoundOnlyOnceItListens) {
  const EndpointDirectory directory(dir_);
  const auto socket_path = directory.SocketPath(kGame);
  ASSERT_TRUE(socket_path);
  const std::string lock_path = socket_path->string() + ".lock";
  const int starting = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(starting, 0);
  struct flock name_lock {};
  name_lock.l_type = F_WRLCK;
  name_lock.l_whence = SEEK_SET;
  name_lock.l_start = 0;
  name_lock.l_len = 1;
  ASSERT_EQ(::fcntl(starting, F_OFD_SETLK, &name_lock), 0);
  EXPECT_FALSE(WindowExists(directory, kGame));
  CreateResult result{};
  EXPECT_FALSE(WindowEndpoint::Create(directory, kGame, &result));
  EXPECT_EQ(result, CreateResult::kAlreadyRunning);
  ::close(starting);
  auto game = Make(kGame);
  ASSERT_TRUE(game);
  EXPECT_TRUE(WindowExists(directory, kGame));
}

TEST_F(WindowEndpointTest, SecondInstanceIsRefused) {
  auto first = Make(kGame);
  ASSERT_TRUE(first);
  CreateResult result{};
  EXPECT_FALSE(WindowEndpoint::Create(EndpointDirectory(dir_), kGame, &result));
  EXPECT_EQ(result, CreateResult::kAlreadyRunning);
  first.reset();
  EXPECT_TRUE(Make(kGame));
}

TEST_F(WindowEndpointTest, StaleSocketOfACrashedInstanceIsReplaced) {
  const auto path = EndpointDirectory(dir_).SocketPath(kGame);
  ASSERT_TRUE(path);
  const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, path->c_str());
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ::close(fd);  // bound, never listening: what a killed process leaves
  EXPECT_TRUE(Make(kGame));
}

TEST_F(WindowEndpointTest, SendReturnsAfterTheReceiverTookTheMessage) {
  auto game = Make(kGame);
  auto client = Make(kClient);
  std::atomic<bool> stop{false};
  ReceivedMessages messages;
  game->SetHandler(messages.Handler());
  std::thread loop = Serve(*game, stop);
  EXPECT_EQ(client->SendCopyData(kGame, Bytes("hello")), SendResult::kDelivered);
  std::vector<LinkMessage> received = messages.Taken();
  ASSERT_EQ(received.size(), 1u);  // taken before the send returned
  EXPECT_EQ(received[0].kind, LinkMessage::Kind::kCopyData);
  EXPECT_EQ(received[0].data, Bytes("hello"));
  EXPECT_EQ(client->SendCopyData(kGame, {}), SendResult::kDelivered);
  EXPECT_EQ(client->SendClose(kGame), SendResult::kDelivered);
  stop = true;
  loop.join();
  received = messages.Taken();
  ASSERT_EQ(received.size(), 3u);
  EXPECT_TRUE(received[1].data.empty());
  EXPECT_EQ(received[2].kind, LinkMessage::Kind::kClose);
}

TEST_F(WindowEndpointTest, TwoWindowsSendingToEachOtherAtOnceDoNotDeadlock) {
  auto game = Make(kGame);
  auto client = Make(kClient);
  std::atomic<int> game_got{0}, client_got{0};
  game->SetHandler([&](const LinkMessage&) { ++game_got; });
  client->SetHandler([&](const LinkMessage&) { ++client_got; });
  constexpr int kMessages = 200;
  std::atomic<int> failures{0};
  std::atomic<int> finished{0};
  // Each side sends its messages, then keeps taking the other's until both are done.
  auto run = [&](WindowEndpoint& self, const WindowName& peer, const char* tag) {
    for (int i = 0; i < kMessages; ++i) {
      if (self.SendCopyData(peer, Bytes(tag + std::to_string(i))) != SendResult::kDelivered) {
        ++failures;
      }
    }
    ++finished;
    while (finished < 2) {
      pollfd fd{self.PollFd(), POLLIN, 0};
      if (::poll(&fd, 1, 10) > 0) self.DispatchPending();
    }
  };
  std::thread a([&] { run(*game, kClient, "g"); });
  std::thread b([&] { run(*client, kGame, "c"); });
  a.join();
  b.join();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(game_got, kMessages);
  EXPECT_EQ(client_got, kMessages);
}

TEST_F(WindowEndpointTest, AHandlerMaySendBackWhileTheSenderWaits) {
  auto game = Make(kGame);
  auto client = Make(kClient);
  std::vector<std::string> client_log;
  client->SetHandler([&](const LinkMessage& m) {
    client_log.emplace_back(m.data.begin(), m.data.end());
  });
  game->SetHandler([&](const LinkMessage& m) {
    // The game answers from inside the client's send, as a reply to a chat line would.
    std::string echo = "echo:" + std::string(m.data.begin(), m.data.end());
    EXPECT_EQ(game->SendCopyData(kClient, Bytes(echo)), SendResult::kDelivered);
  });
  std::atomic<bool> stop{false};
  std::thread loop = Serve(*game, stop);
  EXPECT_EQ(client->SendCopyData(kGame, Bytes("hi")), SendResult::kDelivered);
  stop = true;
  loop.join();
  EXPECT_EQ(client_log, (std::vector<std::string>{"echo:hi"}));
}

TEST_F(WindowEndpointTest, DeadOrSilentPeers) {
  auto client = Make(kClient);
  EXPECT_EQ(client->SendCopyData(kGame, Bytes("x")), SendResult::kNoWindow);

  auto game = Make(kGame);  // exists, but its owner never takes messages
  // The answer limit runs on the window's clock: 5 s of it, no wall time.
  VirtualClock clock(1000);
  client->SetClock(clock);
  EXPECT_EQ(client->SendCopyData(kGame, Bytes("x")), SendResult::kTimedOut);
  EXPECT_EQ(ElapsedMs(clock.TimeMs(), 1000), WindowEndpoint::kDefaultReplyTimeoutMs);

  // After the window is gone and comes back, a kept connection is not mistaken for it.
  std::atomic<bool> stop{false};
  game.reset();
  EXPECT_EQ(client->SendCopyData(kGame, Bytes("x")), SendResult::kNoWindow);
  game = Make(kGame);
  int got = 0;
  game->SetHandler([&](const LinkMessage&) { ++got; });
  std::thread loop = Serve(*game, stop);
  SystemClock system_clock;
  client->SetClock(system_clock);
  EXPECT_EQ(client->SendCopyData(kGame, Bytes("x")), SendResult::kDelivered);
  stop = true;
  loop.join();
  EXPECT_EQ(got, 1);
}

TEST_F(WindowEndpointTest, ForeignUserIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  // A shared folder, so only the credential check stands between the users.
  fs::permissions(dir_, fs::perms::all, fs::perm_options::replace);
  auto game = Make(kGame);
  ASSERT_TRUE(game);
  ::chmod(EndpointDirectory(dir_).SocketPath(kGame)->c_str(), 0777);
  int got = 0;
  game->SetHandler([&](const LinkMessage&) { ++got; });

  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, EndpointDirectory(dir_).SocketPath(kGame)->c_str());
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) ::_exit(3);
    const uint8_t packet[] = {1, 'x'};
    ::send(fd, packet, sizeof(packet), MSG_NOSIGNAL);
    uint8_t reply = 0;
    // The connection is closed without an answer.
    ::_exit(::recv(fd, &reply, 1, 0) <= 0 ? 0 : 4);
  }
  // Serves until the other user's program has ended; a generous limit only ends a hanging test.
  int status = 0;
  pid_t ended = 0;
  for (int i = 0; i < 6000 && (ended = ::waitpid(child, &status, WNOHANG)) == 0; ++i) {
    game->DispatchPending();
    ::usleep(10'000);
  }
  if (ended == 0) {
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
  }
  ASSERT_EQ(ended, child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(got, 0);
}

TEST(EndpointDirectoryTest, PerInstallFolderAndPrivate) {
  const test::TempFolder folder("wz-runtime");
  const fs::path& runtime = folder.Path();
  ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  const auto a = EndpointDirectory::ForInstall("/opt/install-a");
  const auto b = EndpointDirectory::ForInstall("/opt/install-b");
  const auto a_again = EndpointDirectory::ForInstall("/opt/install-a/");
  ASSERT_TRUE(a && b && a_again) << a.Error() << b.Error() << a_again.Error();
  EXPECT_NE(a->Directory(), b->Directory());
  EXPECT_EQ(a->Directory(), a_again->Directory());
  EXPECT_EQ(a->Directory().parent_path(), runtime / "tarvel");
  struct stat st {};
  ASSERT_EQ(::stat(a->Directory().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_FALSE(a->SocketPath({"../x", "y"}));
  EXPECT_FALSE(a->SocketPath({"x", "a/b"}));
  EXPECT_FALSE(a->SocketPath({"x", std::string(200, 'c')}));
}

}  // namespace
}  // namespace wz
