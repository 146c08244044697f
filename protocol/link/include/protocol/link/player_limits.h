#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/base/char_field.h"

namespace wz {

// A room plays with up to four players; an observer's game has the number 10 and no slot.
inline constexpr int32_t kMaxPlayers = 4;
inline constexpr int32_t kObserverNumber = 10;
// A course has 18 holes, numbered 0 to 17; hole numbers index the per-hole tables directly.
inline constexpr int32_t kHoleCount = 18;

// A player ID: at most 12 characters and a NUL.
inline constexpr size_t kPlayerIdBytes = 13;
using PlayerId = CharField<kPlayerIdBytes>;

}  // namespace wz
