#include <gtest/gtest.h>

#include "game/rules/club_choice.h"
#include "game/rules/give_and_leave.h"
#include "game/rules/settlement.h"
#include "rules_fixture.h"
#include "protocol/game_setup/game_mode.h"

namespace wz::game {
namespace {

using testing::RulesGame;
using testing::RulesHarness;
using testing::SentTransfer;

// Three players putting; player 1 shoots from 0.8 yards.
Game Putting(int32_t me) {
  Game game = RulesGame(3, me);
  game.match.current_player = 1;
  game.match.game_state = STATE_AIM;
  game.shot.player = 1;
  game.shot.distance_to_pin = 0.8f;
  game.give_allowed = 1;
  return game;
}

TEST(GiveVoteTest, GiveRuleNeedsEveryOtherPlayerHoledAndTheShooterAtTheCup) {
  Game game = RulesGame(2, 0);
  game.config.start.opt_give = true;
  game.config.start.game_mode = ModeNumber(GameMode::kSkins);
  TurnInput input;
  input.give_vote_available = 1;
  game.shot.player = 1;
  game.shot.distance_to_pin = 0.8f;
  game.players[0].holed = 1;
  game.players[0].strokes_this_hole = 4;
  game.players[1].strokes_this_hole = 4;
  EXPECT_TRUE(GiveRuleHolds(game, input));
  // Once this game has voted, the give stays on offer but takes no second vote.
  input.give_vote_available = 0;
  EXPECT_TRUE(GiveOnOffer(game));
  EXPECT_FALSE(GiveRuleHolds(game, input));
  input.give_vote_available = 1;
  game.shot.distance_to_pin = 1.5f;
  EXPECT_FALSE(GiveRuleHolds(game, input));
  game.shot.distance_to_pin = 0.8f;
  game.players[0].strokes_this_hole = 5;
  EXPECT_FALSE(GiveRuleHolds(game, input));
  game.players[0].strokes_this_hole = 4;
  game.config.start.my_observer = true;
  EXPECT_FALSE(GiveRuleHolds(game, input));
  game.config.start.my_observer = false;
  // A shooter number outside the game never holds.
  for (int32_t shooter : {-1, 2, kMaxPlayers}) {
    game.shot.player = shooter;
    EXPECT_FALSE(GiveRuleHolds(game, input)) << shooter;
  }
}

TEST(ClubChoiceTest, ClubMenuOffersClubsByLieDifficulty) {
  EXPECT_FALSE(ClubOffered(kPutter, 0));
  EXPECT_TRUE(ClubOffered(0, 0));
  EXPECT_TRUE(ClubOffered(kPutter, 3));
  EXPECT_TRUE(ClubOffered(kPutter, kMaxLieDifficulty));
  EXPECT_FALSE(ClubOffered(5, kMaxLieDifficulty));
}

TEST(GiveVoteTest, EnoughVotesConcedeThePuttOnTheShootersGame) {
  RulesHarness h;
  Game game = Putting(1);
  RulesState rules;
  HandleGiveVote(game, rules, h.services, "ALICE");
  EXPECT_EQ(game.players[0].give_vote, 1);
  EXPECT_EQ(h.outbox.notices, std::vector<std::string>{"T17 ALICE {ballcount}"});
  EXPECT_TRUE(h.outbox.ball_stops.empty());

  HandleGiveVote(game, rules, h.services, "CAROL");
  EXPECT_EQ(h.outbox.notices.back(), "T18 BOB {ballcount}");
  ASSERT_EQ(h.outbox.ball_stops.size(), 1u);
  EXPECT_EQ(h.outbox.ball_stops[0].ball, game.pin.position);
  EXPECT_EQ(h.outbox.ball_stops[0].holed, 1);
  EXPECT_EQ(rules.putt_given, 1);
  EXPECT_EQ(game.give_allowed, 0);
  EXPECT_EQ(game.match.game_state, STATE_WAIT);
}

TEST(GiveVoteTest, OtherGamesOnlyCountTheVote) {
  for (const int32_t me : {0, 2, kObserverNumber}) {
    RulesHarness h;
    Game game = Putting(me);
    RulesState rules;
    HandleGiveVote(game, rules, h.services, "ALICE");
    HandleGiveVote(game, rules, h.services, "CAROL");
    EXPECT_EQ(game.players[0].give_vote + game.players[2].give_vote, 2) << me;
    EXPECT_TRUE(h.outbox.notices.empty()) << me;
    EXPECT_TRUE(h.outbox.ball_stops.empty()) << me;
    EXPECT_EQ(game.match.game_state, STATE_AIM) << me;
  }
}

TEST(GiveVoteTest, NoConcessionAfterTheSwingStartedOrWhenNotAllowed) {
  for (const bool swing_started : {true, false}) {
    RulesHarness h;
    Game game = Putting(1);
    RulesState rules;
    rules.swing_started = swing_started ? 1 : 0;
    game.give_allowed = swing_started ? 1 : 0;
    HandleGiveVote(game, rules, h.services, "ALICE");
    HandleGiveVote(game, rules, h.services, "CAROL");
    EXPECT_TRUE(h.outbox.ball_stops.empty());
    EXPECT_EQ(rules.putt_given, 0);
  }
}

TEST(GiveVoteTest, AVoteFromAStrangerIsIgnored) {
  RulesHarness h;
  Game game = Putting(1);
  RulesState rules;
  const PlayerSlots before = game.players;
  HandleGiveVote(game, rules, h.services, "MALLORY");
  HandleGiveVote(game, rules, h.services, "");
  EXPECT_EQ(game.players, before);
  EXPECT_TRUE(h.outbox.notices.empty());
}

struct Leaver {
  GameMode mode;
  int32_t hole;
  int16_t leaver_strokes;
  int32_t leaver_balls;
  int32_t pot_after;
  std::vector<int32_t> balls_after;  // of the players who stay
};

TEST(PlayerLeftTest, StakesByModeAndMoment) {
  const std::vector<Leaver> cases = {
      // Stroke play: the stake joins the pot; before his second stroke on the first hole: none.
      {GameMode::kStrokePlay, 0, 1, 100, 0, {100, 100}},
      {GameMode::kStrokePlay, 0, 2, 100, 10, {100, 100}},
      {GameMode::kSkins, 3, 0, 7, 7, {100, 100}},
      // Vegas: up to four bets to each remaining player, in order, from what the leaver holds.
      {GameMode::kVegas, 3, 1, 100, 0, {140, 140}},
      {GameMode::kVegas, 3, 1, 55, 0, {140, 115}},
      {GameMode::kVegas, 0, 1, 100, 0, {100, 100}},
  };
  for (const Leaver& c : cases) {
    for (const int32_t me : {0, 2, kObserverNumber}) {
      RulesHarness h;
      Game game = RulesGame(3, me);
      game.config.start.game_mode = ModeNumber(c.mode);
      game.match.current_hole = c.hole;
      game.match.current_player = 0;
      game.players[1].strokes_this_hole = c.leaver_strokes;
      game.players[1].balls = c.leaver_balls;
      RulesState rules;
      HandlePlayerLeft(game, rules, h.services, "BOB", false);
      ASSERT_EQ(game.match.player_count, 2);
      EXPECT_EQ(game.match.pot, c.pot_after) << int{ModeNumber(c.mode)} << " game " << me;
      EXPECT_EQ((std::vector<int32_t>{game.players[0].balls, game.players[1].balls}),
                c.balls_after)
          << int{ModeNumber(c.mode)} << " game " << me;
    }
  }
}

TEST(PlayerLeftTest, TransfersAreSentOnceAcrossTheRoom) {
  // Vegas: each remaining player's game books its own share and the leaver's debit.
  std::vector<SentTransfer> ledger;
  for (const int32_t me : {0, 2, kObserverNumber}) {
    RulesHarness h;
    Game game = RulesGame(3, me);
    game.config.start.game_mode = ModeNumber(GameMode::kVegas);
    game.match.current_hole = 3;
    RulesState rules;
    HandlePlayerLeft(game, rules, h.services, "BOB", false);
    ledger.insert(ledger.end(), h.outbox.transfers.begin(), h.outbox.transfers.end());
  }
  const auto t = [](const char* id, int32_t amount) {
    return SentTransfer{id, amount, BallTransferKind::kSettlement};
  };
  EXPECT_EQ(ledger, (std::vector<SentTransfer>{t("ALICE", 40), t("BOB", -40), t("CAROL", 40),
                                               t("BOB", -40)}));
}

TEST(PlayerLeftTest, TheLastPlayerTakesThePotOnEveryGame) {
  struct Case {
    const char* what;
    int32_t hole;
    int32_t pot_before;
    int32_t balls_after;
    std::vector<SentTransfer> master_sends;
    std::vector<std::string> master_says;
  };
  const auto t = [](const char* id, int32_t amount) {
    return SentTransfer{id, amount, BallTransferKind::kSettlement};
  };
  const Case cases[] = {
      // 30 + 10 from the leaver, less 4 commission.
      {"a pot and the leaver's stake", 2, 30, 136, {t("BOB", -10), t("ALICE", 40)},
       {"T41 {id} {ballcount}"}},
      // A leaver on the first hole before his second stroke forfeits nothing: no pot to take.
      {"an early leaver and no pot", 0, 0, 100, {}, {}},
  };
  for (const Case& c : cases) {
    for (const int32_t me : {0, kObserverNumber}) {
      RulesHarness h;
      Game game = RulesGame(2, me);
      game.config.start.commission = 10;
      game.match.current_hole = c.hole;
      game.match.pot = c.pot_before;
      RulesState rules;
      HandlePlayerLeft(game, rules, h.services, "BOB", false);
      EXPECT_EQ(game.match.pot, 0) << c.what;
      EXPECT_EQ(game.players[0].balls, c.balls_after) << c.what << ", game " << me;
      if (me == 0) {
        EXPECT_EQ(h.outbox.transfers, c.master_sends) << c.what;
        EXPECT_EQ(h.outbox.notices, c.master_says) << c.what;
      } else {
        EXPECT_TRUE(h.outbox.transfers.empty()) << c.what;
      }
    }
  }
}

TEST(PlayerLeftTest, SlotsMoveDownTheVacatedSlotIsClearedAndTheLeaverStaysInTheResult) {
  for (const int32_t me : {0, 2, 3, kObserverNumber}) {
    RulesHarness h;
    Game game = RulesGame(4, me);
    game.match.current_hole = 1;
    game.match.tee_order = {3, 1, 0, 2};
    game.match.nearest_winner = 1;
    game.match.longest_winner = 3;
    game.players[1].total_strokes = 9;
    game.players[3].total_strokes = 7;
    RulesState rules;
    rules.skins_points = {1, 2, 3, 4};
    HandlePlayerLeft(game, rules, h.services, "BOB", false);
    EXPECT_EQ(FieldText(game.players[1].id), "CAROL");
    EXPECT_EQ(FieldText(game.players[2].id), "DAVE");
    EXPECT_EQ(game.players[3], PlayerState{});
    EXPECT_EQ(rules.skins_points, (std::array<int32_t, 4>{1, 3, 4, 0}));
    EXPECT_EQ(game.match.tee_order, (std::array<uint8_t, 4>{2, 0, 1, 0}));
    EXPECT_EQ(game.match.nearest_winner, -1);
    EXPECT_EQ(game.match.longest_winner, 2);
    EXPECT_EQ(game.MyNumber(), me == 0 ? 0 : (me == kObserverNumber ? kObserverNumber : me - 1));
    EXPECT_EQ(h.chat.lines.front(), "T20 BOB {ballcount}");
    EXPECT_EQ(h.screen.log.front(), "notify");

    const GameResult result = BuildGameResult(game, rules);
    EXPECT_EQ(result.players_at_start, 4);
    EXPECT_EQ(result.entries[2], (ResultEntry{MakeField<kPlayerIdBytes>("DAVE"), 1, 7}));
    EXPECT_EQ(result.entries[3], (ResultEntry{MakeField<kPlayerIdBytes>("BOB"), 0, 9}));
  }
}

TEST(PlayerLeftTest, TheTurnGoesOnAfterALeaver) {
  struct Case {
    const char* name;
    int32_t me;
    int32_t shooter;
    bool ball_stop_seen;
    std::vector<std::string> turns;
    int32_t current_player;
    GameState state;
  };
  const std::vector<Case> cases = {
      {"the leaving shooter: the master begins a turn", 0, 1, false, {"order", "begin_turn"}, 1,
       STATE_AIM},
      {"the leaving shooter: the others wait", 2, 1, false, {}, 1, STATE_WAIT},
      {"a shooter above the leaver moves down", 0, 2, false, {"order"}, 1, STATE_AIM},
      {"after a ball stop the master begins the next turn", 0, 2, true, {"begin_turn"}, 2,
       STATE_AIM},
  };
  for (const Case& c : cases) {
    RulesHarness h;
    Game game = RulesGame(3, c.me);
    game.match.current_hole = 4;
    game.match.current_player = c.shooter;
    game.match.game_state = STATE_AIM;
    RulesState rules;
    HandlePlayerLeft(game, rules, h.services, "BOB", c.ball_stop_seen);
    EXPECT_EQ(h.turns.log, c.turns) << c.name;
    EXPECT_EQ(game.match.current_player, c.current_player) << c.name;
    EXPECT_EQ(game.match.game_state, c.state) << c.name;
  }
}

TEST(PlayerLeftTest, WhenEverybodyLeftHasHoledTheHoleIsSettled) {
  // Also when the leaver goes between the last holing ball's stop and the next turn: no turn
  // would come with nobody left to play, and the game would wait for ever.
  for (const bool ball_stop_seen : {false, true}) {
    RulesHarness h;
    Game game = RulesGame(3, 0);
    game.config.start.game_mode = ModeNumber(GameMode::kVegas);
    game.match.current_hole = 4;
    game.match.current_player = 1;
    game.players[0].holed = 1;
    game.players[0].strokes_this_hole = 3;
    game.players[2].holed = 1;
    game.players[2].strokes_this_hole = 5;
    RulesState rules;
    HandlePlayerLeft(game, rules, h.services, "BOB", ball_stop_seen);
    EXPECT_EQ(game.match.hole_over, 1) << ball_stop_seen;
    EXPECT_EQ(game.match.game_state, STATE_BALL_STOPPED) << ball_stop_seen;
    EXPECT_TRUE(h.turns.log.empty()) << ball_stop_seen;
    EXPECT_EQ(h.outbox.hole_scores.size(), 1u) << ball_stop_seen;
    // 40 each from the leaver, then ALICE wins 20 from CAROL.
    EXPECT_EQ(game.players[0].balls, 160) << ball_stop_seen;
    EXPECT_EQ(game.players[1].balls, 120) << ball_stop_seen;
  }
}

TEST(PlayerLeftTest, TheMasterConcedesAShortPuttThatEverybodyLeftGave) {
  RulesHarness h;
  Game game = Putting(0);
  game.match.current_player = 2;
  game.players[0].give_vote = 1;
  RulesState rules;
  HandlePlayerLeft(game, rules, h.services, "BOB", false);
  ASSERT_EQ(h.outbox.ball_stops.size(), 1u);
  EXPECT_EQ(h.outbox.ball_stops[0].holed, 1);
  EXPECT_EQ(h.outbox.notices.back(), "T18 CAROL {ballcount}");
}

TEST(PlayerLeftTest, ATeamGameEndsAndTheLeavingTeamPays) {
  struct Case {
    int32_t me;
    std::vector<SentTransfer> sent;
    std::vector<std::string> lines;
  };
  const auto t = [](const char* id, int32_t amount) {
    return SentTransfer{id, amount, BallTransferKind::kSettlement};
  };
  // DAVE leaves team 1 (CAROL, DAVE); CAROL holds 7: stakes 7 and 10, shares 8 and 9.
  const std::vector<Case> cases = {
      {0, {t("ALICE", 8), t("CAROL", -7)}, {"T4 {id} {ballcount}", "T22 {id} 10"}},
      {1, {t("BOB", 9), t("DAVE", -10)}, {"T4 {id} {ballcount}", "T22 {id} 10"}},
      {2, {}, {"T4 {id} {ballcount}", "T21 {id} 10"}},
      {kObserverNumber, {}, {}},
  };
  for (const Case& c : cases) {
    RulesHarness h;
    Game game = RulesGame(4, c.me);
    game.match.team_play = 1;
    game.match.current_hole = 1;
    game.players[2].balls = 7;
    RulesState rules;
    HandlePlayerLeft(game, rules, h.services, "DAVE", false);
    EXPECT_EQ(h.outbox.transfers, c.sent) << c.me;
    EXPECT_EQ(h.chat.lines, c.lines) << c.me;
    EXPECT_EQ(h.screen.paused_ms, 10000u);
    EXPECT_EQ(h.screen.presents, 100);
    EXPECT_EQ(h.outbox.game_ends, 1);
    EXPECT_EQ(h.screen.log.back(), "destroy");
  }
  // Within the first four shots of the game nobody pays, and the game still ends.
  RulesHarness h;
  Game game = RulesGame(4, 0);
  game.match.team_play = 1;
  game.match.shot_counter = 4;
  HandlePlayerLeft(game, *std::make_unique<RulesState>(), h.services, "DAVE", false);
  EXPECT_TRUE(h.outbox.transfers.empty());
  EXPECT_EQ(h.outbox.game_ends, 1);
}

}  // namespace
}  // namespace wz::game
