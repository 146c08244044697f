#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "game/records/game_limits.h"

namespace wz::game {

// In team play players 0 and 1 are partners, and players 2 and 3.
inline constexpr std::array<uint8_t, kMaxPlayers> kTeamPartner = {1, 0, 3, 2};

// The first `count` player numbers ordered by key, `before(a, b)` meaning a goes first. Adjacent
// exchanges keep equal keys in player order.
template <typename Key, typename Before>
std::array<uint8_t, kMaxPlayers> OrderPlayers(const std::array<Key, kMaxPlayers>& key,
                                              int32_t count, Before before) {
  std::array<uint8_t, kMaxPlayers> order = {0, 1, 2, 3};
  for (int32_t pass = 0; pass + 1 < count; ++pass) {
    for (int32_t i = 0; i + 1 < count - pass; ++i) {
      if (before(key[order[i + 1]], key[order[i]])) std::swap(order[i], order[i + 1]);
    }
  }
  return order;
}

}  // namespace wz::game
