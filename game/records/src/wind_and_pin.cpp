#include "game/records/wind_and_pin.h"

#include <cmath>

#include "game/records/record_codec.h"

namespace wz {

namespace {
constexpr float kMaxWindSpeed = 3.0f;
constexpr float kTwoPi = 6.2831855f;
}  // namespace

void WriteWindStateAt(RecordWriter& w, size_t at, const WindState& wind) {
  w.F32At(at, wind.direction);
  w.F32At(at + 4, wind.speed);
}

WindState ReadWindStateAt(RecordReader& r, size_t at) {
  WindState wind;
  wind.direction = r.F32At(at);
  wind.speed = r.F32At(at + 4);
  return wind;
}

void WritePinRecordAt(RecordWriter& w, size_t at, const PinRecord& pin) {
  w.Vector3At(at, pin.position);
  w.U8At(at + 12, pin.sky_index);
}

PinRecord ReadPinRecordAt(RecordReader& r, size_t at) {
  PinRecord pin;
  pin.position = r.Vector3At(at);
  pin.sky_index = r.U8At(at + 12);
  return pin;
}

std::vector<uint8_t> EncodeWindState(const WindState& wind) {
  RecordWriter writer(kWindStateBytes);
  WriteWindStateAt(writer, 0, wind);
  return writer.Take();
}

std::vector<uint8_t> EncodePinRecord(const PinRecord& pin) {
  RecordWriter writer(kPinRecordBytes);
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
  RecordReader reader(bytes);
  const WindState wind = ReadWindStateAt(reader, 0);
  if (reader.Failed() || !IsValidWindState(wind)) return std::nullopt;
  return wind;
}

std::optional<PinRecord> DecodePinRecord(std::span<const uint8_t> bytes,
                                         int32_t sky_picture_count) {
  RecordReader reader(bytes);
  const PinRecord pin = ReadPinRecordAt(reader, 0);
  if (reader.Failed() || !IsValidPinRecord(pin, sky_picture_count)) return std::nullopt;
  return pin;
}

}  // namespace wz
