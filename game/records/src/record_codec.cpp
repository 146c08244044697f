#include "game/records/record_codec.h"

#include <cassert>
#include <cmath>
#include <cstring>

namespace wz {

LittleEndianReader RecordReader::At(size_t offset, size_t size) {
  if (offset > bytes_.size() || size > bytes_.size() - offset) {
    failed_ = true;
    return LittleEndianReader({});
  }
  return LittleEndianReader(bytes_.subspan(offset, size));
}

uint8_t RecordReader::U8At(size_t offset) {
  uint8_t value = 0;
  if (!At(offset, 1).ReadU8(value)) failed_ = true;
  return value;
}

uint16_t RecordReader::U16At(size_t offset) {
  uint16_t value = 0;
  if (!At(offset, 2).ReadU16(value)) failed_ = true;
  return value;
}

int16_t RecordReader::I16At(size_t offset) { return static_cast<int16_t>(U16At(offset)); }

int32_t RecordReader::I32At(size_t offset) {
  int32_t value = 0;
  if (!At(offset, 4).ReadI32(value)) failed_ = true;
  return value;
}

float RecordReader::F32At(size_t offset) {
  float value = 0.0f;
  if (!At(offset, 4).ReadF32(value)) failed_ = true;
  return value;
}

Vector3 RecordReader::Vector3At(size_t offset) {
  return {F32At(offset), F32At(offset + 4), F32At(offset + 8)};
}

void RecordReader::BytesAt(size_t offset, std::span<uint8_t> out) {
  if (!At(offset, out.size()).ReadBytes(out)) failed_ = true;
}

void RecordWriter::BytesAt(size_t offset, std::span<const uint8_t> value) {
  const bool fits = offset <= bytes_.size() && value.size() <= bytes_.size() - offset;
  assert(fits);
  if (fits && !value.empty()) std::memcpy(bytes_.data() + offset, value.data(), value.size());
}

void RecordWriter::U8At(size_t offset, uint8_t value) { BytesAt(offset, {&value, 1}); }

void RecordWriter::U16At(size_t offset, uint16_t value) {
  std::vector<uint8_t> encoded;
  LittleEndianWriter(encoded).WriteU16(value);
  BytesAt(offset, encoded);
}

void RecordWriter::I16At(size_t offset, int16_t value) {
  U16At(offset, static_cast<uint16_t>(value));
}

void RecordWriter::I32At(size_t offset, int32_t value) {
  std::vector<uint8_t> encoded;
  LittleEndianWriter(encoded).WriteI32(value);
  BytesAt(offset, encoded);
}

void RecordWriter::F32At(size_t offset, float value) {
  std::vector<uint8_t> encoded;
  LittleEndianWriter(encoded).WriteF32(value);
  BytesAt(offset, encoded);
}

void RecordWriter::Vector3At(size_t offset, const Vector3& value) {
  F32At(offset, value.x);
  F32At(offset + 4, value.y);
  F32At(offset + 8, value.z);
}

bool IsFinite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace wz
