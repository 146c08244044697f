#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wz {

// Reads little-endian values from a byte span. Every read checks the bytes left first; a read past
// the end fails and leaves the position where it was, so a parser can refuse short input.
class LittleEndianReader {
 public:
  explicit LittleEndianReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  size_t Remaining() const { return bytes_.size() - position_; }
  size_t Position() const { return position_; }

  bool ReadBytes(std::span<uint8_t> out) {
    if (out.size() > Remaining()) return false;
    if (!out.empty()) std::memcpy(out.data(), bytes_.data() + position_, out.size());
    position_ += out.size();
    return true;
  }
  bool ReadChars(std::span<char> out) {
    return ReadBytes({reinterpret_cast<uint8_t*>(out.data()), out.size()});
  }
  bool ReadU8(uint8_t& out) { return ReadBytes({&out, 1}); }
  // A four-character code such as "RIFF".
  bool ReadFourCc(std::string& out) {
    char code[4];
    if (!ReadChars(code)) return false;
    out.assign(code, sizeof code);
    return true;
  }
  bool ReadU16(uint16_t& out) {
    uint8_t b[2];
    if (!ReadBytes(b)) return false;
    out = static_cast<uint16_t>(b[0] | (b[1] << 8));
    return true;
  }
  bool ReadU32(uint32_t& out) {
    uint8_t b[4];
    if (!ReadBytes(b)) return false;
    out = uint32_t{b[0]} | (uint32_t{b[1]} << 8) | (uint32_t{b[2]} << 16) | (uint32_t{b[3]} << 24);
    return true;
  }
  bool ReadI32(int32_t& out) {
    uint32_t u = 0;
    if (!ReadU32(u)) return false;
    out = static_cast<int32_t>(u);
    return true;
  }
  bool ReadF32(float& out) {
    uint32_t u = 0;
    if (!ReadU32(u)) return false;
    std::memcpy(&out, &u, sizeof out);
    return true;
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t position_ = 0;
};

// Appends little-endian values to a byte vector.
class LittleEndianWriter {
 public:
  explicit LittleEndianWriter(std::vector<uint8_t>& out) : out_(out) {}

  void WriteBytes(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return;
    const size_t at = out_.size();
    out_.resize(at + bytes.size());
    std::memcpy(out_.data() + at, bytes.data(), bytes.size());
  }
  void WriteChars(std::span<const char> chars) {
    WriteBytes({reinterpret_cast<const uint8_t*>(chars.data()), chars.size()});
  }
  void WriteFourCc(std::string_view code) { out_.insert(out_.end(), code.begin(), code.end()); }
  void WriteU8(uint8_t v) { out_.push_back(v); }
  void WriteU16(uint16_t v) {
    out_.push_back(static_cast<uint8_t>(v));
    out_.push_back(static_cast<uint8_t>(v >> 8));
  }
  void WriteU32(uint32_t v) {
    for (int i = 0; i < 4; ++i) out_.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  void WriteI32(int32_t v) { WriteU32(static_cast<uint32_t>(v)); }
  void WriteF32(float v) {
    uint32_t u = 0;
    std::memcpy(&u, &v, sizeof u);
    WriteU32(u);
  }

 private:
  std::vector<uint8_t>& out_;
};

}  // namespace wz
