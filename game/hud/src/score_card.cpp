#include <algorithm>
#include <string>

#include "engine/assets/text_utils.h"
#include "engine/assets/asset_paths.h"
#include "engine/draw/fill.h"
#include "game/hud/hud_layout.h"
#include "game/hud/picture_drawing.h"
#include "game/hud/score_card.h"
#include "game/hud/score_names.h"
#include "protocol/game_setup/game_mode.h"

namespace wz::game {

namespace {

constexpr int32_t kHeaderTop = 112;
constexpr int32_t kBandCount = 5;
constexpr int32_t kRowPitch = 32;
constexpr int32_t kCaptionRight = 574;
constexpr uint32_t kPrizeColour = 0xEEEE00;
constexpr uint32_t kNumberColour = 0xEEEEEE;
constexpr uint32_t kWonColour = 0x9CFF00;
constexpr uint32_t kLostColour = 0xFF2708;

struct Heading {
  const char* first;
  int32_t first_x;
  const char* second;  // null: a one-line heading
  int32_t second_x;
};

void DrawHeadings(const HudContext& hud, int32_t left, int32_t y0) {
  const StartSettings& start = hud.game.config.start;
  const FontState font = HudFont(hud, hud.language_font, 6, 12, 1);
  const bool prizes = start.opt_near || start.opt_longist;
  const Heading headings[] = {
      {"Screen name", 5, nullptr, 0}, {"Near", 166, "Longest", 155}, {"Total", 209, "Score", 208},
      {"Strokes", 248, nullptr, 0},   {"Winning", 297, "Point", 305}, {"Ball", 365, "Balance", 352},
  };
  for (const Heading& h : headings) {
    if (std::string_view(h.first) == "Near" && !prizes) continue;
    if (h.second == nullptr) {
      DrawHudText(hud, font, left + h.first_x, y0 + 6, kWhite, h.first);
    } else {
      DrawHudText(hud, font, left + h.first_x, y0, kWhite, h.first);
      DrawHudText(hud, font, left + h.second_x, y0 + 13, kWhite, h.second);
    }
  }
}

std::string_view PrizeOf(const Game& game, int32_t player) {
  const int32_t hole = std::clamp(game.match.current_hole, 0, kHoleCount - 1);
  const PlayerState& p = game.players[static_cast<size_t>(player)];
  if (p.strokes_per_hole[static_cast<size_t>(hole)] > game.hole.par) return {};
  if (game.match.nearest_winner == player) return "Nearest";
  if (game.match.longest_winner == player) return "Longest";
  return {};
}

void DrawPlayerRow(const HudContext& hud, int32_t player, int32_t left, int32_t y) {
  const Game& game = hud.game;
  const StartSettings& start = game.config.start;
  const PlayerState& p = game.players[static_cast<size_t>(player)];
  const FontState font = HudFont(hud, hud.language_font, 8, 18, 1);
  DrawHudText(hud, font, left + 5, y, kWhite, FieldText(p.id));
  DrawHudText(hud, font, left + 178, y, kPrizeColour, PrizeOf(game, player), kTextAlignCenter);
  DrawHudText(hud, font, left + 230, y, kYellow, ScoreAgainstParText(p.score_against_par),
              kTextAlignRight);
  DrawHudText(hud, font, left + 277, y, kNumberColour, std::to_string(p.total_strokes),
              kTextAlignRight);
  if (start.game_mode == GameMode::kSkins) {
    DrawHudText(hud, font, left + 327, y, kNumberColour,
                std::to_string(hud.rules.skins_points[static_cast<size_t>(player)]), kTextAlignRight);
  }
  if (start.game_mode == GameMode::kVegas || game.match.current_hole == start.end_hole) {
    const int32_t won = p.won_this_hole;
    DrawHudText(hud, font, left + 396, y, won > 0 ? kWonColour : kLostColour,
                FormatText(won > 0 ? "%+d" : "%d", won), kTextAlignRight);
  }
}

}  // namespace

std::string ScoreCardHoleText(const Game& game) {
  const StartSettings& start = game.config.start;
  return FormatText("Hole %d / %d ", game.match.current_hole - start.start_hole + 1,
                    start.end_hole - start.start_hole + 1);
}

void DrawScoreCard(const HudContext& hud) {
  const Game& game = hud.game;
  const StartSettings& start = game.config.start;
  DrawStoppedScene(hud);

  PaletteImage header = LoadPicture(hud.files, MakeAssetPath(AssetFolder::kImage, "SHeader.qli"), true);
  const int32_t width = header.header.width;
  const int32_t height = header.header.height;
  const int32_t left = (kScreenWidth - width) / 2 - 10;
  DrawPicture(hud.back_buffer, header, left, kHeaderTop);
  const int32_t bottom = kHeaderTop + height;
  for (int32_t band = 0; band < kBandCount; ++band) {
    DarkenRect(hud.back_buffer, {left, bottom + 3 + kRowPitch * band, left + width,
                                 bottom + 29 + kRowPitch * band});
  }

  const FontState caption = HudFont(hud, hud.language_font, 7, 14, 1);
  DrawHudText(hud, caption, kCaptionRight, 117, kYellow, ScoreCardHoleText(game), kTextAlignRight);
  DrawHudText(hud, caption, kCaptionRight, 134, kYellow,
              FormatText("(%s)", std::string(FieldText(game.hole.name)).c_str()), kTextAlignRight);
  DrawHudText(hud, caption, kCaptionRight, 151, kWhite, GameModeName(start.game_mode),
              kTextAlignRight);

  DrawHeadings(hud, left, bottom + 5);
  const int32_t rows = std::clamp(start.max_players, 0, kMaxPlayers);
  for (int32_t i = 0; i < rows; ++i) DrawPlayerRow(hud, i, left, bottom + 40 + kRowPitch * i);
  ReleaseImage(header);
  hud.chat.DrawChatLines(hud.back_buffer);
}

}  // namespace wz::game
