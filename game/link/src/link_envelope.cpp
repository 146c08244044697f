#include "game/link/link_envelope.h"

#include <algorithm>
#include <cstring>

#include "platform/base/byte_codec.h"

namespace wz {

namespace {

std::string_view IdText(const EnvelopeId& id) {
  const auto end = std::find(id.begin(), id.end(), '\0');
  return {id.data(), static_cast<size_t>(end - id.begin())};
}

}  // namespace

GameMessageCode LinkEnvelope::Code() const {
  LittleEndianReader reader(payload);
  int32_t code = -1;
  reader.ReadI32(code);
  return code;
}

std::span<const uint8_t> LinkEnvelope::Body() const {
  if (payload.size() < kCodeBytes) return {};
  return std::span<const uint8_t>(payload).subspan(kCodeBytes);
}

std::string_view LinkEnvelope::SenderText() const { return IdText(sender); }
std::string_view LinkEnvelope::TargetText() const { return IdText(target); }

std::vector<uint8_t> EncodeEnvelope(const LinkEnvelope& envelope) {
  std::vector<uint8_t> block;
  block.reserve(envelope.payload.size() + kEnvelopeOverheadBytes);
  LittleEndianWriter writer(block);
  writer.WriteChars(envelope.sender);
  writer.WriteChars(envelope.target);
  writer.WriteI32(static_cast<int32_t>(envelope.payload.size()));
  writer.WriteBytes(envelope.payload);
  writer.WriteU8(0);
  return block;
}

std::optional<LinkEnvelope> DecodeEnvelope(std::span<const uint8_t> block) {
  LittleEndianReader reader(block);
  LinkEnvelope envelope;
  int32_t length = 0;
  if (!reader.ReadChars(envelope.sender) || !reader.ReadChars(envelope.target) ||
      !reader.ReadI32(length)) {
    return std::nullopt;
  }
  if (length < static_cast<int32_t>(kCodeBytes) ||
      static_cast<size_t>(length) > kMaxEnvelopePayloadBytes ||
      static_cast<size_t>(length) > reader.Remaining()) {
    return std::nullopt;
  }
  envelope.sender.back() = '\0';
  envelope.target.back() = '\0';
  envelope.payload.resize(static_cast<size_t>(length));
  reader.ReadBytes(envelope.payload);
  return envelope;
}

EnvelopeId MakeEnvelopeId(std::string_view text) {
  EnvelopeId id{};
  const size_t n = std::min(text.size(), id.size() - 1);
  if (n > 0) std::memcpy(id.data(), text.data(), n);
  return id;
}

}  // namespace wz
