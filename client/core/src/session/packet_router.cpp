#include "client/core/session/packet_router.h"

#include <cstdio>
#include <exception>

#include "platform/base/byte_codec.h"
#include "protocol/frame/packet_codes.h"

namespace wz::client {

void PacketRouter::Deliver(std::span<const uint8_t> body) {
  if (!BodyFitsPacket(body, Direction::kToClient)) return;
  const int32_t code = PacketCodeOf(body);
  const HandlerScope handling(boundary_);
  // No handler throws by design; one that fails anyway must not take the connection down with it.
  // The frame counts as delivered, and what was lost is said.
  try {
    if (room_ != nullptr && room_->HandlePacket(code, body)) return;
    if (current_ != nullptr && current_->HandlePacket(code, body)) return;
    common_handler_.HandlePacket(code, body);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "packet %d dropped: its handler failed: %s\n", static_cast<int>(code),
                 failure.what());
  }
}

}  // namespace wz::client
