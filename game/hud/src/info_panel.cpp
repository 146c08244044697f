#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/assets/text_utils.h"
#include "engine/draw/fill.h"
#include "game/flight/surface_table.h"
#include "game/hud/aim_hud.h"
#include "game/hud/hud_layout.h"
#include "game/hud/picture_drawing.h"
#include "game/hud/score_names.h"

namespace wz::game {

namespace {

constexpr HudPoint kWaitSign{240, 12};
constexpr int32_t kBallCountRight = 297;
constexpr int32_t kPlayerRowHeight = 31;
constexpr int32_t kRowsTop = 81;
constexpr int32_t kHoleRowBottom = 110;
constexpr int32_t kHoleColumnsLeft = 28;
constexpr int32_t kHoleColumnWidth = 24;
constexpr int32_t kHolesShown = 9;

// "(%d,%s%s)": strokes this hole and the score against par.
std::string StrokesAndScore(const PlayerState& player) {
  const int32_t score = player.score_against_par;
  const std::string value = score == 0 ? std::string("E") : FormatText("%d", score);
  return FormatText("(%d,%s%s)", player.strokes_this_hole, score >= 1 ? "+" : "", value.c_str());
}

// One player's line: swatch, level icon, ID, strokes and score, the wait sign, the ball count.
void DrawPlayerLine(const HudContext& hud, const PlayerState& player, int32_t top) {
  const FontState font = HudFont(hud, hud.language_font, 8, 16, 1);
  FillSurfaceRect(hud.back_buffer, {13, top + 4, 18, top + 22}, kPlayerColours[player.colour % 4]);
  DrawLevelIcon(hud, player.level, 20, top + 4);
  const int32_t id_x = 20 + LevelIconWidth(hud) + 3;
  const std::string_view id = FieldText(player.id);
  DrawHudText(hud, font, id_x, top + 5, kWhite, id);
  DrawHudText(hud, font, id_x + TextWidth(hud, font, id) + 2, top + 5, kYellow,
              StrokesAndScore(player));
  if (!player.ready) DrawPicture(hud.back_buffer, hud.pictures.wait_sign, kWaitSign.x, top + 2);
  const FontState count_font = HudFont(hud, hud.language_font, 8, 18, 1);
  DrawHudText(hud, count_font, kBallCountRight, top + 5, kYellow, std::to_string(player.balls),
              kTextAlignRight);
}

// Stroke number, ordinal, lie and distance, numbers in yellow and words in white.
void DrawShotLine(const HudContext& hud, const PlayerState& shooter) {
  const Game& game = hud.game;
  const FontState font = HudFont(hud, "Arial", 6, 16, 1);
  // The turn preparation has already counted the stroke being aimed.
  const int32_t stroke = shooter.strokes_this_hole;
  const size_t lie = std::min<size_t>(game.shot.start_lie, kSurfaceTable.size() - 1);
  const std::pair<std::string, uint32_t> pieces[] = {
      {std::to_string(stroke), kYellow},
      {std::string(OrdinalSuffix(stroke)) + " Shot, ", kWhite},
      {std::string(kSurfaceTable[lie].name), kWhite},
      {", To hole ", kWhite},
      {FormatDistance(game.shot.distance_to_pin), kYellow},
      {" yard", kWhite},
  };
  int32_t x = 15;
  for (const auto& [text, colour] : pieces) {
    DrawHudText(hud, font, x, 60, colour, text);
    x += TextWidth(hud, font, text);
  }
}

// The strokes and score of each finished hole, the last nine at most.
void DrawHoleScores(const HudContext& hud, const PlayerState& shooter) {
  const Game& game = hud.game;
  const int32_t start = game.config.start.start_hole;
  const int32_t finished = std::clamp(game.match.current_hole - start, 0, kHoleCount);
  DarkenRect(hud.back_buffer, {10, kRowsTop, 300, kHoleRowBottom});
  const FontState font = HudFont(hud, hud.language_font, 6, 14, 1);
  const int32_t first = start + (finished > kHolesShown ? kHolesShown : 0);
  for (int32_t hole = first, column = 0; hole < start + finished && hole < kHoleCount;
       ++hole, ++column) {
    const int32_t strokes = shooter.strokes_per_hole[static_cast<size_t>(hole)];
    const int32_t par = game.hole.par_per_hole[static_cast<size_t>(hole)];
    const int32_t x = kHoleColumnsLeft + kHoleColumnWidth * column;
    DrawHudText(hud, font, x, 83, kWhite, std::to_string(strokes), kTextAlignRight);
    DrawHudText(hud, font, x, 99, kYellow, ScoreAgainstParText(strokes - par), kTextAlignRight);
  }
}

}  // namespace

void DrawInfoPanel(const HudContext& hud) {
  const Game& game = hud.game;
  // A shooter number that names no player of the game has no panel to show.
  const PlayerState* shot_player = PlayerInGame(game, game.shot.player);
  if (shot_player == nullptr) return;
  const PlayerState& shooter = *shot_player;
  FillSurfaceRect(hud.back_buffer, kInfoFirstLine, kPanelColour);
  DrawPlayerLine(hud, shooter, kInfoFirstLine.top);

  DarkenRect(hud.back_buffer, kInfoSecondArea);
  const FontState title = HudFont(hud, hud.language_font, 7, 14, 1);
  const std::string hole_name(FieldText(game.hole.name));
  const std::string heading = FormatText("%s %s (Par %d)", game.config.start.club_name.c_str(),
                                         hole_name.c_str(), game.hole.par);
  DrawHudText(hud, title, 15, 42, kWhite, heading);
  DrawShotLine(hud, shooter);

  const int32_t count = std::clamp(game.match.player_count, 0, kMaxPlayers);
  const int32_t phase = hud.own.input.hint_phase;
  if (phase == 1 && count > 1) {
    int32_t top = kRowsTop;
    for (int32_t i = 0; i < count; ++i) {
      if (i == game.shot.player) continue;
      DarkenRect(hud.back_buffer, {10, top, 300, top + kPlayerRowHeight - 2});
      DrawPlayerLine(hud, game.players[static_cast<size_t>(i)], top - 1);
      top += kPlayerRowHeight;
    }
  } else if (phase == 2 && game.match.current_hole > game.config.start.start_hole) {
    DrawHoleScores(hud, shooter);
  }
}

}  // namespace wz::game
