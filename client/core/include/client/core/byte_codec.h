#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wz {

// Reads little-endian values from a received body. Every read is bounds-checked: a read past the
// end returns zero (or an empty text), leaves the position at the end and marks the reader failed,
// so a caller reads a whole record and then looks at Ok() once.
class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  uint8_t U8();
  uint16_t U16();
  int16_t I16() { return static_cast<int16_t>(U16()); }
  uint32_t U32();
  int32_t I32() { return static_cast<int32_t>(U32()); }
  float F32();
  double F64();
  // A char[width] field: the text up to its first NUL, never more than width - 1 bytes, so the
  // NUL that the field must hold is forced even when the sender left it out.
  std::string Chars(size_t width);
  std::span<const uint8_t> Bytes(size_t count);
  void Skip(size_t count) { Bytes(count); }

  bool Ok() const { return ok_; }
  size_t Position() const { return pos_; }
  size_t Remaining() const { return bytes_.size() - pos_; }

 private:
  bool Take(size_t count);

  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
  bool ok_ = true;
};

// Builds a body in little-endian order. Text fields are cut so that their NUL fits (never inside a
// double-byte character) and zero-filled behind it, so no byte of a record is left unset.
class ByteWriter {
 public:
  ByteWriter() = default;
  explicit ByteWriter(size_t reserve) { bytes_.reserve(reserve); }

  ByteWriter& U8(uint8_t v);
  ByteWriter& U16(uint16_t v);
  ByteWriter& I16(int16_t v) { return U16(static_cast<uint16_t>(v)); }
  ByteWriter& U32(uint32_t v);
  ByteWriter& I32(int32_t v) { return U32(static_cast<uint32_t>(v)); }
  ByteWriter& F32(float v);
  ByteWriter& F64(double v);
  ByteWriter& Chars(std::string_view text, size_t width);
  ByteWriter& Bytes(std::span<const uint8_t> bytes);
  ByteWriter& Zeros(size_t count);

  size_t Size() const { return bytes_.size(); }
  const std::vector<uint8_t>& Data() const { return bytes_; }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

// The int32 packet code at the start of a body; 0 when the body is shorter than 4 bytes.
int32_t PacketCodeOf(std::span<const uint8_t> body);

}  // namespace wz
