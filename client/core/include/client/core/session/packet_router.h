#pragma once

#include <cstdint>
#include <span>

#include "client/core/ports/handler_boundary.h"

namespace wz::client {

// A screen's packet handler. It returns false for a code it does not take, which then goes to the
// common handler behind it.
class TPacketHandler {
 public:
  virtual ~TPacketHandler() = default;
  virtual bool HandlePacket(int32_t code, std::span<const uint8_t> body) = 0;
};

// Hands every received body to the room while the client is in one, then to the current screen's
// handler, or to the common handler when neither takes it. Bodies that do not hold their packet's fields are dropped here, so a
// handler may read every field of its record. Each delivery is one handler run at `boundary`.
class PacketRouter {
 public:
  explicit PacketRouter(TPacketHandler& common_handler, HandlerBoundary* boundary = nullptr)
      : common_handler_(common_handler), boundary_(boundary) {}

  void SetPacketHandler(TPacketHandler* handler) { current_ = handler; }
  TPacketHandler* CurrentHandler() const { return current_; }
  // The open room takes the relays between its members before any screen sees them.
  void SetRoomHandler(TPacketHandler* handler) { room_ = handler; }
  TPacketHandler* RoomHandler() const { return room_; }

  void Deliver(std::span<const uint8_t> body);

 private:
  TPacketHandler& common_handler_;
  HandlerBoundary* boundary_;
  TPacketHandler* room_ = nullptr;
  TPacketHandler* current_ = nullptr;
};

}  // namespace wz::client
