#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/config/start_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const wz::StartParseResult parsed = wz::ParseStartFile(text, wz::CodePage::kCp949);
  if (parsed.error != wz::StartFileError::kNone) return 0;
  // An accepted file never lets a value past its table.
  const wz::StartSettings& s = parsed.settings;
  if (s.max_players < 1 || s.max_players > wz::kMaxPlayers) __builtin_trap();
  if (s.my_no != wz::kObserverNumber && (s.my_no < 0 || s.my_no >= s.max_players)) __builtin_trap();
  if (s.start_hole < 0 || s.end_hole >= wz::kHoleCount || s.start_hole > s.end_hole) __builtin_trap();
  for (const wz::StartPlayer& p : s.players) {
    if (p.id.size() >= wz::kPlayerIdBytes || p.golfer_type >= wz::kGolferTypeCount) __builtin_trap();
  }
  if (s.club_name.size() > wz::kClubNameBytes || s.observer_id.size() > wz::kObserverIdBytes) {
    __builtin_trap();
  }
  return 0;
}
