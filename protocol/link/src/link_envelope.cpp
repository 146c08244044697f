#include "protocol/link/link_envelope.h"

#include <algorithm>
#include <cstring>

#include "platform/base/byte_codec.h"
#include "platform/base/char_field.h"

namespace wz {

namespace {

std::string_view IdText(const EnvelopeId& id) {
  const auto end = std::find(id.begin(), id.end(), '\0');
  return {id.data(), static_cast<size_t>(end - id.begin())};
}

}  // namespace

GameMessageCode LinkEnvelope::Code() const {
  ByteReader reader(payload);
  const int32_t code = reader.I32();
  return reader.Ok() ? code : -1;
}

std::span<const uint8_t> LinkEnvelope::Body() const {
  if (payload.size() < kCodeBytes) return {};
  return std::span<const uint8_t>(payload).subspan(kCodeBytes);
}

std::string_view LinkEnvelope::SenderText() const { return IdText(sender); }
std::string_view LinkEnvelope::TargetText() const { return IdText(target); }

std::vector<uint8_t> EncodeEnvelope(const LinkEnvelope& envelope) {
  ByteWriter writer(envelope.payload.size() + kEnvelopeOverheadBytes);
  WriteCharField(writer, envelope.sender);
  WriteCharField(writer, envelope.target);
  writer.I32(static_cast<int32_t>(envelope.payload.size())).Bytes(envelope.payload).U8(0);
  return writer.Take();
}

std::optional<LinkEnvelope> DecodeEnvelope(std::span<const uint8_t> block) {
  ByteReader reader(block);
  LinkEnvelope envelope;
  envelope.sender = ReadCharField<kEnvelopeIdBytes>(reader);
  envelope.target = ReadCharField<kEnvelopeIdBytes>(reader);
  const int32_t length = reader.I32();
  if (!reader.Ok() || length < static_cast<int32_t>(kCodeBytes) ||
      static_cast<size_t>(length) > kMaxEnvelopePayloadBytes ||
      block.size() != static_cast<size_t>(length) + kEnvelopeOverheadBytes) {
    return std::nullopt;
  }
  const std::span<const uint8_t> payload = reader.Bytes(static_cast<size_t>(length));
  envelope.payload.assign(payload.begin(), payload.end());
  return envelope;
}

EnvelopeId MakeEnvelopeId(std::string_view text) {
  EnvelopeId id{};
  const size_t n = std::min(text.size(), id.size() - 1);
  if (n > 0) std::memcpy(id.data(), text.data(), n);
  return id;
}

std::string EnvelopeCodeText(std::span<const uint8_t> block) {
  const std::optional<LinkEnvelope> envelope = DecodeEnvelope(block);
  return envelope ? std::to_string(envelope->Code()) : std::string("?");
}

}  // namespace wz
