#include "protocol/frame/packet_codes.h"

#include "platform/base/byte_codec.h"
#include "protocol/frame/relay.h"

namespace wz {

int32_t PacketCodeOf(std::span<const uint8_t> body) {
  ByteReader reader(body);
  const int32_t code = reader.I32();
  return reader.Ok() ? code : 0;
}

const PacketSpec* FindPacketSpec(int32_t code) {
  for (const PacketSpec& spec : kPacketTable) {
    if (spec.code == code) return &spec;
  }
  return nullptr;
}

std::optional<size_t> MinimumBodyLength(int32_t code, Direction direction) {
  const PacketSpec* spec = FindPacketSpec(code);
  if (spec == nullptr) return std::nullopt;
  const std::optional<BodyLength>& length =
      direction == Direction::kToService ? spec->to_service : spec->to_client;
  if (!length) return std::nullopt;
  return length->fixed;
}

bool BodyFitsPacket(std::span<const uint8_t> body, Direction direction) {
  if (body.size() < 4) return false;
  const int32_t code = PacketCodeOf(body);
  const std::optional<size_t> minimum = MinimumBodyLength(code, direction);
  if (!minimum) return true;
  if (body.size() < *minimum) return false;
  if (code == PKT_RELAY) return DecodeRelay(body).has_value();
  if (code == PKT_FRIEND_LIST && direction == Direction::kToClient) {
    ByteReader in(body);
    in.Skip(4);
    const size_t count = in.U16();
    return (body.size() - *minimum) / 27 >= count;
  }
  return true;
}

}  // namespace wz
