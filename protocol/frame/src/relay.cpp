#include "protocol/frame/relay.h"

#include "platform/base/byte_codec.h"
#include "protocol/frame/packet_codes.h"

namespace wz {

std::optional<std::vector<uint8_t>> EncodeRelay(int32_t target, std::span<const uint8_t> payload) {
  if (payload.size() > kMaxRelayPayload) return std::nullopt;
  ByteWriter out(TRelayHeader::kSize + payload.size());
  out.I32(PKT_RELAY).I32(target).I32(static_cast<int32_t>(payload.size())).Bytes(payload);
  return out.Take();
}

std::optional<RelayView> DecodeRelay(std::span<const uint8_t> body) {
  ByteReader in(body);
  const int32_t code = in.I32();
  RelayView view;
  view.target = in.I32();
  const int32_t length = in.I32();
  if (!in.Ok() || code != PKT_RELAY || length < 0 ||
      static_cast<size_t>(length) > in.Remaining()) {
    return std::nullopt;
  }
  view.payload = in.Bytes(static_cast<size_t>(length));
  return view;
}

}  // namespace wz
