#include "net/game_server.h"

#include <gtest/gtest.h>

#include "protocol/frame/packet_codes.h"
#include "protocol/lobby/lobby_records.h"

namespace wz {
namespace {

// The game port in-process, with time that moves only when the test says so.
class GameServerTest : public testing::Test {
 protected:
  static constexpr uint32_t kSweepMs = 5;

  void SetUp() override {
    std::string error;
    accounts_ = AccountStore::Open(":memory:", HashCost::kThrowAway, 100, error);
    ASSERT_TRUE(accounts_) << error;
  }

  // The limits are checked every few milliseconds of wall time against the virtual clock, so no
  // test waits for the service's one-second sweep.
  void StartServer(ConnectionLimits limits) {
    limits.sweep_interval_ms = kSweepMs;
    server_ = std::make_unique<GameServer>(io_, clock_, limits);
    std::string error;
    ASSERT_TRUE(server_->Listen({asio::ip::make_address("127.0.0.1"), 0}, error)) << error;
    core_ = std::make_unique<ServiceCore>(*accounts_, *server_, clock_, [] { return 0.0; },
                                          ServiceSettings{});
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

}  // namespace
}  // namespace wz
