#include <gtest/gtest.h>

#include <functional>

#include "game/rules/prizes.h"
#include "rules_fixture.h"
#include "protocol/game_setup/game_level.h"
#include "protocol/game_setup/game_mode.h"

namespace wz::game {
namespace {

using testing::RecordingOutbox;
using testing::RulesGame;

// Three players after their first shots on a skins game; the pin at (0, 5, 200).
Game AfterFirstShots(int32_t me) {
  Game game = RulesGame(3, me);
  game.config.start.game_mode = ModeNumber(GameMode::kSkins);
  const Vector3 balls[3] = {{0, 5, 190}, {3, 5, 196}, {0, 5, 204}};
  for (size_t i = 0; i < 3; ++i) {
    game.players[i].strokes_this_hole = 1;
    game.players[i].lie = SURFACE_GREEN;
    game.players[i].ball = balls[i];
  }
  return game;
}

TEST(PrizesTest, NearestOnTheGreenWinsAndTheMasterAnnounces) {
  for (const int32_t me : {0, 2}) {
    Game game = AfterFirstShots(me);
    RecordingOutbox outbox;
    FindNearestToPin(game, outbox);
    EXPECT_EQ(game.match.nearest_winner, 2);
    EXPECT_EQ(outbox.notices,
              me == 0 ? std::vector<std::string>{"T15 CAROL {ballcount}"}
                      : std::vector<std::string>{});
  }
}

TEST(PrizesTest, EqualDistancesGoToTheLowerNumber) {
  Game game = AfterFirstShots(0);
  game.players[0].ball = Vector3(0, 5, 196);
  game.players[1].ball = Vector3(4, 5, 200);
  game.players[2].ball = Vector3(0, 5, 204);
  RecordingOutbox outbox;
  FindNearestToPin(game, outbox);
  EXPECT_EQ(game.match.nearest_winner, 0);
}

TEST(PrizesTest, NoWinnerWithoutCandidatesOrOnceSomebodyHoled) {
  struct Case {
    const char* name;
    std::function<void(Game&)> change;
  };
  const std::vector<Case> cases = {
      {"a hole in one", [](Game& g) { g.players[1].holed = 1; }},
      {"nobody on the green", [](Game& g) {
         for (size_t i = 0; i < 3; ++i) g.players[i].lie = SURFACE_ROUGH;
       }},
      {"stroke play", [](Game& g) { g.config.start.game_mode = ModeNumber(GameMode::kStrokePlay); }},
      {"beginner level", [](Game& g) { g.config.start.game_level = LevelNumber(GameLevel::kBeginner); }},
      {"no bet", [](Game& g) { g.config.start.betting = 0; }},
  };
  for (const Case& c : cases) {
    Game game = AfterFirstShots(0);
    c.change(game);
    RecordingOutbox outbox;
    FindNearestToPin(game, outbox);
    EXPECT_EQ(game.match.nearest_winner, -1) << c.name;
    EXPECT_TRUE(outbox.notices.empty()) << c.name;
  }
}

TEST(PrizesTest, LongestDriveLooksForTheFairway) {
  Game game = AfterFirstShots(0);
  game.config.start.game_mode = ModeNumber(GameMode::kVegas);
  game.players[0].lie = SURFACE_FAIRWAY;
  game.players[1].lie = SURFACE_ROUGH;
  game.players[2].lie = SURFACE_FAIRWAY;
  game.players[2].ball = Vector3(0, 5, 120);
  RecordingOutbox outbox;
  FindLongestDrive(game, outbox);
  EXPECT_EQ(game.match.longest_winner, 0);
  EXPECT_EQ(outbox.notices, std::vector<std::string>{"T16 ALICE {ballcount}"});
}

}  // namespace
}  // namespace wz::game
