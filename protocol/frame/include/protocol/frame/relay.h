#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "protocol/frame/frame.h"

namespace wz {

// The head of every PKT_RELAY body: code, target connection number, payload length N.
struct TRelayHeader {
  static constexpr size_t kSize = 12;

  int32_t Code = 0;
  int32_t Target = 0;
  int32_t PayloadLength = 0;
};
static_assert(4 + 4 + 4 == TRelayHeader::kSize);

// The longest payload a receiver can take: head and payload must fit one accepted body.
inline constexpr size_t kMaxRelayPayload = kMaxBodyLength - TRelayHeader::kSize;

// A whole relay body; empty when the payload is longer than kMaxRelayPayload.
std::optional<std::vector<uint8_t>> EncodeRelay(int32_t target, std::span<const uint8_t> payload);

struct RelayView {
  int32_t target = 0;
  std::span<const uint8_t> payload;  // exactly N bytes of the body
};

// Reads a relay body; empty when it is not one, N is negative or 12 + N does not fit the body.
std::optional<RelayView> DecodeRelay(std::span<const uint8_t> body);

}  // namespace wz
