#include "platform/text/abuse_words.h"

#include <array>

#include "platform/base/byte_codec.h"

namespace wz {

namespace {

constexpr std::array<uint8_t, 4> kAbuseMagic = {'Q', 'L', 'S', 'T'};
constexpr uint8_t kMaxRotation = 7;

uint8_t RotateLeft(uint8_t b, uint8_t r) {
  return static_cast<uint8_t>(((b << r) | (b >> ((8 - r) & 7))) & 0xFF);
}

uint8_t RotateRight(uint8_t b, uint8_t r) {
  return static_cast<uint8_t>(((b >> r) | (b << ((8 - r) & 7))) & 0xFF);
}

// Feeds every byte of the entries, in file order, into four XOR lanes.
class CheckLanes {
 public:
  void Add(uint8_t byte) { lanes_[position_++ % 4] ^= byte; }
  const std::array<uint8_t, 4>& Lanes() const { return lanes_; }

 private:
  std::array<uint8_t, 4> lanes_ = {};
  size_t position_ = 0;
};

std::string DecodeWord(std::span<const uint8_t> stored, uint8_t rotation) {
  std::string word;
  for (uint8_t b : stored) {
    const uint8_t decoded = RotateLeft(b, rotation);
    if (decoded == 0) break;
    word += static_cast<char>(decoded);
  }
  if (!word.empty()) word.pop_back();
  return word;
}

}  // namespace

AbuseWords DecodeAbuseWords(std::span<const uint8_t> bytes) {
  AbuseWords result;
  ByteReader reader(bytes);
  std::array<uint8_t, 4> magic{};
  std::array<uint8_t, 4> check{};
  reader.BytesInto(magic);
  reader.BytesInto(check);
  const int32_t word_count = reader.I32();
  if (!reader.Ok() || magic != kAbuseMagic || word_count < 1 || word_count > kMaxAbuseWords) {
    return result;
  }

  CheckLanes lanes;
  for (int32_t i = 0; i < word_count; ++i) {
    const uint8_t length = reader.U8();
    const uint8_t rotation = reader.U8();
    if (!reader.Ok()) break;
    lanes.Add(length);
    lanes.Add(rotation);
    const std::span<const uint8_t> stored = reader.Bytes(length);
    if (!reader.Ok()) break;
    for (uint8_t b : stored) lanes.Add(b);
    if (rotation > kMaxRotation) continue;
    std::string word = DecodeWord(stored, rotation);
    if (!word.empty()) result.words.push_back(std::move(word));
  }
  result.status =
      lanes.Lanes() == check ? AbuseFileStatus::kLoaded : AbuseFileStatus::kCheckMismatch;
  return result;
}

std::vector<uint8_t> WriteAbuseList(const std::vector<AbuseEntry>& entries, int32_t word_count) {
  std::vector<uint8_t> body;
  CheckLanes lanes;
  for (const AbuseEntry& entry : entries) {
    const auto length = static_cast<uint8_t>(entry.plain.size());
    body.push_back(length);
    body.push_back(entry.rotation);
    for (size_t i = 0; i < length; ++i) {
      body.push_back(RotateRight(static_cast<uint8_t>(entry.plain[i]), entry.rotation));
    }
  }
  for (uint8_t b : body) lanes.Add(b);

  ByteWriter writer;
  writer.Bytes(kAbuseMagic).Bytes(lanes.Lanes()).I32(word_count).Bytes(body);
  return writer.Take();
}

std::vector<uint8_t> WriteAbuseList(const std::vector<AbuseEntry>& entries) {
  return WriteAbuseList(entries, static_cast<int32_t>(entries.size()));
}

}  // namespace wz
