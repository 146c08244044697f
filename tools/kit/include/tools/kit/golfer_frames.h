#pragma once

#include <array>
#include <cstdint>

namespace wz::tools {

// The golfers of the kit: two sexes, eight golfer types, five swing kinds ("D", "I", "L", "S",
// "P"). Swing strips are frames stacked vertically; the impact frame is where the ball leaves, and
// GameInfo.ini's FRAMECNT records carry the same numbers.
inline constexpr int32_t kGolferSexes = 2;
inline constexpr int32_t kKitGolferTypes = 8;
inline constexpr int32_t kKitSwingKinds = 5;
inline constexpr int32_t kSwingFrameHeight = 320;
inline constexpr int32_t kSwingFrameWidth = 200;

inline constexpr std::array<char, kGolferSexes> kSexLetters = {'M', 'W'};
inline constexpr std::array<char, kKitSwingKinds> kSwingKindLetters = {'D', 'I', 'L', 'S', 'P'};

struct SwingTiming {
  int32_t frames = 0;
  int32_t impact = 0;
};

// Drive, iron and approach swings are full swings; the missed swing ("S") tops the ball a little
// later; the putt is a short stroke.
inline constexpr std::array<SwingTiming, kKitSwingKinds> kSwingTimings = {{
    {14, 7}, {14, 7}, {12, 6}, {14, 8}, {10, 5},
}};

}  // namespace wz::tools
