#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/link/game_message_codes.h"

namespace wz {

// One message of the link between the game and the lobby client: sender and target IDs, the
// payload (its first four bytes the code), and a spare byte after it.
inline constexpr size_t kEnvelopeIdBytes = 20;
inline constexpr size_t kEnvelopeLengthOffset = 40;
inline constexpr size_t kEnvelopePayloadOffset = 44;
inline constexpr size_t kEnvelopeOverheadBytes = 45;
// Nothing the game or the client sends comes near this; a larger length is refused before copying.
inline constexpr size_t kMaxEnvelopePayloadBytes = 64 * 1024;

using EnvelopeId = std::array<char, kEnvelopeIdBytes>;

struct LinkEnvelope {
  EnvelopeId sender = {};
  EnvelopeId target = {};  // empty: every member of the room
  std::vector<uint8_t> payload;

  GameMessageCode Code() const;
  // The payload after the code.
  std::span<const uint8_t> Body() const;
  std::string_view SenderText() const;
  std::string_view TargetText() const;

  friend bool operator==(const LinkEnvelope&, const LinkEnvelope&) = default;
};

// The block of payload size + 45 bytes, the spare byte 0.
std::vector<uint8_t> EncodeEnvelope(const LinkEnvelope& envelope);

// The envelope of a block that is exactly payload length + 45 bytes long, with a length from a
// code's 4 bytes up to kMaxEnvelopePayloadBytes; nothing otherwise. Sender and target are cut at
// their last byte with a NUL so they always end inside their fields.
std::optional<LinkEnvelope> DecodeEnvelope(std::span<const uint8_t> block);

// A block's code as text for logs and stage marks: its number, or "?" when it is no envelope.
std::string EnvelopeCodeText(std::span<const uint8_t> block);

// An ID field holding `text` cut to 19 bytes.
EnvelopeId MakeEnvelopeId(std::string_view text);

}  // namespace wz
