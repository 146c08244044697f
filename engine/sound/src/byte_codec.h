#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wz::wave_codec {

// Reads little-endian values from a byte span; a read past the end fails and moves nothing.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  size_t Remaining() const { return bytes_.size() - position_; }

  bool ReadU16(uint16_t& out) {
    if (Remaining() < 2) return false;
    out = static_cast<uint16_t>(bytes_[position_] | (bytes_[position_ + 1] << 8));
    position_ += 2;
    return true;
  }
  bool ReadU32(uint32_t& out) {
    if (Remaining() < 4) return false;
    out = uint32_t{bytes_[position_]} | (uint32_t{bytes_[position_ + 1]} << 8) |
          (uint32_t{bytes_[position_ + 2]} << 16) | (uint32_t{bytes_[position_ + 3]} << 24);
    position_ += 4;
    return true;
  }
  // A four-character code such as "RIFF".
  bool ReadFourCc(std::string& out) {
    if (Remaining() < 4) return false;
    out.assign(reinterpret_cast<const char*>(bytes_.data() + position_), 4);
    position_ += 4;
    return true;
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t position_ = 0;
};

// Appends little-endian values to a byte vector.
class Writer {
 public:
  explicit Writer(std::vector<uint8_t>& out) : out_(out) {}

  void WriteBytes(std::span<const uint8_t> bytes) {
    out_.insert(out_.end(), bytes.begin(), bytes.end());
  }
  void WriteFourCc(std::string_view code) { out_.insert(out_.end(), code.begin(), code.end()); }
  void WriteU8(uint8_t v) { out_.push_back(v); }
  void WriteU16(uint16_t v) {
    out_.push_back(static_cast<uint8_t>(v));
    out_.push_back(static_cast<uint8_t>(v >> 8));
  }
  void WriteU32(uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out_.push_back(static_cast<uint8_t>(v >> shift));
  }

 private:
  std::vector<uint8_t>& out_;
};

}  // namespace wz::wave_codec
