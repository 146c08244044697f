#pragma once

#include <cstdint>

namespace wz::game {

// Whether the club menu offers a club at a lie difficulty: only the putter on the green, every
// club but the putter at the easiest lie, every club elsewhere.
bool ClubOffered(int32_t club, uint8_t lie_difficulty);

}  // namespace wz::game
