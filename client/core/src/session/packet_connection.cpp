#include "client/core/session/packet_connection.h"

#include "protocol/frame/relay.h"

namespace wz::client {

PacketConnection::PacketConnection(Transport& transport, PacketRouter& router, Clock& clock)
    : transport_(transport), router_(router), clock_(clock) {
  transport_.SetListener(this);
}

PacketConnection::~PacketConnection() { transport_.SetListener(nullptr); }

bool PacketConnection::SendFrame(std::span<const uint8_t> body) {
  const std::optional<std::vector<uint8_t>> frame = EncodeFrame(body);
  if (!frame || !transport_.Send(*frame)) return false;
  if (!transport_.SpacesWrites()) clock_.SleepMs(kPauseAfterFrameMs);
  return true;
}

bool PacketConnection::SendRelay(int32_t target, std::span<const uint8_t> payload) {
  const std::optional<std::vector<uint8_t>> body = EncodeRelay(target, payload);
  return body && SendFrame(*body);
}

void PacketConnection::OnConnected() {
  splitter_.Reset();
  if (on_connect_) on_connect_();
}

void PacketConnection::OnBytes(std::span<const uint8_t> bytes) {
  splitter_.Append(bytes);
  while (const std::optional<std::span<const uint8_t>> body = splitter_.Next()) {
    router_.Deliver(*body);
  }
}

void PacketConnection::OnDisconnected() {
  if (on_disconnect_) on_disconnect_();
}

}  // namespace wz::client
