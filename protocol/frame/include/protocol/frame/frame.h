#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace wz {

// The 11 bytes ahead of every body: the magic "$_QV_$" with its NUL, the body length and two XOR
// check bytes over the body's even and odd bytes.
struct TFrameHeader {
  static constexpr std::array<uint8_t, 7> kMagic{'$', '_', 'Q', 'V', '_', '$', 0};
  static constexpr size_t kSize = 11;

  uint16_t body_length = 0;
  uint8_t even_check = 0;
  uint8_t odd_check = 0;
};
static_assert(TFrameHeader::kMagic.size() + 2 + 1 + 1 == TFrameHeader::kSize);

// The longest body a receiver accepts.
inline constexpr size_t kMaxBodyLength = 10000;

struct CheckBytes {
  uint8_t even = 0;
  uint8_t odd = 0;
};
CheckBytes ComputeCheckBytes(std::span<const uint8_t> body);

// One whole frame for a body: header then body. Empty when the body is empty or longer than the
// 16-bit length field can say.
std::optional<std::vector<uint8_t>> EncodeFrame(std::span<const uint8_t> body);

// Takes frames out of the bytes of one connection as they arrive, in any pieces.
// A bad frame (check bytes that do not match, a length of 0 or above kMaxBodyLength) is dropped and
// the splitter resynchronises on the next magic at once, so frames buffered behind it are still
// delivered by the same extraction.
class FrameSplitter {
 public:
  // Forgets everything buffered; called when the connection is (re)established.
  void Reset();
  void Append(std::span<const uint8_t> bytes);

  // The next good body, valid until the next call of any method; empty when no whole good frame is
  // buffered.
  std::optional<std::span<const uint8_t>> Next();

  size_t BufferedBytes() const { return buffer_.size() - start_; }
  // Frames dropped as bad since the last Reset; bytes skipped to find a magic are not frames.
  uint64_t DroppedFrames() const { return dropped_frames_; }

 private:
  void Discard(size_t count);
  bool SkipToMagic();

  std::vector<uint8_t> buffer_;
  size_t start_ = 0;
  uint64_t dropped_frames_ = 0;
};

}  // namespace wz
