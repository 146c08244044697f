#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "protocol/start_ini/start_ini_check.h"
#include "protocol/start_ini/start_settings.h"

namespace {

// A text a client accepts from its host is written anew; the game must read that back whole, and
// the client's check must pass it again unchanged.
void CheckAsAClientWould(std::string_view text) {
  wz::StartIniExpectation expect;
  expect.OwnID = "A";
  const wz::StartIniCheck check = wz::CheckStartIni(text, wz::CodePage::kCp949, expect);
  if (check.error != wz::StartIniError::kNone) return;
  const std::string written = wz::WriteStartFile(check.settings);
  const wz::StartParseResult game = wz::ParseStartFile(written, wz::CodePage::kCp949);
  if (game.error != wz::StartFileError::kNone || !(game.settings == check.settings)) {
    __builtin_trap();
  }
  const wz::StartIniCheck again = wz::CheckStartIni(written, wz::CodePage::kCp949, expect);
  if (again.error != wz::StartIniError::kNone || !(again.settings == check.settings)) {
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckAsAClientWould(text);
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
