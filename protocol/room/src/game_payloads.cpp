#include "protocol/room/game_payloads.h"

#include <algorithm>

#include "platform/base/byte_codec.h"
#include "protocol/link/game_message_codes.h"
#include "protocol/link/link_envelope.h"
#include "protocol/room/room_records.h"

namespace wz {

std::vector<uint8_t> EncodeStartGamePayload(uint16_t room_number, std::string_view text,
                                            size_t zero_padding) {
  ByteWriter out(TRoomRelayHeader::kSize + text.size() + 1 + zero_padding);
  out.I32(ROOM_START_GAME).U16(room_number);
  out.Bytes(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  out.U8(0).Zeros(zero_padding);
  return out.Take();
}

std::optional<std::string> ReadStartGameText(std::span<const uint8_t> payload) {
  if (payload.size() <= TRoomRelayHeader::kSize) return std::nullopt;
  const std::span<const uint8_t> rest = payload.subspan(TRoomRelayHeader::kSize);
  const auto nul = std::find(rest.begin(), rest.end(), uint8_t{0});
  if (nul == rest.end()) return std::nullopt;
  return std::string(rest.begin(), nul);
}

std::vector<uint8_t> EncodeGameMessagePayload(uint16_t room_number,
                                              std::span<const uint8_t> envelope) {
  ByteWriter out(TRoomRelayHeader::kSize + envelope.size() + 1);
  out.I32(ROOM_GAME_MESSAGE).U16(room_number).Bytes(envelope).U8(0);
  return out.Take();
}

std::optional<GameMessagePayload> ReadGameMessagePayload(std::span<const uint8_t> payload) {
  const std::optional<TRoomRelayHeader> head = ReadRoomHeader(payload);
  if (!head || head->SubCode != ROOM_GAME_MESSAGE ||
      payload.size() < TRoomRelayHeader::kSize + kEnvelopeOverheadBytes + kCodeBytes + 1) {
    return std::nullopt;
  }
  const size_t envelope_size = payload.size() - TRoomRelayHeader::kSize - 1;
  return GameMessagePayload{head->RoomNumber,
                            payload.subspan(TRoomRelayHeader::kSize, envelope_size)};
}

}  // namespace wz
