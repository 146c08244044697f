#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The input of fuzz_game_messages: one byte that seats the game, then steps of
//   [step byte] [block length, 2 bytes little-endian] [block]
// where the block is what the lobby client copies to the game window (an envelope, well formed or
// not). The step byte's low bit runs one frame after the message; the other bits move the clock
// that many 20 ms units first. A length past the input's end takes the rest.
namespace wz::fuzzing {

enum class Seat : uint8_t {
  kShooter = 0,          // ALICE, player 0, whose turn the test hole starts with
  kOtherPlayer = 1,      // BOB, player 1
  kJoiningObserver = 2,  // waits for its snapshot and takes nothing else
  kObserver = 3,         // has joined and follows the game
};
inline constexpr uint8_t kSeatMask = 0x03;
// Set: the game starts aiming (both players ready); clear: it waits for a message.
inline constexpr uint8_t kStartAimingBit = 0x04;

inline constexpr uint8_t kRunFrameBit = 0x01;
inline constexpr uint32_t kClockUnitMs = 20;

inline std::vector<uint8_t> FirstByte(Seat seat, bool aiming) {
  return {static_cast<uint8_t>(static_cast<uint8_t>(seat) | (aiming ? kStartAimingBit : 0))};
}

inline void AppendStep(std::vector<uint8_t>& input, std::span<const uint8_t> block,
                       bool run_frame = true, uint8_t clock_units = 0) {
  input.push_back(static_cast<uint8_t>((clock_units << 1) | (run_frame ? kRunFrameBit : 0)));
  input.push_back(static_cast<uint8_t>(block.size() & 0xFF));
  input.push_back(static_cast<uint8_t>((block.size() >> 8) & 0xFF));
  input.insert(input.end(), block.begin(), block.end());
}

}  // namespace wz::fuzzing
