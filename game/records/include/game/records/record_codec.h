#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/byte_codec.h"
#include "engine/math/vector3.h"

namespace wz {

// Reads the fields of a packed little-endian record at their offsets. Every read is bounds-checked:
// a field that does not lie wholly inside the bytes fails and sets Failed(), so a decoder reads all
// fields and refuses the record once at the end.
class RecordReader {
 public:
  explicit RecordReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  bool Failed() const { return failed_; }

  uint8_t U8At(size_t offset);
  uint16_t U16At(size_t offset);
  int16_t I16At(size_t offset);
  int32_t I32At(size_t offset);
  float F32At(size_t offset);
  Vector3 Vector3At(size_t offset);
  void BytesAt(size_t offset, std::span<uint8_t> out);
  // A char[N] field; the last byte is forced to NUL so the text always ends inside the field.
  template <size_t N>
  std::array<char, N> CharsAt(size_t offset) {
    std::array<char, N> field{};
    BytesAt(offset, {reinterpret_cast<uint8_t*>(field.data()), N});
    field[N - 1] = '\0';
    return field;
  }

 private:
  LittleEndianReader At(size_t offset, size_t size);

  std::span<const uint8_t> bytes_;
  bool failed_ = false;
};

// Writes the fields of a packed little-endian record of a fixed size at their offsets. Bytes that
// no field writes stay 0. A field that would not fit is a programming error and is not written.
class RecordWriter {
 public:
  explicit RecordWriter(size_t size) : bytes_(size, 0) {}

  void U8At(size_t offset, uint8_t value);
  void U16At(size_t offset, uint16_t value);
  void I16At(size_t offset, int16_t value);
  void I32At(size_t offset, int32_t value);
  void F32At(size_t offset, float value);
  void Vector3At(size_t offset, const Vector3& value);
  void BytesAt(size_t offset, std::span<const uint8_t> value);
  template <size_t N>
  void CharsAt(size_t offset, const std::array<char, N>& field) {
    BytesAt(offset, {reinterpret_cast<const uint8_t*>(field.data()), N});
  }

  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

bool IsFinite(const Vector3& v);

}  // namespace wz
