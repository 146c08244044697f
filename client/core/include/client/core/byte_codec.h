#pragma once

#include <cstdint>
#include <span>

#include "platform/base/byte_codec.h"

namespace wz {

// The int32 packet code at the start of a body; 0 when the body is shorter than 4 bytes.
int32_t PacketCodeOf(std::span<const uint8_t> body);

}  // namespace wz
