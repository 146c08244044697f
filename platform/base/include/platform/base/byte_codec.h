#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wz {

// Reads little-endian values from received or loaded bytes, one field after another; At() moves
// to a field's offset in a record of fixed layout. A read past the end returns zero (or an empty
// text), leaves the position at the end and marks the reader failed, so a caller reads a whole
// record and then looks at Ok() once.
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
  // Fills `out` from the next bytes; zeros when they are not all there.
  void BytesInto(std::span<uint8_t> out);
  void Skip(size_t count) { Bytes(count); }
  // The next read starts at `offset`; an offset past the end fails the reader.
  ByteReader& At(size_t offset);

  bool Ok() const { return ok_; }
  size_t Position() const { return pos_; }
  size_t Remaining() const { return bytes_.size() - pos_; }

 private:
  bool Take(size_t count);

  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
  bool ok_ = true;
};

// Builds bytes in little-endian order, appending; At() moves to a field's offset in a record of
// fixed layout, which grows with zeros to reach it. A text field is zero-filled behind its text, so
// no byte of a record is left unset.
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
  // A char[width] field: the text up to its first NUL, then zeros. Whoever makes a text cuts it to
  // its field by the text's own code page (CutToBytes), so it is written as given. A text that
  // does not fit anyway is cut after its last byte below 0x80 within width - 1 bytes: in the code
  // pages of the system such a byte always ends a character (every lead byte is 0x81 or above), so
  // the cut never splits one, though it may drop more than a cut by the code page would.
  ByteWriter& Chars(std::string_view text, size_t width);
  ByteWriter& Bytes(std::span<const uint8_t> bytes);
  ByteWriter& Zeros(size_t count);
  // The next write starts at `offset`, over what is there or after zeros up to it.
  ByteWriter& At(size_t offset);

  size_t Size() const { return bytes_.size(); }
  const std::vector<uint8_t>& Data() const { return bytes_; }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
  size_t pos_ = 0;
};

}  // namespace wz
