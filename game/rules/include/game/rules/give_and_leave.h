#pragma once

#include <string_view>

#include "game/rules/rules_services.h"
#include "game/rules/rules_state.h"
#include "game/state/game.h"

namespace wz::game {

// Whether the shooter's putt is up for a give on this game: a give option of a stroke or skins
// game with others in it, a player's game other than the shooter's, every other player holed in no
// more strokes, and the ball within a yard of the pin. The give button shows while this holds,
// also after this game has voted.
bool GiveOnOffer(const Game& game);

// Whether this game may concede the shooter's putt now: the give is on offer and this game still
// has its vote of this hole.
bool GiveRuleHolds(const Game& game, const TurnInput& input);

// GM_GIVE_VOTE: the sender votes to concede the shooter's putt; on the shooter's game, before the
// swing, enough votes concede it and the shooter's game reports the ball in the cup.
void HandleGiveVote(Game& game, RulesState& rules, RulesServices& services,
                    std::string_view sender_id);

// GM_PLAYER_LEFT: the leaver's bets, slot and turn. A team game ends. `ball_stop_seen`: a ball
// stop was shown since the last turn began.
void HandlePlayerLeft(Game& game, RulesState& rules, RulesServices& services,
                      std::string_view leaver_id, bool ball_stop_seen);

}  // namespace wz::game
