#include "game/records/wind_and_pin.h"

#include <cmath>

#include "engine/math/angles.h"
#include "game/records/record_codec.h"

namespace wz::game {

namespace {
constexpr float kMaxWindSpeed = 3.0f;
}  // namespace

void WriteWindStateAt(ByteWriter& w, size_t at, const WindState& wind) {
  w.At(at).F32(wind.direction);
  w.At(at + 4).F32(wind.speed);
}

WindState ReadWindStateAt(ByteReader& r, size_t at) {
  WindState wind;
  wind.direction = r.At(at).F32();
  wind.speed = r.At(at + 4).F32();
  return wind;
}

void WritePinRecordAt(ByteWriter& w, size_t at, const PinRecord& pin) {
  WriteVector3(w.At(at), pin.position);
  w.At(at + 12).U8(pin.sky_index);
}

PinRecord ReadPinRecordAt(ByteReader& r, size_t at) {
  PinRecord pin;
  pin.position = ReadVector3(r.At(at));
  pin.sky_index = r.At(at + 12).U8();
  return pin;
}

std::vector<uint8_t> EncodeWindState(const WindState& wind) {
  ByteWriter writer = FixedRecordWriter(kWindStateBytes);
  WriteWindStateAt(writer, 0, wind);
  return writer.Take();
}

std::vector<uint8_t> EncodePinRecord(const PinRecord& pin) {
  ByteWriter writer = FixedRecordWriter(kPinRecordBytes);
  WritePinRecordAt(writer, 0, pin);
  return writer.Take();
}

bool IsValidWindState(const WindState& wind) {
  return std::isfinite(wind.direction) && std::isfinite(wind.speed) && wind.speed >= 0.0f &&
         wind.speed <= kMaxWindSpeed && wind.direction >= 0.0f && wind.direction <= kTwoPi;
}

bool IsValidPinRecord(const PinRecord& pin, int32_t sky_picture_count) {
  const int32_t sky_limit = sky_picture_count > 0 ? sky_picture_count : 1;
  return IsFinite(pin.position) && pin.sky_index < sky_limit;
}

std::optional<WindState> DecodeWindState(std::span<const uint8_t> bytes) {
  ByteReader reader(bytes);
  const WindState wind = ReadWindStateAt(reader, 0);
  if (!reader.Ok() || !IsValidWindState(wind)) return std::nullopt;
  return wind;
}

std::optional<PinRecord> DecodePinRecord(std::span<const uint8_t> bytes,
                                         int32_t sky_picture_count) {
  ByteReader reader(bytes);
  const PinRecord pin = ReadPinRecordAt(reader, 0);
  if (!reader.Ok() || !IsValidPinRecord(pin, sky_picture_count)) return std::nullopt;
  return pin;
}

}  // namespace wz::game
