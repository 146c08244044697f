#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/state/game.h"

namespace wz::game {

// The size of the whole shared state of a running game, sent to an observer who joins.
inline constexpr size_t kGameSnapshotBytes = 550;

// The match and this game's map markers, which the snapshot carries along.
std::vector<uint8_t> SaveSnapshot(const Game& game, const MapMarkers& markers);

// A received snapshot that was read and checked whole, so applying it cannot fail.
class CheckedSnapshot {
 public:
  // The hole the snapshot's game plays.
  int32_t Hole() const { return hole_; }

 private:
  friend std::optional<CheckedSnapshot> CheckSnapshot(std::span<const uint8_t> bytes,
                                                      int32_t sky_picture_count);
  friend void ApplySnapshot(Game& game, MapMarkers& markers, const CheckedSnapshot& snapshot);

  std::array<uint8_t, kGameSnapshotBytes> bytes_ = {};
  int32_t hole_ = 0;
};

// The snapshot when it is whole and every value lies within its table (player count, hole, player
// numbers, club, swing kind, lie, lie difficulty, orders, a sky index below `sky_picture_count`)
// and every float is finite.
std::optional<CheckedSnapshot> CheckSnapshot(std::span<const uint8_t> bytes,
                                             int32_t sky_picture_count);

// Copies every field of the snapshot into the game, the game state included, and its map markers
// into this game's; the fields it does not carry keep the game's values.
void ApplySnapshot(Game& game, MapMarkers& markers, const CheckedSnapshot& snapshot);

// Copies every field of the snapshot into the game, the game state included. A snapshot that is
// short or holds a value outside its table (player count, hole, player numbers, club, swing kind,
// lie, lie difficulty, orders, sky index) or a float that is not finite is refused whole: the game
// is left unchanged and the result is false.
bool RestoreSnapshot(Game& game, MapMarkers& markers, std::span<const uint8_t> bytes);

}  // namespace wz::game
