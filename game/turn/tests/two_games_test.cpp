#include <gtest/gtest.h>

#include <memory>

#include "game/records/hole_record.h"
#include "game/state/hole_start.h"
#include "game/swing/swing.h"
#include "game/testing/fake_services.h"
#include "game/turn/turn_control.h"

namespace wz::game {
namespace {

// Two games of one room, each with its own services and files: only the master draws for the
// turn and only the shooter for the shot, and both hold the same shot record before the swing.
class TwoGamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HoleRecord hole;
    hole.name = MakeField<17>("Two Oaks");
    hole.length_yards = 390;
    hole.tee_z = 0.0f;
    hole.aim_z = 200.0f;
    hole.green_z = 380.0f;
    hole.par = 4;
    for (int i = 0; i < 2; ++i) {
      auto& fake = fakes[i];
      fake = std::make_unique<testing::FakeServices>();
      fake->course.Add({-5, 375, 5, 385, SURFACE_GREEN, 2.0f});
      fake->course.Add({-100, -20, 100, 500, SURFACE_FAIRWAY, 1.0f});
      fake->install.Write("Map\\Club_01\\Hole_00\\Hole.ini", WriteHoleRecord(hole));
      Game& game = games[i];
      game.config.start.club_code = 1;
      game.config.start.max_players = 2;
      game.config.start.my_no = i;
      game.match.player_count = 2;
      StartNewGame(game, fake->services);
      ASSERT_EQ(ReadHoleFile(game, fake->services), 0);
      OwnPlay own;
      StartHolePlay(game, own, fake->services);
    }
  }

  // What the link does with the master's messages on every game.
  void Deliver(const testing::RecordingOutbox& master) {
    for (Game& game : games) {
      PlacePin(game, master.pins.back());
      game.wind = master.winds.back();
      game.shot = master.turns.back();
      game.match.current_player = game.shot.player;
    }
  }

  std::unique_ptr<testing::FakeServices> fakes[2];
  Game games[2];
};

TEST_F(TwoGamesTest, BothGamesPrepareTheSameTurn) {
  testing::FakeServices& master = *fakes[0];
  for (int draw : {16384, 16384, 0, 20000, 10000}) master.random.Push(draw);
  BeginTurn(games[0], master.services);
  ASSERT_EQ(master.outbox.turns.size(), 1u);
  Deliver(master.outbox);

  std::array<OwnPlay, 2> own;
  PrepareTurn(games[0], own[0], fakes[0]->services);
  PrepareTurn(games[1], own[1], fakes[1]->services);  // a draw here would throw
  EXPECT_EQ(games[0].shot, games[1].shot);
  EXPECT_EQ(games[0].players, games[1].players);
  EXPECT_EQ(games[0].match.pin, games[1].match.pin);
  EXPECT_EQ(games[0].hole.aim_point, games[1].hole.aim_point);
  EXPECT_EQ(games[0].shot.player, 0);
  EXPECT_EQ(games[0].shot.aim_point, Vector3(0.0f, 1.0f, 200.0f));
  EXPECT_TRUE(IsValidShotRecord(games[0].shot));

  // The shooter swings: its own draws, its own message.
  Game& shooter = games[0];
  SwingState& swing = own[0].swing;
  swing.gauge_speed = 100;
  swing.gauge_start = 0;
  swing.first_click = 1050;
  swing.second_click = 1950;
  const std::optional<SwungShot> swung = ComputeShot(
      shooter.shot, swing, shooter.wind, shooter.config.start.game_level, master.random);
  ASSERT_TRUE(swung.has_value());
  EXPECT_EQ(swung->shot.club, 0);
  EXPECT_EQ(swung->shot.ball_speed, 114.1f);  // a perfect drive from the tee point
  EXPECT_EQ(master.random.Remaining(), 0u);
}

}  // namespace
}  // namespace wz::game
