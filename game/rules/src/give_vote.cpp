#include <algorithm>

#include "game/rules/give_and_leave.h"
#include "give_votes.h"
#include "rule_texts.h"

namespace wz {

int32_t CountGiveVotes(const Game& game) {
  const int32_t count = std::clamp(game.match.player_count, 0, kMaxPlayers);
  int32_t votes = 0;
  for (int32_t i = 0; i < count; ++i)
    votes += game.players[static_cast<size_t>(i)].give_vote ? 1 : 0;
  return votes;
}

int32_t FindPlayerWithId(const Game& game, std::string_view id) {
  const int32_t count = std::clamp(game.match.player_count, 0, kMaxPlayers);
  for (int32_t i = 0; i < count; ++i) {
    if (FieldText(game.players[static_cast<size_t>(i)].id) == id) return i;
  }
  return -1;
}

void ConcedePutt(Game& game, RulesServices& services) {
  const int32_t shooter = game.match.current_player;
  if (shooter < 0 || shooter >= kMaxPlayers) return;
  services.messages.SendNotice(
      TextWithId(game, kTextPuttGiven, FieldText(game.players[static_cast<size_t>(shooter)].id)),
      true);
  game.shot.ball = game.pin.position;
  game.shot.holed = 1;
  services.messages.SendBallStopped(game.shot);
}

void HandleGiveVote(Game& game, RulesState& rules, RulesServices& services,
                    std::string_view sender_id) {
  const int32_t voter = FindPlayerWithId(game, sender_id);
  if (voter < 0) return;
  PlayerState& voting = game.players[static_cast<size_t>(voter)];
  voting.give_vote = 1;
  if (game.MyNumber() != game.match.current_player || rules.swing_started) return;

  services.messages.SendNotice(TextWithId(game, kTextGiveVote, FieldText(voting.id)), true);
  if (CountGiveVotes(game) >= game.match.player_count - 1 && game.input.give_allowed) {
    rules.putt_given = 1;
    ConcedePutt(game, services);
    game.input.give_allowed = 0;
    // The putt is over: the shooter's game no longer aims or swings for it.
    game.match.game_state = STATE_WAIT;
  }
}

}  // namespace wz
