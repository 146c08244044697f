#include <algorithm>

#include "game/rules/give_and_leave.h"
#include "game/rules/settlement.h"
#include "give_votes.h"
#include "protocol/game_setup/game_mode.h"
#include "rule_texts.h"

namespace wz::game {

namespace {

// A team game that loses a player ends after this many pauses, a frame shown after each.
constexpr int kTeamEndPauses = 100;
constexpr uint32_t kTeamEndPauseMs = 100;
// The texts of a team game's end name this ball count.
constexpr int32_t kTeamEndBallCount = 10;
constexpr int32_t kVegasForfeitStakes = 4;
constexpr float kGiveDistance = 1.0f;

bool EverybodyHoled(const Game& game) {
  for (int32_t i = 0; i < PlayersInGame(game.match); ++i) {
    if (!game.players[static_cast<size_t>(i)].holed) return false;
  }
  return true;
}

// Team play: past the first four shots of the game the leaving team pays its stakes to the other
// team; then the game ends.
void EndTeamGame(Game& game, RulesServices& services, int32_t leaver) {
  const MatchState& match = game.match;
  const StartSettings& start = game.config.start;
  if (match.current_hole > start.start_hole || match.shot_counter > 4) {
    const int32_t losing_team = leaver / 2;
    std::array<int32_t, 2> stakes = {};
    int64_t total = 0;
    for (int32_t k = 0; k < 2; ++k) {
      const PlayerState& loser = game.players[static_cast<size_t>(losing_team * 2 + k)];
      stakes[static_cast<size_t>(k)] =
          std::clamp(std::min(loser.balls, start.betting), 0, std::max(start.betting, 0));
      total += stakes[static_cast<size_t>(k)];
    }
    const std::array<int32_t, 2> shares = {static_cast<int32_t>(total / 2),
                                           static_cast<int32_t>(total - total / 2)};
    const int32_t me = game.MyNumber();
    if (me >= 0 && me < kMaxPlayers) {
      const size_t position = static_cast<size_t>(me % 2);
      if (me / 2 != losing_team) {
        const PlayerState& loser = game.players[static_cast<size_t>(losing_team * 2) + position];
        services.outbox.SendBallTransfer(game.players[static_cast<size_t>(me)].id,
                                           shares[position], BallTransferKind::kSettlement);
        services.outbox.SendBallTransfer(loser.id, -stakes[position],
                                           BallTransferKind::kSettlement);
        services.chat.AddChatLine(game.config.strings[kTextTeamGameEnds], ChatColour::kRed);
        services.chat.AddChatLine(
            ReplaceNumber("{ballcount}", game.config.strings[kTextTeamWon], kTeamEndBallCount),
            ChatColour::kRed);
      } else {
        services.chat.AddChatLine(game.config.strings[kTextTeamGameEnds], ChatColour::kRed);
        services.chat.AddChatLine(
            ReplaceNumber("{ballcount}", game.config.strings[kTextTeamLost], kTeamEndBallCount),
            ChatColour::kRed);
      }
    }
  }
  services.screen.RedrawForState();
  for (int i = 0; i < kTeamEndPauses; ++i) {
    services.screen.Pause(kTeamEndPauseMs);
    services.screen.PresentFrame();
  }
  services.outbox.SendGameEnd();
  services.screen.DestroyGameWindow();
}

// Takes the leaver's slot out: later slots move down, the last one is cleared; the leaver is kept
// for the result.
void RemoveSlot(Game& game, RulesState& rules, int32_t leaver) {
  MatchState& match = game.match;
  const int32_t count = PlayersInGame(game.match);
  const PlayerState& leaving = game.players[static_cast<size_t>(leaver)];
  if (rules.left_count < kMaxPlayers) {
    rules.left_players[static_cast<size_t>(rules.left_count++)] = {leaving.id,
                                                                   leaving.total_strokes};
  }
  for (int32_t i = leaver; i + 1 < count; ++i) {
    game.players[static_cast<size_t>(i)] = game.players[static_cast<size_t>(i + 1)];
    rules.skins_points[static_cast<size_t>(i)] = rules.skins_points[static_cast<size_t>(i + 1)];
    rules.comparison_strokes[static_cast<size_t>(i)] =
        rules.comparison_strokes[static_cast<size_t>(i + 1)];
  }
  game.players[static_cast<size_t>(count - 1)] = PlayerState{};
  rules.skins_points[static_cast<size_t>(count - 1)] = 0;
  rules.comparison_strokes[static_cast<size_t>(count - 1)] = 0;
  match.player_count = count - 1;

  std::array<uint8_t, kMaxPlayers> order = {};
  size_t kept = 0;
  for (int32_t i = 0; i < count; ++i) {
    const uint8_t entry = match.tee_order[static_cast<size_t>(i)];
    if (entry == leaver) continue;
    order[kept++] = static_cast<uint8_t>(entry > leaver ? entry - 1 : entry);
  }
  match.tee_order = order;

  // An observer has no slot: its number stays.
  int32_t& me = game.config.start.my_no;
  if (me >= 0 && me < kMaxPlayers && me > leaver) me -= 1;
  match.master = 0;
  for (int32_t* winner : {&match.nearest_winner, &match.longest_winner}) {
    if (*winner == leaver) {
      *winner = -1;
    } else if (*winner > leaver) {
      *winner -= 1;
    }
  }
}

void ForfeitBets(Game& game, RulesServices& services, const PlayerId& leaver_id, int32_t forfeit,
                 bool early) {
  MatchState& match = game.match;
  const StartSettings& start = game.config.start;
  const int32_t count = PlayersInGame(game.match);
  const std::string_view leaver_text = FieldText(leaver_id);
  if (start.betting <= 0 || count == 0) return;

  if (start.game_mode != GameMode::kVegas) {
    const int32_t stake = early ? 0 : std::min(forfeit, start.betting);
    AddBalls(match.pot, stake);
    const bool master = game.IsMaster();
    if (master && stake > 0) {
      services.outbox.SendBallTransfer(leaver_id, -stake, BallTransferKind::kSettlement);
    }
    if (count == 1) {
      // Every game pays the pot to the last player the same way; the master reports it. An empty
      // pot (a leaver on the first hole before his second stroke forfeits nothing) pays nothing,
      // and nobody is told he takes it.
      const int32_t pot = match.pot;
      if (pot <= 0) return;
      AddBalls(game.players[0].balls, pot);
      match.pot = 0;
      BookSettlementTransfer(game, services.outbox, game.players[0].id, 0, pot, master);
      if (master) services.outbox.SendNotice(game.config.strings[kTextPotToLastPlayer], true, 0,
                                                      false);
    } else if (master) {
      services.outbox.SendNotice(TextWithIdAndBalls(game, kTextLeaverForfeit, leaver_text, stake),
                                 true, 0, false);
    }
    return;
  }

  int32_t remaining = forfeit;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t amount =
        early ? 0 : std::min(remaining, kVegasForfeitStakes * std::max(start.betting, 0));
    if (amount <= 0) continue;
    PlayerState& player = game.players[static_cast<size_t>(i)];
    const bool players_game = game.MyNumber() == i;
    AddBalls(player.balls, amount);
    BookSettlementTransfer(game, services.outbox, player.id, i, amount, players_game);
    if (players_game) {
      services.outbox.SendBallTransfer(leaver_id, -amount, BallTransferKind::kSettlement);
      services.chat.AddChatLine(TextWithIdAndBalls(game, kTextLeaverShare, leaver_text, amount),
                                ChatColour::kRed);
    }
    remaining -= amount;
  }
}

}  // namespace

void HandlePlayerLeft(Game& game, RulesState& rules, RulesServices& services,
                      std::string_view leaver_id, bool ball_stop_seen) {
  MatchState& match = game.match;
  const int32_t leaver = FindPlayerWithId(game, leaver_id);
  if (leaver < 0) return;
  if (match.team_play) {
    EndTeamGame(game, services, leaver);
    return;
  }

  const PlayerState leaving = game.players[static_cast<size_t>(leaver)];
  const int32_t forfeit = std::max(leaving.balls, 0);
  const bool was_shooter = leaver == match.current_player;
  if (match.shot_counter < 4 && leaving.strokes_this_hole > 0 && !was_shooter) {
    match.shot_counter -= 1;
  }
  const bool early =
      match.current_hole == game.config.start.start_hole && leaving.strokes_this_hole < 2;

  RemoveSlot(game, rules, leaver);
  services.chat.AddChatLine(TextWithId(game, kTextPlayerLeft, FieldText(leaving.id)),
                            ChatColour::kRed);
  services.screen.PlayNotifySound();
  ForfeitBets(game, services, leaving.id, forfeit, early);

  if (PlayersInGame(game.match) == 0) return;
  // When everybody left has holed, the hole is over, whether or not a ball stop was shown since the
  // last turn began: with nobody left to play it, no turn would ever come and settle it. A hole
  // already settled (a second leaver) is not settled again.
  if (EverybodyHoled(game)) {
    if (!match.hole_over) {
      SettleHole(game, rules, services);
      match.game_state = STATE_BALL_STOPPED;
    }
    if (ball_stop_seen) return;
  } else if (ball_stop_seen) {
    if (game.IsMaster()) services.turns.BeginTurn();
    return;
  } else {
    if (game.IsMaster()) {
      if (match.current_hole > game.config.start.start_hole) {
        services.turns.OrderByLastHole();
      } else {
        for (int32_t i = 0; i < kMaxPlayers; ++i) {
          match.tee_order[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
        }
      }
    }
    if (was_shooter) {
      if (game.IsMaster()) {
        services.turns.BeginTurn();
      } else {
        match.game_state = STATE_WAIT;
      }
    } else {
      if (match.current_player > leaver) match.current_player -= 1;
      services.screen.RedrawForState();
    }
  }

  const int32_t shooter = match.current_player;
  if (game.IsMaster() && CountGiveVotes(game) >= match.player_count - 1 && match.player_count > 1 &&
      shooter >= 0 && shooter < match.player_count &&
      !game.players[static_cast<size_t>(shooter)].holed &&
      game.shot.distance_to_pin <= kGiveDistance) {
    ConcedePutt(game, services);
  }
}

}  // namespace wz::game
