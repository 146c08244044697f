#include "platform/base/byte_codec.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace wz {

namespace {

std::string_view UpToNul(std::string_view text) { return text.substr(0, text.find('\0')); }

// The longest prefix of at most max_bytes bytes that ends on a byte below 0x80 (see Chars).
std::string_view CutAfterSingleByte(std::string_view text, size_t max_bytes) {
  size_t end = std::min(text.size(), max_bytes);
  while (end > 0 && static_cast<unsigned char>(text[end - 1]) >= 0x80) --end;
  return text.substr(0, end);
}

}  // namespace

bool ByteReader::Take(size_t count) {
  if (!ok_ || count > bytes_.size() - pos_) {
    ok_ = false;
    pos_ = bytes_.size();
    return false;
  }
  return true;
}

uint8_t ByteReader::U8() {
  const std::span<const uint8_t> b = Bytes(1);
  return b.empty() ? 0 : b[0];
}

uint16_t ByteReader::U16() {
  const std::span<const uint8_t> b = Bytes(2);
  return b.empty() ? 0 : static_cast<uint16_t>(b[0] | (b[1] << 8));
}

uint32_t ByteReader::U32() {
  const std::span<const uint8_t> b = Bytes(4);
  if (b.empty()) return 0;
  return uint32_t{b[0]} | (uint32_t{b[1]} << 8) | (uint32_t{b[2]} << 16) | (uint32_t{b[3]} << 24);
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

void ByteReader::BytesInto(std::span<uint8_t> out) {
  const std::span<const uint8_t> in = Bytes(out.size());
  if (in.size() == out.size()) {
    std::copy(in.begin(), in.end(), out.begin());
  } else {
    std::fill(out.begin(), out.end(), uint8_t{0});
  }
}

ByteReader& ByteReader::At(size_t offset) {
  if (!ok_ || offset > bytes_.size()) {
    ok_ = false;
    pos_ = bytes_.size();
  } else {
    pos_ = offset;
  }
  return *this;
}

ByteWriter& ByteWriter::Bytes(std::span<const uint8_t> bytes) {
  if (pos_ + bytes.size() > bytes_.size()) bytes_.resize(pos_ + bytes.size());
  if (!bytes.empty()) std::memcpy(bytes_.data() + pos_, bytes.data(), bytes.size());
  pos_ += bytes.size();
  return *this;
}

ByteWriter& ByteWriter::U8(uint8_t v) { return Bytes({&v, 1}); }

ByteWriter& ByteWriter::U16(uint16_t v) {
  const uint8_t b[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
  return Bytes(b);
}

ByteWriter& ByteWriter::U32(uint32_t v) {
  const uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                        static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
  return Bytes(b);
}

ByteWriter& ByteWriter::F32(float v) { return U32(std::bit_cast<uint32_t>(v)); }

ByteWriter& ByteWriter::F64(double v) {
  const uint64_t bits = std::bit_cast<uint64_t>(v);
  U32(static_cast<uint32_t>(bits));
  return U32(static_cast<uint32_t>(bits >> 32));
}

ByteWriter& ByteWriter::Chars(std::string_view text, size_t width) {
  if (width == 0) return *this;
  std::string_view kept = UpToNul(text);
  if (kept.size() >= width) kept = CutAfterSingleByte(kept, width - 1);
  Bytes({reinterpret_cast<const uint8_t*>(kept.data()), kept.size()});
  return Zeros(width - kept.size());
}

ByteWriter& ByteWriter::Zeros(size_t count) {
  if (pos_ + count > bytes_.size()) bytes_.resize(pos_ + count);
  std::fill_n(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_), count, uint8_t{0});
  pos_ += count;
  return *this;
}

ByteWriter& ByteWriter::At(size_t offset) {
  if (offset > bytes_.size()) bytes_.resize(offset);
  pos_ = offset;
  return *this;
}

}  // namespace wz
