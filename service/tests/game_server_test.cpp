#include "net/game_server.h"

#include <gtest/gtest.h>

#include "hash_pool.h"
#include "protocol/frame/packet_codes.h"
#include "protocol/lobby/lobby_records.h"
#include "protocol/lobby/login_records.h"

namespace wz::service {
namespace {

// The game port in-process, with time that moves only when the test says so.
class GameServerTest : public testing::Test {
 protected:
  static constexpr uint32_t kSweepMs = 5;

  void SetUp() override {
    Result<std::unique_ptr<AccountStore>> opened =
        AccountStore::Open(":memory:", HashCost::kThrowAway, 100);
    ASSERT_TRUE(opened) << opened.Error();
    accounts_ = std::move(opened.Value());
  }

  // The limits are checked every few milliseconds of wall time against the virtual clock, so no
  // test waits for the service's one-second sweep.
  void StartServer(ConnectionLimits limits, SlowWork* slow_work = nullptr) {
    limits.sweep_interval_ms = kSweepMs;
    server_ = std::make_unique<GameServer>(io_, clock_, limits);
    const Status listening = server_->Listen({asio::ip::make_address("127.0.0.1"), 0});
    ASSERT_TRUE(listening) << listening.Error();
    core_ = std::make_unique<ServiceCore>(*accounts_, *server_, clock_, [] { return 0.0; },
                                          ServiceSettings{}, slow_work);
    server_->Start(*core_);
  }

  asio::ip::tcp::socket ConnectClient() {
    asio::ip::tcp::socket socket(io_);
    socket.connect({asio::ip::make_address("127.0.0.1"), server_->Port()});
    RunFor(std::chrono::milliseconds(50));
    return socket;
  }

  void RunFor(std::chrono::milliseconds time) {
    io_.restart();
    io_.run_for(time);
  }

  asio::io_context io_;
  VirtualClock clock_;
  std::unique_ptr<AccountStore> accounts_;
  std::unique_ptr<GameServer> server_;
  std::unique_ptr<ServiceCore> core_;
};

TEST_F(GameServerTest, AConnectionThatNeverLogsInIsClosedAfterTheLoginDeadline) {
  StartServer(ConnectionLimits{});
  asio::ip::tcp::socket client = ConnectClient();
  ASSERT_EQ(server_->ConnectionCount(), 1u);
  clock_.Advance(ConnectionLimits{}.login_deadline_ms - 1);
  RunFor(std::chrono::milliseconds(50));
  EXPECT_EQ(server_->ConnectionCount(), 1u);
  clock_.Advance(1);
  RunFor(std::chrono::milliseconds(50));
  EXPECT_EQ(server_->ConnectionCount(), 0u);
}

TEST_F(GameServerTest, AFrameLeftHalfSentIsClosedAfterTheFrameDeadline) {
  ConnectionLimits limits;
  limits.login_deadline_ms = 1000000;
  StartServer(limits);
  asio::ip::tcp::socket client = ConnectClient();
  const std::vector<uint8_t> frame = *EncodeFrame(EncodeNotice(1));
  asio::write(client, asio::buffer(frame.data(), 12));
  RunFor(std::chrono::milliseconds(50));
  clock_.Advance(limits.frame_deadline_ms);
  RunFor(std::chrono::milliseconds(50));
  EXPECT_EQ(server_->ConnectionCount(), 0u);
}

TEST_F(GameServerTest, APeerThatDoesNotReadIsDisconnectedInsteadOfBufferedWithoutLimit) {
  ConnectionLimits limits;
  limits.max_queued_bytes = 64 * 1024;
  StartServer(limits);
  asio::ip::tcp::socket client = ConnectClient();
  // Far more than the socket buffers and the queue together hold; the client reads nothing.
  const std::vector<uint8_t> body(9000, 7);
  for (int i = 0; i < 2000 && server_->ConnectionCount() == 1; ++i) {
    server_->Send(1, body);
    RunFor(std::chrono::milliseconds(1));
  }
  RunFor(std::chrono::milliseconds(50));
  EXPECT_EQ(server_->ConnectionCount(), 0u);
}

// Each client sends its login and, before any answer, a request that needs the login: the
// password is checked on the pool's threads while the loop goes on, and every client is answered
// in the order it asked.
TEST_F(GameServerTest, LoginsCheckedOnThePoolAnswerEachConnectionInTheOrderItAsked) {
  HashPoolLimits pool_limits;
  pool_limits.threads = 3;
  HashPool pool(pool_limits, [this](std::function<void()> done) {
    asio::post(io_, std::move(done));
  });
  StartServer(ConnectionLimits{}, &pool);
  constexpr int kClients = 12;
  std::vector<asio::ip::tcp::socket> clients;
  std::vector<FrameSplitter> splitters(kClients);
  std::vector<std::vector<int32_t>> codes(kClients);
  for (int i = 0; i < kClients; ++i) {
    clients.push_back(ConnectClient());
    LoginRequest login;
    login.key.UserID = "P" + std::to_string(i);
    login.password = *ScramblePassword("secret", login.key.UserID);
    std::vector<uint8_t> bytes = *EncodeFrame(EncodeLoginRequest(login));
    TUserKey key;
    key.UserID = login.key.UserID;
    const std::vector<uint8_t> info = *EncodeFrame(EncodeKeyRequest(PKT_MY_INFO, key));
    bytes.insert(bytes.end(), info.begin(), info.end());
    asio::write(clients.back(), asio::buffer(bytes));
  }
  const auto all_answered = [&] {
    return std::all_of(codes.begin(), codes.end(), [](const auto& c) { return c.size() >= 2; });
  };
  // A limit only a hung pool reaches.
  for (int turn = 0; turn < 3000 && !all_answered(); ++turn) {
    RunFor(std::chrono::milliseconds(10));
    for (int i = 0; i < kClients; ++i) {
      std::array<uint8_t, 4096> buffer{};
      asio::error_code ec;
      while (clients[i].available(ec) > 0) {
        const size_t n = clients[i].read_some(asio::buffer(buffer), ec);
        splitters[i].Append(std::span(buffer).first(n));
      }
      while (const auto body = splitters[i].Next()) codes[i].push_back(PacketCodeOf(*body));
    }
  }
  for (int i = 0; i < kClients; ++i) {
    EXPECT_EQ(codes[i], (std::vector<int32_t>{PKT_LOGIN, PKT_MY_INFO})) << "client " << i;
  }
  EXPECT_EQ(core_->OnlineCount(), static_cast<size_t>(kClients));
}

// Slow work the test finishes when it likes.
class HeldWork final : public SlowWork {
 public:
  bool Submit(const std::string&, std::function<void()> work,
              std::function<void()> done) override {
    held_.push_back({std::move(work), std::move(done)});
    return true;
  }
  void FinishAll() {
    for (auto& [work, done] : held_) {
      work();
      done();
    }
    held_.clear();
  }

 private:
  std::vector<std::pair<std::function<void()>, std::function<void()>>> held_;
};

TEST_F(GameServerTest, ALoginWaitingForItsCheckIsNotCutAtTheLoginOrIdleDeadline) {
  HeldWork work;
  StartServer(ConnectionLimits{}, &work);
  asio::ip::tcp::socket client = ConnectClient();
  LoginRequest login;
  login.key.UserID = "PATIENT";
  login.password = *ScramblePassword("secret", login.key.UserID);
  asio::write(client, asio::buffer(*EncodeFrame(EncodeLoginRequest(login))));
  RunFor(std::chrono::milliseconds(50));
  clock_.Advance(ConnectionLimits{}.idle_limit_ms * 2);
  RunFor(std::chrono::milliseconds(50));
  ASSERT_EQ(server_->ConnectionCount(), 1u);
  work.FinishAll();
  RunFor(std::chrono::milliseconds(50));
  EXPECT_TRUE(core_->IsLoggedIn(1));
}

}  // namespace
}  // namespace wz::service
