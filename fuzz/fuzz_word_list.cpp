#include <cstddef>
#include <cstdint>
#include <span>

#include "game/config/abuse_list.h"
#include "game/config/game_info.h"

// Abuse.qls and GameInfo.ini: both binary, both read by the client and the game.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  const wz::game::AbuseDecodeResult decoded = wz::game::DecodeAbuseList(bytes);
  if (decoded.list.words.size() > static_cast<size_t>(wz::kMaxAbuseWords)) __builtin_trap();
  for (const auto& word : decoded.list.words) {
    if (word.empty() || word.find('\0') != std::string::npos) __builtin_trap();
  }
  wz::game::SwingImpactFrames frames = {};
  wz::game::ParseGameInfo(bytes, frames);
  return 0;
}
