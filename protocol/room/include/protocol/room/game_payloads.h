#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wz {

// The room payloads around a game: its start and the messages its games exchange.

// ROOM_START_GAME: the room head, the recipient's Start.ini text, its NUL and `zero_padding` zero
// bytes (an observer's text carries room for its ID).
std::vector<uint8_t> EncodeStartGamePayload(uint16_t room_number, std::string_view text,
                                            size_t zero_padding);
// The text after the head up to its NUL; empty when the payload holds no NUL after the head.
std::optional<std::string> ReadStartGameText(std::span<const uint8_t> payload);

// ROOM_GAME_MESSAGE: the room head, one whole link envelope as the game sent it, one zero byte.
std::vector<uint8_t> EncodeGameMessagePayload(uint16_t room_number,
                                              std::span<const uint8_t> envelope);

struct GameMessagePayload {
  uint16_t room_number = 0;
  std::span<const uint8_t> envelope;  // the bytes between the head and the closing zero byte
};
// Empty when the payload is not a ROOM_GAME_MESSAGE or is too short to hold an envelope with its
// code.
std::optional<GameMessagePayload> ReadGameMessagePayload(std::span<const uint8_t> payload);

}  // namespace wz
