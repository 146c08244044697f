#include "game/rules/club_choice.h"

#include "game/records/game_limits.h"

namespace wz::game {

namespace {

constexpr uint8_t kLowestLieDifficulty = 0;

}  // namespace

bool ClubOffered(int32_t club, uint8_t lie_difficulty) {
  if (lie_difficulty == kMaxLieDifficulty) return club == kPutter;
  if (lie_difficulty == kLowestLieDifficulty) return club != kPutter;
  return true;
}

}  // namespace wz::game
