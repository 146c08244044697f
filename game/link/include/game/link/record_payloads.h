#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/records/shot_record.h"
#include "game/records/wind_and_pin.h"
#include "protocol/link/game_message_codes.h"

namespace wz::game {

// The payloads that carry the game's own records, which only games read: the code, the record and
// a spare byte.

// The code, the shot record and the spare byte (L = 107): turn, aim, shot, ball stopped.
std::vector<uint8_t> ShotPayload(GameMessageCode code, const ShotRecord& shot,
                                 uint8_t spare_byte = 0);
std::vector<uint8_t> PinPayload(const PinRecord& pin);
std::vector<uint8_t> WindPayload(const WindState& wind);
std::vector<uint8_t> SnapshotPayload(std::span<const uint8_t> snapshot);

}  // namespace wz::game
