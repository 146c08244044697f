#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/base/byte_codec.h"
#include "protocol/frame/frame.h"
#include "protocol/frame/packet_codes.h"
#include "protocol/frame/relay.h"

// Feeds the bytes in pieces whose sizes the input itself picks, and checks that every body handed
// out is a frame a receiver may accept and that the buffer never grows past what is pending.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t piece = (data[0] % 64) + 1;
  const std::span<const uint8_t> bytes(data + 1, size - 1);
  wz::FrameSplitter splitter;
  for (size_t pos = 0; pos < bytes.size(); pos += piece) {
    splitter.Append(bytes.subspan(pos, std::min(piece, bytes.size() - pos)));
    while (const auto body = splitter.Next()) {
      if (body->empty() || body->size() > wz::kMaxBodyLength) __builtin_trap();
      if (wz::BodyFitsPacket(*body, wz::Direction::kToClient) &&
          wz::PacketCodeOf(*body) == wz::PKT_RELAY) {
        const auto relay = wz::DecodeRelay(*body);
        if (!relay || relay->payload.size() + wz::TRelayHeader::kSize > body->size()) {
          __builtin_trap();
        }
      }
    }
    if (splitter.BufferedBytes() > wz::TFrameHeader::kSize + wz::kMaxBodyLength + piece) {
      __builtin_trap();
    }
  }
  return 0;
}
