#include <algorithm>

#include "game/rules/give_and_leave.h"
#include "give_votes.h"
#include "protocol/game_setup/game_mode.h"
#include "rule_texts.h"

namespace wz::game {

int32_t CountGiveVotes(const Game& game) {
  int32_t votes = 0;
  for (int32_t i = 0; i < PlayersInGame(game.match); ++i)
    votes += game.players[static_cast<size_t>(i)].give_vote ? 1 : 0;
  return votes;
}

int32_t FindPlayerWithId(const Game& game, std::string_view id) {
  for (int32_t i = 0; i < PlayersInGame(game.match); ++i) {
    if (FieldText(game.players[static_cast<size_t>(i)].id) == id) return i;
  }
  return -1;
}

void ConcedePutt(Game& game, RulesServices& services) {
  const int32_t shooter = game.match.current_player;
  const PlayerState* player = PlayerInGame(game, shooter);
  if (player == nullptr) return;
  services.outbox.SendNotice(TextWithId(game, kTextPuttGiven, FieldText(player->id)), true, 0, true);
  game.shot.ball = game.pin.position;
  game.shot.holed = 1;
  services.outbox.SendBallStopped(game.shot);
}

bool GiveOnOffer(const Game& game) {
  const StartSettings& start = game.config.start;
  const int32_t shooter = game.shot.player;
  const PlayerState* shot_player = PlayerInGame(game, shooter);
  if (!start.opt_give || PlayersInGame(game.match) <= 1 ||
      (start.game_mode != GameMode::kSkins && start.game_mode != GameMode::kVegas) ||
      start.my_observer || shot_player == nullptr || IsShootersGame(game)) {
    return false;
  }
  if (shot_player->holed) return false;
  for (int32_t i = 0; i < PlayersInGame(game.match); ++i) {
    if (i == shooter) continue;
    const PlayerState& other = game.players[static_cast<size_t>(i)];
    if (!other.holed || other.strokes_this_hole > shot_player->strokes_this_hole) return false;
  }
  return game.shot.distance_to_pin <= 1.0f;
}

bool GiveRuleHolds(const Game& game, const TurnInput& input) {
  return input.give_vote_available && GiveOnOffer(game);
}

void HandleGiveVote(Game& game, RulesState& rules, RulesServices& services,
                    std::string_view sender_id) {
  const int32_t voter = FindPlayerWithId(game, sender_id);
  if (voter < 0) return;
  PlayerState& voting = game.players[static_cast<size_t>(voter)];
  voting.give_vote = 1;
  if (game.MyNumber() != game.match.current_player || rules.swing_started) return;

  services.outbox.SendNotice(TextWithId(game, kTextGiveVote, FieldText(voting.id)), true, 0, true);
  if (CountGiveVotes(game) >= game.match.player_count - 1 && game.give_allowed) {
    rules.putt_given = 1;
    ConcedePutt(game, services);
    game.give_allowed = 0;
    // The putt is over: the shooter's game no longer aims or swings for it.
    game.match.game_state = STATE_WAIT;
  }
}

}  // namespace wz::game
