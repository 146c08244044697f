#include "game/hud/score_names.h"

#include "protocol/game_setup/game_mode.h"

namespace wz::game {

namespace {

constexpr std::array<std::string_view, 10> kOrdinalSuffixes = {"st", "nd", "rd", "th", "th",
                                                               "th", "th", "th", "th", "th"};
constexpr std::array<std::string_view, kGameModeCount> kGameModeNames = {
    "Stroke Play", "Skins Match Play", "Vegas Match Play"};

}  // namespace

std::string_view ScoreName(int32_t par, int32_t strokes) {
  const int32_t table = par - kScoreNameParFirst;
  if (table < 0 || table >= kScoreNameTables || strokes < 0 || strokes >= kScoreNameStrokes) {
    return {};
  }
  return ScoreNames[static_cast<size_t>(table)][static_cast<size_t>(strokes)];
}

std::string_view OrdinalSuffix(int32_t number) {
  if (number < 1 || number > static_cast<int32_t>(kOrdinalSuffixes.size())) return "th";
  return kOrdinalSuffixes[static_cast<size_t>(number - 1)];
}

std::string_view GameModeName(int32_t mode) {
  if (mode < 0 || mode >= static_cast<int32_t>(kGameModeNames.size())) return {};
  return kGameModeNames[static_cast<size_t>(mode)];
}

}  // namespace wz::game
