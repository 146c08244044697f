#include "client/core/byte_codec.h"

#include <bit>
#include <cstring>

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

uint8_t ByteReader::U8() {
  if (!Take(1)) return 0;
  return bytes_[pos_++];
}

uint16_t ByteReader::U16() {
  if (!Take(2)) return 0;
  const uint16_t v = static_cast<uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
  pos_ += 2;
  return v;
}

uint32_t ByteReader::U32() {
  if (!Take(4)) return 0;
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | bytes_[pos_ + static_cast<size_t>(i)];
  pos_ += 4;
  return v;
}

float ByteReader::F32() { return std::bit_cast<float>(U32()); }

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
  bytes_.push_back(v);
  return *this;
}

ByteWriter& ByteWriter::U16(uint16_t v) {
  bytes_.push_back(static_cast<uint8_t>(v));
  bytes_.push_back(static_cast<uint8_t>(v >> 8));
  return *this;
}

ByteWriter& ByteWriter::U32(uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
  return *this;
}

ByteWriter& ByteWriter::F32(float v) { return U32(std::bit_cast<uint32_t>(v)); }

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
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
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
