#pragma once

#include <cstdint>

#include "game/rules/rules_services.h"
#include "game/rules/rules_state.h"
#include "game/state/game.h"

namespace wz::game {

// When every player has holed: settles the bets by game mode, reports the transfers once (from
// the payer of record's game), the hole score and, on the end hole, the result; marks the hole
// over.
void SettleHole(Game& game, RulesState& rules, RulesServices& services);

// The balls taken from a settlement credit: amount x COMMISSION / 100, at least 1, for credits
// above 1 ball with a commission set; otherwise 0.
int32_t CommissionOn(int32_t amount, int32_t commission_percent);

// Books a settlement transfer: every game lowers a credited player's balls by the commission, so
// all games keep the same counts; only `sender` sends the message, so the service books it once.
// `slot` is the player's slot, or -1 for a player no longer in the game.
void BookSettlementTransfer(Game& game, GameOutbox& outbox, const PlayerId& id, int32_t slot,
                            int32_t amount, bool sender);

// Adds to a ball count, held within the 32-bit range.
void AddBalls(int32_t& balls, int64_t delta);

// The final result: the players still in the game, then those who left, as absent.
GameResult BuildGameResult(const Game& game, const RulesState& rules);

}  // namespace wz::game
