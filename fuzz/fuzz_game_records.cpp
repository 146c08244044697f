#include <cstddef>
#include <cstdint>
#include <span>

#include "game/records/hole_record.h"
#include "game/records/shot_record.h"
#include "game/state/snapshot.h"

// The records that come from other games and from the hole files.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  if (const auto shot = wz::game::DecodeShotRecord(bytes)) {
    if (wz::game::DecodeShotRecord(wz::game::EncodeShotRecord(*shot)) != shot) __builtin_trap();
  }
  wz::game::ParseHoleRecord(bytes);

  wz::game::Game game;
  wz::game::MapMarkers markers;
  game.sky_picture_count = 4;
  if (wz::game::RestoreSnapshot(game, markers, bytes)) {
    // What was accepted saves and restores to itself.
    const auto saved = wz::game::SaveSnapshot(game, markers);
    wz::game::Game again;
    wz::game::MapMarkers again_markers;
    again.sky_picture_count = 4;
    if (!wz::game::RestoreSnapshot(again, again_markers, saved) ||
        wz::game::SaveSnapshot(again, again_markers) != saved) {
      __builtin_trap();
    }
  }
  return 0;
}
