#include "client/core/link_envelope.h"

#include "platform/base/byte_codec.h"

namespace wz::link {
namespace {

std::vector<uint8_t> CodeAndText(int32_t code, std::string_view text) {
  ByteWriter out(LinkEnvelope::kCodeSize + text.size() + 1);
  out.I32(code);
  out.Bytes(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  out.U8(0);
  return out.Take();
}

LinkEnvelope CodeOnly(int32_t code, std::string_view sender, std::string_view target) {
  ByteWriter out(LinkEnvelope::kCodeSize + 1);
  out.I32(code).U8(0);
  return LinkEnvelope{std::string(sender), std::string(target), out.Take()};
}

// A text kept in a message ends at its first NUL.
std::string_view UpToNulText(std::string_view text) {
  const size_t nul = text.find('\0');
  return nul == std::string_view::npos ? text : text.substr(0, nul);
}

}  // namespace

int32_t LinkEnvelope::Code() const {
  ByteReader in(Payload);
  const int32_t code = in.I32();
  return in.Ok() ? code : -1;
}

std::span<const uint8_t> LinkEnvelope::Body() const {
  if (Payload.size() < kCodeSize) return {};
  return std::span<const uint8_t>(Payload).subspan(kCodeSize);
}

std::vector<uint8_t> EncodeEnvelope(const LinkEnvelope& envelope) {
  ByteWriter out(envelope.Payload.size() + LinkEnvelope::kOverhead);
  out.Chars(envelope.Sender, LinkEnvelope::kIdWidth)
      .Chars(envelope.Target, LinkEnvelope::kIdWidth)
      .I32(static_cast<int32_t>(envelope.Payload.size()))
      .Bytes(envelope.Payload)
      .U8(0);
  return out.Take();
}

std::optional<LinkEnvelope> DecodeEnvelope(std::span<const uint8_t> block) {
  ByteReader in(block);
  LinkEnvelope envelope;
  envelope.Sender = in.Chars(LinkEnvelope::kIdWidth);
  envelope.Target = in.Chars(LinkEnvelope::kIdWidth);
  const int32_t length = in.I32();
  if (!in.Ok() || length < static_cast<int32_t>(LinkEnvelope::kCodeSize) ||
      static_cast<size_t>(length) > LinkEnvelope::kMaxPayload ||
      block.size() != static_cast<size_t>(length) + LinkEnvelope::kOverhead) {
    return std::nullopt;
  }
  const std::span<const uint8_t> payload = in.Bytes(static_cast<size_t>(length));
  envelope.Payload.assign(payload.begin(), payload.end());
  return envelope;
}

LinkEnvelope NoticeEnvelope(bool sound, std::string_view sender, std::string_view own_id,
                            std::string_view text) {
  return LinkEnvelope{std::string(sender), std::string(own_id),
                      CodeAndText(sound ? GM_NOTICE_SOUND : GM_NOTICE, UpToNulText(text))};
}

LinkEnvelope PlayerLeftEnvelope(std::string_view leaver_id) {
  return CodeOnly(GM_PLAYER_LEFT, {}, leaver_id);
}

LinkEnvelope ObserverJoinedEnvelope(std::string_view observer_id, std::string_view own_id) {
  return CodeOnly(GM_OBSERVER_JOINED, observer_id, own_id);
}

LinkEnvelope ForcedEndEnvelope(std::string_view id) { return CodeOnly(GM_FORCED_END, {}, id); }

}  // namespace wz::link
