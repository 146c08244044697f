#include <gtest/gtest.h>

#include "engine/geometry/surface_kind.h"
#include "game/hud/picture_drawing.h"
#include "game/hud/score_card.h"
#include "game/hud/score_names.h"
#include "protocol/game_setup/game_mode.h"

namespace wz::game {
namespace {

TEST(ScoreNames, NameByParAndStrokesNeverReadsPastTheTables) {
  struct Case {
    int32_t par, strokes;
    std::string_view name;
  };
  const Case cases[] = {
      {4, 2, "Eagle"},        {3, 6, "Double Par"}, {5, 10, "Double Par"}, {5, 1, "Hole in One"},
      {3, 7, ""},             {5, 11, ""},          {5, 40, ""},           {4, 0, ""},
      {4, -1, ""},            {2, 1, ""},           {6, 3, ""},            {0, 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ScoreName(c.par, c.strokes), c.name) << c.par << "/" << c.strokes;
}

TEST(ScoreNames, OrdinalSuffixAndModeNamesStayInTheirTables) {
  EXPECT_EQ(OrdinalSuffix(1), "st");
  EXPECT_EQ(OrdinalSuffix(2), "nd");
  EXPECT_EQ(OrdinalSuffix(3), "rd");
  EXPECT_EQ(OrdinalSuffix(10), "th");
  EXPECT_EQ(OrdinalSuffix(11), "th");
  EXPECT_EQ(OrdinalSuffix(0), "th");
  EXPECT_EQ(OrdinalSuffix(-5), "th");
  EXPECT_EQ(GameModeName(ModeNumber(GameMode::kStrokePlay)), "Stroke Play");
  EXPECT_EQ(GameModeName(ModeNumber(GameMode::kVegas)), "Vegas Match Play");
  EXPECT_EQ(GameModeName(3), "");
  EXPECT_EQ(GameModeName(-1), "");
}

TEST(ScoreNames, DistancesAndScoresAsTheHudWritesThem) {
  EXPECT_EQ(FormatDistance(4.994f), "4.99");
  EXPECT_EQ(FormatDistance(5.0f), "  5");
  EXPECT_EQ(FormatDistance(123.9f), "123");
  EXPECT_EQ(FormatDistance(std::numeric_limits<float>::quiet_NaN()), "0.00");
  EXPECT_EQ(FormatDistance(1e30f), "2147483647");
  EXPECT_EQ(ScoreAgainstParText(0), "E");
  EXPECT_EQ(ScoreAgainstParText(3), "+3");
  EXPECT_EQ(ScoreAgainstParText(-2), "-2");
}

struct CaptionCase {
  const char* what;
  int32_t par;
  int16_t strokes;
  uint8_t holed;
  uint8_t start_lie;
  int8_t last_surface;
  std::string caption;
  bool with_length;
};

TEST(BallStoppedCaption, ScoreNameOrGroundAndTheShotLength) {
  const CaptionCase cases[] = {
      {"par 4 holed in 2", 4, 2, 1, SURFACE_FAIRWAY, SURFACE_GREEN, "Eagle", true},
      {"par 3 holed in 6", 3, 6, 1, SURFACE_ROUGH, SURFACE_GREEN, "Double Par", true},
      {"out of bounds", 4, 3, 0, SURFACE_FAIRWAY, SURFACE_OUT_OF_BOUNDS, "Out of Bounds", false},
      {"holed putt", 4, 4, 1, SURFACE_GREEN, SURFACE_GREEN, "Par", false},
      {"rough", 4, 1, 0, SURFACE_TEE, SURFACE_ROUGH, "Rough", true},
      {"par 7 holed", 7, 5, 1, SURFACE_FAIRWAY, SURFACE_GREEN, "Green", true},
      {"strokes past the table", 5, 12, 1, SURFACE_FAIRWAY, SURFACE_GREEN, "Green", true},
      {"no ground", 4, 2, 0, SURFACE_TEE, -1, "Out of Bounds", false},
  };
  for (const CaptionCase& c : cases) {
    Game game;
    game.match.player_count = 1;
    game.hole.par = static_cast<uint8_t>(c.par);
    game.players[0].strokes_this_hole = c.strokes;
    game.shot.holed = c.holed;
    game.shot.start_lie = c.start_lie;
    game.shot.shot_start = {0, 0, 0};
    game.shot.ball = {0, 0, 150};
    Trajectory path;
    path.last_index = 10;
    path.points[10].surface = c.last_surface;
    const BallStoppedCaption caption = MakeBallStoppedCaption(game, path);
    EXPECT_EQ(caption.caption, c.caption) << c.what;
    EXPECT_EQ(caption.length, c.with_length ? "150yd Shot" : "") << c.what;
  }
}

TEST(BallStoppedCaption, AShooterOutsideTheGameIsNeverTakenForAnother) {
  Game game;
  game.match.player_count = 2;
  game.hole.par = 4;
  game.players[1].strokes_this_hole = 2;
  game.shot.player = 5;  // names no player; wrapped it would be player 1 with an eagle
  game.shot.holed = 1;
  Trajectory path;
  path.last_index = 10;
  path.points[10].surface = SURFACE_GREEN;
  EXPECT_EQ(MakeBallStoppedCaption(game, path).caption, "Green");
}

TEST(ScoreCard, HoleOfTheGameWithItsTrailingBlank) {
  Game game;
  game.config.start.start_hole = 4;
  game.config.start.end_hole = 12;
  game.match.current_hole = 6;
  EXPECT_EQ(ScoreCardHoleText(game), "Hole 3 / 9 ");
}

}  // namespace
}  // namespace wz::game
