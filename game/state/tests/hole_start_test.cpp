#include "game/state/hole_start.h"

#include <gtest/gtest.h>

#include "game/records/hole_record.h"
#include "game/testing/fake_services.h"

namespace wz::game {
namespace {

HoleRecord SampleHole(uint8_t par) {
  HoleRecord hole;
  hole.name = MakeField<17>("Long Lake");
  hole.length_yards = 385;
  hole.tee_x = 2.0f;
  hole.tee_z = 10.0f;
  hole.aim_x = 5.0f;
  hole.aim_z = 200.0f;
  hole.green_x = -3.0f;
  hole.green_z = 380.0f;
  hole.par = par;
  return hole;
}

class HoleStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.config.start.club_code = 3;
    game.config.start.start_hole = 2;
    game.config.start.end_hole = 8;
    game.match.player_count = 3;
    fake.course.Add({-100, -50, 100, 100, SURFACE_TEE, 4.0f});
    fake.course.Add({-100, 100, 100, 350, SURFACE_FAIRWAY, 6.0f});
    fake.course.Add({-100, 350, 100, 450, SURFACE_GREEN, 8.0f});
  }

  void WriteHole(int club, int hole, const std::vector<uint8_t>& bytes) {
    fake.install.Write(FormatHolePath(club, hole), bytes);
  }
  static std::string FormatHolePath(int club, int hole) {
    char path[64];
    std::snprintf(path, sizeof path, "Map\\Club_%02d\\Hole_%02d\\Hole.ini", club, hole);
    return path;
  }

  testing::FakeServices fake;
  Game game;
  OwnPlay own;
};

TEST_F(HoleStartTest, NewGameSetsOrdersAndCountsSkies) {
  fake.install.Write("Sky\\sky00.qli", "x");
  fake.install.Write("Sky\\SKY01.QLI", "x");
  fake.install.Write("Sky\\cloud.qli", "x");
  game.players[1].total_strokes = 9;
  game.match.next_hole_sent = 1;
  StartNewGame(game, fake.services);
  EXPECT_EQ(game.match.current_hole, 2);
  EXPECT_EQ(game.match.next_hole_sent, 0);
  EXPECT_EQ(game.match.tee_order, (std::array<uint8_t, 4>{0, 1, 2, 0}));
  EXPECT_EQ(game.players[1].total_strokes, 0);
  EXPECT_EQ(game.match.players_at_start, 3);
  EXPECT_EQ(fake.chat.clears, 1);
  EXPECT_EQ(game.sky_picture_count, 2);
}

TEST_F(HoleStartTest, NewTeamGameOrdersTeamsAndWorksWithoutSkyFolder) {
  game.match.player_count = 4;
  game.match.team_play = 1;
  StartNewGame(game, fake.services);
  EXPECT_EQ(game.match.tee_order, (std::array<uint8_t, 4>{0, 1, 0, 1}));
  EXPECT_EQ(game.sky_picture_count, 0);
}

TEST_F(HoleStartTest, ReadsTheHoleRecord) {
  game.match.current_hole = 4;
  WriteHole(3, 4, WriteHoleRecord(SampleHole(4)));
  ASSERT_EQ(ReadHoleFile(game, fake.services), 0);
  EXPECT_EQ(FieldText(game.hole.name), "Long Lake");
  EXPECT_EQ(game.hole.length_text, "385");
  EXPECT_EQ(game.hole.length, 385.0f);
  EXPECT_EQ(game.hole.tee, Vector3(2.0f, 0.0f, 10.0f));
  EXPECT_EQ(game.hole.aim_point, Vector3(5.0f, 0.0f, 200.0f));
  EXPECT_EQ(game.match.pin, Vector3(-3.0f, 0.0f, 380.0f));
  EXPECT_EQ(game.match.green_point, game.match.pin);
  EXPECT_EQ(game.hole.par, 4);
  EXPECT_EQ(game.hole.par_per_hole[4], 4);
  EXPECT_TRUE(fake.music.loops.empty());
}

TEST_F(HoleStartTest, UnreadableHoleFileChangesNothing) {
  game.match.current_hole = 4;
  game.hole.par = 5;
  game.match.pin = {1.0f, 2.0f, 3.0f};
  auto short_file = WriteHoleRecord(SampleHole(3));
  short_file.resize(40);
  auto foreign = WriteHoleRecord(SampleHole(3));
  foreign[3] = 'Z';
  const std::vector<std::vector<uint8_t>> broken = {short_file, foreign, {}};
  EXPECT_EQ(ReadHoleFile(game, fake.services), 1);  // no file at all
  for (const auto& bytes : broken) {
    WriteHole(3, 4, bytes);
    EXPECT_EQ(ReadHoleFile(game, fake.services), 1);
    EXPECT_EQ(game.hole.par, 5);
    EXPECT_EQ(game.match.pin, Vector3(1.0f, 2.0f, 3.0f));
  }
}

TEST_F(HoleStartTest, CourseSixChangesTheMusicOnItsFirstSixHoles) {
  game.config.start.club_code = 6;
  struct Case {
    int hole;
    bool sound_on;
    std::vector<std::string> loops;
  };
  const std::vector<Case> cases = {
      {0, true, {"Sound\\SBack00.wav"}}, {3, true, {"Sound\\Back.wav"}},
      {5, true, {"Sound\\SBack05.wav"}}, {7, true, {}},
      {2, false, {}},
  };
  for (const Case& c : cases) {
    fake.music.loops.clear();
    fake.music.sound_on = c.sound_on;
    game.match.current_hole = c.hole;
    WriteHole(6, c.hole, WriteHoleRecord(SampleHole(4)));
    ASSERT_EQ(ReadHoleFile(game, fake.services), 0);
    EXPECT_EQ(fake.music.loops, c.loops) << "hole " << c.hole;
  }
}

TEST_F(HoleStartTest, HolePlayPutsPointsOnTheCourseAndResetsPlayers) {
  game.match.current_hole = 2;
  WriteHole(3, 2, WriteHoleRecord(SampleHole(4)));
  ASSERT_EQ(ReadHoleFile(game, fake.services), 0);
  game.players[0].strokes_this_hole = 6;
  game.players[1].holed = 1;
  game.players[2].lie = SURFACE_BUNKER;
  game.players[3].strokes_this_hole = 9;  // not in the game
  game.match.shot_counter = 7;
  game.match.master = 2;
  game.match.hole_over = 1;
  own.input.power_balls_left = 3;
  own.input.power_ball_allowed = 0;
  own.swing.power_hint_mark = 2;

  StartHolePlay(game, own, fake.services);
  EXPECT_EQ(fake.course.builds, 1);
  EXPECT_EQ(game.hole.tee.y, 4.0f);
  EXPECT_EQ(game.hole.aim_point.y, 6.0f);
  EXPECT_EQ(game.match.green_point.y, 8.0f);
  for (int i = 0; i < 3; ++i) {
    const PlayerState& p = game.players[static_cast<size_t>(i)];
    EXPECT_EQ(p.strokes_this_hole, 0);
    EXPECT_EQ(p.ball, game.hole.tee);
    EXPECT_EQ(p.holed, 0);
    EXPECT_EQ(p.lie, 0);
    EXPECT_EQ(p.ground_normal, Vector3(0.0f, 1.0f, 0.0f));
  }
  EXPECT_EQ(game.players[3].strokes_this_hole, 9);
  EXPECT_EQ(game.match.shot_counter, 0);
  EXPECT_EQ(game.match.master, 0);
  EXPECT_EQ(game.match.hole_over, 0);
  EXPECT_EQ(game.match.first_turn, 1);
  EXPECT_EQ(game.match.nearest_winner, -1);
  EXPECT_EQ(own.input.power_ball_allowed, 1);
  EXPECT_EQ(own.swing.power_hint_mark, 8);
  EXPECT_EQ(game.players[0].ready, 0);

  // The next hole frees this hole's grid before building its own.
  StartHolePlay(game, own, fake.services);
  EXPECT_EQ(fake.course.frees, 1);
  EXPECT_EQ(fake.course.builds, 2);
}

TEST_F(HoleStartTest, SinglePlayerIsReadyAtOnce) {
  game.match.player_count = 1;
  StartHolePlay(game, own, fake.services);
  EXPECT_EQ(game.players[0].ready, 1);
}

TEST_F(HoleStartTest, ObserverNoticeShowsOnceOnTheFirstHole) {
  game.config.start.observer = true;
  game.config.strings[9] = "Observers may watch this game.";
  game.match.current_hole = 2;
  StartHolePlay(game, own, fake.services);
  StartHolePlay(game, own, fake.services);
  ASSERT_EQ(fake.chat.lines, std::vector<std::string>{"Observers may watch this game."});
  EXPECT_EQ(fake.chat.colours[0], ChatColour::kYellow);

  Game later;
  later.config = game.config;
  later.match.current_hole = 3;
  fake.chat.lines.clear();
  StartHolePlay(later, own, fake.services);
  EXPECT_TRUE(fake.chat.lines.empty());
}

}  // namespace
}  // namespace wz::game
