#include <cstddef>
#include <cstdint>
#include <span>

#include "game/records/hole_record.h"
#include "game/records/shot_record.h"
#include "game/state/snapshot.h"

// The records that come from other games and from the hole files.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  if (const auto shot = wz::DecodeShotRecord(bytes)) {
    if (wz::DecodeShotRecord(wz::EncodeShotRecord(*shot)) != shot) __builtin_trap();
  }
  wz::ParseHoleRecord(bytes);

  wz::Game game;
  wz::MapMarkers markers;
  game.sky_picture_count = 4;
  if (wz::RestoreSnapshot(game, markers, bytes)) {
    // What was accepted saves and restores to itself.
    const auto saved = wz::SaveSnapshot(game, markers);
    wz::Game again;
    wz::MapMarkers again_markers;
    again.sky_picture_count = 4;
    if (!wz::RestoreSnapshot(again, again_markers, saved) ||
        wz::SaveSnapshot(again, again_markers) != saved) {
      __builtin_trap();
    }
  }
  return 0;
}
