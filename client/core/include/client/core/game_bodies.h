#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace wz {

inline constexpr size_t kGamePlayers = 4;
inline constexpr size_t kGameHoles = 18;

// The bodies of the game's messages that the client answers itself.
namespace link {

inline constexpr uint8_t kBallTransferKinds = 3;

// The game's final result (the GM_RESULT body): the players at the start, then per player the
// ID, whether it is still present and its total strokes.
struct GameResultBody {
  static constexpr size_t kSize = 65;
  static constexpr size_t kIdWidth = 13;

  struct Entry {
    std::string UserID;
    uint8_t Present = 0;
    uint16_t TotalStrokes = 0;
  };
  uint8_t PlayersAtStart = 0;
  std::array<Entry, kGamePlayers> Entries{};
};
static_assert(1 + kGamePlayers * (GameResultBody::kIdWidth + 1 + 2) == GameResultBody::kSize);

// Empty when the body is short or names no players or more than four.
std::optional<GameResultBody> ReadGameResultBody(std::span<const uint8_t> body);

// The GM_HOLE_SCORE body: hole number and the own strokes on it.
struct HoleScoreBody {
  uint8_t Hole = 0;
  uint8_t Strokes = 0;
};
// Empty when the body is short or the hole is not one of a course's 18.
std::optional<HoleScoreBody> ReadHoleScoreBody(std::span<const uint8_t> body);

// The GM_BALL_TRANSFER body: the other player's ID, the amount (+ credit, - debit) and the kind.
struct BallTransferBody {
  static constexpr size_t kSize = 18;
  std::string UserID;
  int32_t Amount = 0;
  uint8_t Kind = 0;
};
// Empty when the body is short, the ID is empty or the kind is unknown.
std::optional<BallTransferBody> ReadBallTransferBody(std::span<const uint8_t> body);

}  // namespace link

}  // namespace wz
