#include "protocol/frame/frame.h"

#include <algorithm>
#include <limits>

namespace wz {

CheckBytes ComputeCheckBytes(std::span<const uint8_t> body) {
  CheckBytes check;
  for (size_t i = 0; i < body.size(); ++i) {
    if (i % 2 == 0) {
      check.even ^= body[i];
    } else {
      check.odd ^= body[i];
    }
  }
  return check;
}

std::optional<std::vector<uint8_t>> EncodeFrame(std::span<const uint8_t> body) {
  if (body.empty() || body.size() > std::numeric_limits<uint16_t>::max()) return std::nullopt;
  const CheckBytes check = ComputeCheckBytes(body);
  std::vector<uint8_t> frame;
  frame.reserve(TFrameHeader::kSize + body.size());
  frame.insert(frame.end(), TFrameHeader::kMagic.begin(), TFrameHeader::kMagic.end());
  frame.push_back(static_cast<uint8_t>(body.size()));
  frame.push_back(static_cast<uint8_t>(body.size() >> 8));
  frame.push_back(check.even);
  frame.push_back(check.odd);
  frame.insert(frame.end(), body.begin(), body.end());
  return frame;
}

void FrameSplitter::Reset() {
  // Marked consumed rather than cleared: a handler may still be reading the body it was given
  // when its reaction reconnects; the next Append drops the bytes.
  start_ = buffer_.size();
  dropped_frames_ = 0;
}

void FrameSplitter::Append(std::span<const uint8_t> bytes) {
  // Compact lazily: the consumed front is dropped only when it outweighs what is still buffered,
  // so a burst of small frames costs no copying per frame.
  if (start_ > 0 && start_ >= buffer_.size() - start_) {
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(start_));
    start_ = 0;
  }
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

void FrameSplitter::Discard(size_t count) {
  // The bytes stay in place until the next Append, so a body just handed out remains readable.
  start_ += std::min(count, BufferedBytes());
}

bool FrameSplitter::SkipToMagic() {
  const auto begin = buffer_.begin() + static_cast<std::ptrdiff_t>(start_);
  const auto found = std::search(begin, buffer_.end(), TFrameHeader::kMagic.begin(),
                                 TFrameHeader::kMagic.end());
  if (found != buffer_.end()) {
    Discard(static_cast<size_t>(found - begin));
    return true;
  }
  // Keep a tail that may be the start of a magic still arriving.
  const size_t keep = std::min(BufferedBytes(), TFrameHeader::kMagic.size() - 1);
  Discard(BufferedBytes() - keep);
  return false;
}

std::optional<std::span<const uint8_t>> FrameSplitter::Next() {
  while (SkipToMagic()) {
    if (BufferedBytes() < TFrameHeader::kSize) return std::nullopt;
    const uint8_t* header = buffer_.data() + start_;
    const size_t length = static_cast<size_t>(header[7] | (header[8] << 8));
    if (length == 0 || length > kMaxBodyLength) {
      // Only the magic goes: whatever follows it may hold the next real frame.
      ++dropped_frames_;
      Discard(TFrameHeader::kMagic.size());
      continue;
    }
    if (BufferedBytes() < TFrameHeader::kSize + length) return std::nullopt;
    const std::span<const uint8_t> body(header + TFrameHeader::kSize, length);
    const CheckBytes check = ComputeCheckBytes(body);
    Discard(TFrameHeader::kSize + length);
    if (check.even == header[9] && check.odd == header[10]) return body;
    ++dropped_frames_;
  }
  return std::nullopt;
}

}  // namespace wz
