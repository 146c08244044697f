#include "game/link/record_payloads.h"

#include "protocol/link/message_payloads.h"

namespace wz::game {

std::vector<uint8_t> ShotPayload(GameMessageCode code, const ShotRecord& shot,
                                 uint8_t spare_byte) {
  return RecordPayload(code, EncodeShotRecord(shot), spare_byte);
}

std::vector<uint8_t> PinPayload(const PinRecord& pin) {
  return RecordPayload(GM_PIN, EncodePinRecord(pin));
}

std::vector<uint8_t> WindPayload(const WindState& wind) {
  return RecordPayload(GM_WIND, EncodeWindState(wind));
}

std::vector<uint8_t> SnapshotPayload(std::span<const uint8_t> snapshot) {
  return RecordPayload(GM_SNAPSHOT, snapshot);
}

}  // namespace wz::game
