#include "game/config/game_info.h"

#include <optional>
#include <vector>

#include "protocol/game_info/game_info_file.h"

namespace wz::game {

void ParseGameInfo(std::span<const uint8_t> bytes, SwingImpactFrames& frames) {
  const std::optional<std::vector<GameInfoRecord>> records = ReadGameInfoRecords(bytes);
  if (!records) return;
  for (const GameInfoRecord& record : *records) {
    if (record.key != "FRAMECNT") continue;
    const bool in_table = record.a >= 0 && record.a < static_cast<int32_t>(kSexCount) &&
                          record.b >= 0 && record.b < static_cast<int32_t>(kGolferTypes) &&
                          record.c >= 0 && record.c < kSwingKindCount;
    if (!in_table) continue;
    frames[static_cast<size_t>(record.a)][static_cast<size_t>(record.b)]
          [static_cast<size_t>(record.c)] = record.d;
  }
}

}  // namespace wz::game
