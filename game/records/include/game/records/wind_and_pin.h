#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/vector3.h"
#include "platform/base/byte_codec.h"

namespace wz::game {

// The wind that every game of the room shares; the master changes it.
struct WindState {
  float direction = 0.0f;  // radians, 0 <= direction < 2 pi
  float speed = 0.0f;      // 0 to 3

  friend bool operator==(const WindState&, const WindState&) = default;
};
inline constexpr size_t kWindStateBytes = 8;

// The cup of the current hole and the sky picture shown with it; drawn by the master once per hole.
struct PinRecord {
  Vector3 position;  // y on the course surface
  uint8_t sky_index = 0;

  friend bool operator==(const PinRecord&, const PinRecord&) = default;
};
inline constexpr size_t kPinRecordBytes = 13;

void WriteWindStateAt(ByteWriter& writer, size_t offset, const WindState& wind);
WindState ReadWindStateAt(ByteReader& reader, size_t offset);
void WritePinRecordAt(ByteWriter& writer, size_t offset, const PinRecord& pin);
PinRecord ReadPinRecordAt(ByteReader& reader, size_t offset);

std::vector<uint8_t> EncodeWindState(const WindState& wind);
std::vector<uint8_t> EncodePinRecord(const PinRecord& pin);

// Empty when the bytes are short, a value is not finite or out of its range (wind speed 0 to 3,
// direction 0 to 2 pi), or the sky index is not below `sky_picture_count` (with no sky pictures
// only index 0 is accepted).
std::optional<WindState> DecodeWindState(std::span<const uint8_t> bytes);
std::optional<PinRecord> DecodePinRecord(std::span<const uint8_t> bytes, int32_t sky_picture_count);

bool IsValidWindState(const WindState& wind);
bool IsValidPinRecord(const PinRecord& pin, int32_t sky_picture_count);

}  // namespace wz::game
