#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace wz {

// A room plays with up to four players; an observer's game has the number 10 and no slot.
inline constexpr int32_t kMaxPlayers = 4;
inline constexpr int32_t kObserverNumber = 10;
// Hole numbers index the per-hole tables directly.
inline constexpr int32_t kHoleCount = 18;
inline constexpr int32_t kClubCount = 14;
inline constexpr int32_t kPutter = 13;
// The highest lie difficulty: 7 is the green.
inline constexpr uint8_t kMaxLieDifficulty = 7;

// A player ID: at most 12 characters and a NUL.
inline constexpr size_t kPlayerIdBytes = 13;
using PlayerId = std::array<char, kPlayerIdBytes>;

// The text of a fixed character field: up to its first NUL, or the whole field without one.
template <size_t N>
std::string_view FieldText(const std::array<char, N>& field) {
  size_t length = 0;
  while (length < N && field[length] != '\0') ++length;
  return {field.data(), length};
}

// A fixed character field holding `text` cut to N - 1 bytes, NUL-filled.
template <size_t N>
std::array<char, N> MakeField(std::string_view text) {
  std::array<char, N> field{};
  for (size_t i = 0; i < text.size() && i + 1 < N; ++i) field[i] = text[i];
  return field;
}

}  // namespace wz
