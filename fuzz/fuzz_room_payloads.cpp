#include <cstddef>
#include <cstdint>
#include <span>

#include "protocol/link/link_envelope.h"
#include "protocol/room/game_payloads.h"
#include "protocol/room/room_records.h"

// Reads the bytes as every room payload, and checks that whatever is taken writes back to a payload
// that reads the same, and that a record passing the checks stays within its limits.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> payload(data, size);
  wz::RoomTables tables;
  tables.course_counts = {3, 6};
  tables.golfer_count = 6;
  (void)wz::ReadRoomHeader(payload);
  if (const auto state = wz::DecodeRoomStatePayload(payload)) {
    if (wz::DecodeRoomStatePayload(wz::EncodeRoomStatePayload(0, *state)) != state) __builtin_trap();
    if (wz::ValidRoomState(*state, tables) &&
        (state->PlayerCount > wz::kRoomPlayers || state->ObserverCount > wz::kRoomObservers)) {
      __builtin_trap();
    }
  }
  if (const auto answer = wz::DecodeJoinAnswer(payload)) {
    if (wz::EncodeJoinAnswer(*answer).size() != wz::TJoinAnswer::kSize) __builtin_trap();
  }
  if (const auto request = wz::DecodeJoinRequest(payload)) {
    if (wz::EncodeJoinRequest(*request).size() != wz::TJoinRequest::kSize) __builtin_trap();
  }
  if (const auto chat = wz::DecodeRoomChat(payload)) {
    if (chat->Text.size() >= wz::TRoomChat::kTextWidth) __builtin_trap();
  }
  if (const auto slot = wz::DecodePlayerStatePayload(payload)) {
    if (wz::DecodePlayerStatePayload(wz::EncodePlayerStatePayload(0, *slot)) != slot) __builtin_trap();
  }
  (void)wz::DecodeKeyPayload(payload);
  (void)wz::DecodeRemoved(payload);
  (void)wz::ReadStartGameText(payload);
  // A member's game message: the envelope it carries reads the same once written again.
  if (const auto message = wz::ReadGameMessagePayload(payload)) {
    const auto envelope = wz::DecodeEnvelope(message->envelope);
    if (envelope && wz::DecodeEnvelope(wz::EncodeEnvelope(*envelope)) != envelope) __builtin_trap();
  }
  return 0;
}
