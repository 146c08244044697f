#include "client/core/session/packet_connection.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/base/byte_codec.h"
#include "protocol/frame/packet_codes.h"
#include "protocol/frame/relay.h"
#include "protocol/lobby/lobby_records.h"

namespace wz::client {
namespace {

class RecordingTransport final : public Transport {
 public:
  void Connect(const std::string&, uint16_t) override {
    connected = true;
    if (Listener() != nullptr) Listener()->OnConnected();
  }
  bool Send(std::span<const uint8_t> bytes) override {
    if (!connected) return false;
    writes.emplace_back(bytes.begin(), bytes.end());
    return true;
  }
  void Close() override { connected = false; }
  bool IsConnected() const override { return connected; }
  void Receive(std::span<const uint8_t> bytes) { Listener()->OnBytes(bytes); }

  bool connected = false;
  std::vector<std::vector<uint8_t>> writes;
};

class RecordingHandler final : public TPacketHandler {
 public:
  explicit RecordingHandler(std::vector<int32_t> taken = {}) : taken_(std::move(taken)) {}
  bool HandlePacket(int32_t code, std::span<const uint8_t> body) override {
    if (code == throw_on) throw std::runtime_error("handler failure");
    if (!taken_.empty() && std::find(taken_.begin(), taken_.end(), code) == taken_.end()) {
      return false;
    }
    received.push_back({code, body.size()});
    return true;
  }
  std::vector<std::pair<int32_t, size_t>> received;
  int32_t throw_on = 0;

 private:
  std::vector<int32_t> taken_;
};

struct Fixture {
  RecordingTransport transport;
  RecordingHandler common;
  PacketRouter router{common};
  VirtualClock clock;
  PacketConnection connection{transport, router, clock};

  void Receive(const std::vector<uint8_t>& body) { transport.Receive(*EncodeFrame(body)); }
};

TEST(PacketConnection, SendFrameWritesOneFrameAndPausesTenMs) {
  Fixture f;
  f.transport.Connect("127.0.0.1", 1);
  EXPECT_TRUE(f.connection.SendFrame(EncodeNotice(1)));
  ASSERT_EQ(f.transport.writes.size(), 1u);
  EXPECT_EQ(f.transport.writes[0], *EncodeFrame(EncodeNotice(1)));
  EXPECT_EQ(f.clock.TimeMs(), 10u);
}

TEST(PacketConnection, ATransportThatSpacesItsWritesIsNotPausedFor) {
  class SpacingTransport final : public Transport {
   public:
    void Connect(const std::string&, uint16_t) override {}
    bool Send(std::span<const uint8_t>) override { return ++writes > 0; }
    bool SpacesWrites() const override { return true; }
    void Close() override {}
    bool IsConnected() const override { return true; }
    int writes = 0;
  } transport;
  RecordingHandler common;
  PacketRouter router{common};
  VirtualClock clock;
  PacketConnection connection{transport, router, clock};
  EXPECT_TRUE(connection.SendFrame(EncodeNotice(1)));
  EXPECT_TRUE(connection.SendRelay(5, std::vector<uint8_t>(4, 0)));
  EXPECT_EQ(transport.writes, 2);
  EXPECT_EQ(clock.TimeMs(), 0u);
}

TEST(PacketConnection, AFailedSendSkipsThePause) {
  Fixture f;
  EXPECT_FALSE(f.connection.SendFrame(EncodeNotice(1)));
  EXPECT_EQ(f.clock.TimeMs(), 0u);
}

TEST(PacketConnection, SendRelayRefusesPayloadsAReceiverWouldDrop) {
  Fixture f;
  f.transport.Connect("127.0.0.1", 1);
  EXPECT_FALSE(f.connection.SendRelay(5, std::vector<uint8_t>(65524, 0)));
  EXPECT_FALSE(f.connection.SendRelay(5, std::vector<uint8_t>(kMaxRelayPayload + 1, 0)));
  EXPECT_TRUE(f.transport.writes.empty());
  EXPECT_TRUE(f.connection.SendRelay(5, std::vector<uint8_t>(kMaxRelayPayload, 0)));
  ASSERT_EQ(f.transport.writes.size(), 1u);
  EXPECT_EQ(f.transport.writes[0].size(), TFrameHeader::kSize + kMaxBodyLength);
}

TEST(PacketRouter, TheRoomFirstThenTheScreenHandlerThenTheCommonHandler) {
  Fixture f;
  RecordingHandler room({PKT_RELAY});
  RecordingHandler lobby({PKT_LOBBY_CHAT, PKT_RELAY});
  f.router.SetPacketHandler(&lobby);
  f.transport.Connect("h", 1);
  const std::vector<uint8_t> relay = *EncodeRelay(1, std::vector<uint8_t>(20, 1));
  f.Receive(relay);  // no room open: the screen's
  f.router.SetRoomHandler(&room);
  f.Receive(EncodeLobbyChat("[A] hi"));
  f.Receive(relay);
  f.Receive(EncodeNotice(NOTICE_RESTRICT));
  const std::vector<std::pair<int32_t, size_t>> relay_seen = {{PKT_RELAY, relay.size()}};
  EXPECT_EQ(room.received, relay_seen);
  EXPECT_EQ(lobby.received,
            (std::vector<std::pair<int32_t, size_t>>{{PKT_RELAY, relay.size()}, {PKT_LOBBY_CHAT, 65}}));
  EXPECT_EQ(f.common.received, (std::vector<std::pair<int32_t, size_t>>{{PKT_NOTICE, 6}}));
}

TEST(PacketRouter, DropsBodiesShorterThanTheirRecord) {
  Fixture f;
  f.transport.Connect("h", 1);
  std::vector<uint8_t> chat = EncodeLobbyChat("x");
  chat.resize(40);
  f.Receive(chat);
  std::vector<uint8_t> relay = *EncodeRelay(1, std::vector<uint8_t>(20, 1));
  relay.resize(25);
  f.Receive(relay);
  f.Receive(EncodeCodeOnly(PKT_SHUTDOWN));
  EXPECT_EQ(f.common.received, (std::vector<std::pair<int32_t, size_t>>{{PKT_SHUTDOWN, 4}}));
}

TEST(PacketRouter, AFailingHandlerDoesNotStopTheFramesBehind) {
  Fixture f;
  f.common.throw_on = PKT_NOTICE;
  f.transport.Connect("h", 1);
  std::vector<uint8_t> both = *EncodeFrame(EncodeNotice(1));
  const std::vector<uint8_t> second = *EncodeFrame(EncodeCodeOnly(PKT_FORCED_END));
  both.insert(both.end(), second.begin(), second.end());
  testing::internal::CaptureStderr();
  f.transport.Receive(both);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(f.common.received, (std::vector<std::pair<int32_t, size_t>>{{PKT_FORCED_END, 4}}));
  EXPECT_EQ(said, "packet " + std::to_string(PKT_NOTICE) +
                      " dropped: its handler failed: handler failure\n");
}

TEST(PacketConnection, ConnectingAgainForgetsBytesOfTheOldConnection) {
  Fixture f;
  f.transport.Connect("h", 1);
  const std::vector<uint8_t> frame = *EncodeFrame(EncodeNotice(1));
  f.transport.Receive(std::span(frame).first(12));
  f.transport.Connect("h", 2);
  f.transport.Receive(std::span(frame).subspan(12));
  f.transport.Receive(frame);
  EXPECT_EQ(f.common.received.size(), 1u);
}

TEST(PacketConnection, OnConnectHookRunsAfterTheBufferIsReset) {
  Fixture f;
  int connects = 0;
  f.connection.SetOnConnect([&] {
    ++connects;
    EXPECT_EQ(f.connection.Splitter().BufferedBytes(), 0u);
  });
  f.transport.Connect("h", 1);
  EXPECT_EQ(connects, 1);
}

}  // namespace
}  // namespace wz::client
