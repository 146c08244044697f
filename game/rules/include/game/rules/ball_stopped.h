#pragma once

#include "game/rules/rules_services.h"
#include "game/rules/rules_state.h"
#include "game/state/game.h"

namespace wz::game {

// GM_TURN_BEGIN: a new turn may stop its ball once.
void OnTurnBegin(RulesState& rules);
// GM_READY: a new swing may start and be conceded.
void OnPlayerReady(RulesState& rules);
// Whether a GM_SHOT is played: not after the putt was conceded or the turn's ball already stopped.
bool ShouldPlayShot(const RulesState& rules);

// Applies the final ball state of the turn's shot, `stopped` (the record of the GM_BALL_STOPPED),
// which becomes the game's shot: penalties, drop, the shooter's records, the partner's copy, the
// settlement check; then the ball-stopped phase. Only the first ball stop of a turn is applied;
// false (nothing changes, the game's shot included) for a later one and for a stop naming no
// player in the game or a lie outside the surface kinds.
bool OnBallStopped(Game& game, RulesState& rules, RulesServices& services,
                   const ShotRecord& stopped);

// Moves a ball that stopped on another green, in water, on the cart way or out of bounds to where
// it is played from, with its penalty stroke.
void ApplyDrop(Game& game, CourseTerrain& course);

// Team play: the shooter's partner shares the ball and the strokes.
void CopyToPartner(Game& game);

}  // namespace wz::game
