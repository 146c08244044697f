#include "client/core/byte_codec.h"

#include <bit>

#include "platform/base/byte_codec.h"
#include "platform/text/code_page.h"

namespace wz {

bool ByteReader::Take(size_t count) {
  if (!ok_ || count > bytes_.size() - pos_) {
    ok_ = false;
    pos_ = bytes_.size();
    return false;
  }
  return true;
}

// Every value is read by the platform's little-endian reader over the rest of the body.
template <typename T, bool (LittleEndianReader::*Read)(T&)>
T ByteReader::Read() {
  if (!Take(sizeof(T))) return T{};
  LittleEndianReader reader(bytes_.subspan(pos_));
  T value{};
  (reader.*Read)(value);
  pos_ += sizeof(T);
  return value;
}

uint8_t ByteReader::U8() { return Read<uint8_t, &LittleEndianReader::ReadU8>(); }
uint16_t ByteReader::U16() { return Read<uint16_t, &LittleEndianReader::ReadU16>(); }
uint32_t ByteReader::U32() { return Read<uint32_t, &LittleEndianReader::ReadU32>(); }
float ByteReader::F32() { return Read<float, &LittleEndianReader::ReadF32>(); }

double ByteReader::F64() {
  const uint64_t low = U32();
  const uint64_t high = U32();
  return std::bit_cast<double>((high << 32) | low);
}

std::string ByteReader::Chars(size_t width) {
  const std::span<const uint8_t> field = Bytes(width);
  if (field.empty()) return {};
  const std::string_view raw(reinterpret_cast<const char*>(field.data()), field.size() - 1);
  return std::string(UpToNul(raw));
}

std::span<const uint8_t> ByteReader::Bytes(size_t count) {
  if (!Take(count)) return {};
  const std::span<const uint8_t> out = bytes_.subspan(pos_, count);
  pos_ += count;
  return out;
}

ByteWriter& ByteWriter::U8(uint8_t v) {
  LittleEndianWriter(bytes_).WriteU8(v);
  return *this;
}

ByteWriter& ByteWriter::U16(uint16_t v) {
  LittleEndianWriter(bytes_).WriteU16(v);
  return *this;
}

ByteWriter& ByteWriter::U32(uint32_t v) {
  LittleEndianWriter(bytes_).WriteU32(v);
  return *this;
}

ByteWriter& ByteWriter::F32(float v) {
  LittleEndianWriter(bytes_).WriteF32(v);
  return *this;
}

ByteWriter& ByteWriter::F64(double v) {
  const uint64_t bits = std::bit_cast<uint64_t>(v);
  U32(static_cast<uint32_t>(bits));
  return U32(static_cast<uint32_t>(bits >> 32));
}

ByteWriter& ByteWriter::Chars(std::string_view text, size_t width) {
  if (width == 0) return *this;
  const std::string_view kept = CutToBytes(CodePage::kCp949, UpToNul(text), width - 1);
  bytes_.insert(bytes_.end(), kept.begin(), kept.end());
  return Zeros(width - kept.size());
}

ByteWriter& ByteWriter::Bytes(std::span<const uint8_t> bytes) {
  LittleEndianWriter(bytes_).WriteBytes(bytes);
  return *this;
}

ByteWriter& ByteWriter::Zeros(size_t count) {
  bytes_.insert(bytes_.end(), count, 0);
  return *this;
}

int32_t PacketCodeOf(std::span<const uint8_t> body) {
  ByteReader reader(body);
  const int32_t code = reader.I32();
  return reader.Ok() ? code : 0;
}

}  // namespace wz
