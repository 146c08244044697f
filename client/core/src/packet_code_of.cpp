#include "client/core/byte_codec.h"

namespace wz {

int32_t PacketCodeOf(std::span<const uint8_t> body) {
  ByteReader reader(body);
  const int32_t code = reader.I32();
  return reader.Ok() ? code : 0;
}

}  // namespace wz
