#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "game/state/game.h"

namespace wz {

// The whole shared state of a running game, sent to an observer who joins.
inline constexpr size_t kGameSnapshotBytes = 550;

std::vector<uint8_t> SaveSnapshot(const Game& game);

// Copies every field of the snapshot into the game, the game state included. A snapshot that is
// short or holds a value outside its table (player count, hole, player numbers, club, swing kind,
// lie, lie difficulty, orders, sky index) or a float that is not finite is refused whole: the game
// is left unchanged and the result is false.
bool RestoreSnapshot(Game& game, std::span<const uint8_t> bytes);

}  // namespace wz
