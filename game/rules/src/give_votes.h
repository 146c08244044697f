#pragma once

#include <cstdint>
#include <string_view>

#include "game/rules/rules_services.h"
#include "game/state/game.h"

namespace wz::game {

// The slot of the player with this ID, -1 when no player in the game has it.
int32_t FindPlayerWithId(const Game& game, std::string_view id);
int32_t CountGiveVotes(const Game& game);
// Announces the conceded putt and reports the shooter's ball in the cup.
void ConcedePutt(Game& game, RulesServices& services);

}  // namespace wz::game
