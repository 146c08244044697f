#pragma once

#include "game/rules/rules_services.h"
#include "game/state/game.h"

namespace wz::game {

// Once every player has played the first shot of a par 3: the player nearest the pin on the
// green. Only in skins and Vegas with bets and two or more players, and only while nobody has
// holed. The master's game announces the winner.
void FindNearestToPin(Game& game, GameOutbox& outbox);

// The same for the longest first shot on the fairway of a par 5.
void FindLongestDrive(Game& game, GameOutbox& outbox);

}  // namespace wz::game
