#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace wz::game {

// The score names for par 3, 4 and 5 (par - 3 picks the table), by the strokes of the hole;
// index 0 and strokes past twice the par are empty.
inline constexpr int32_t kScoreNameParFirst = 3;
inline constexpr int32_t kScoreNameTables = 3;
inline constexpr int32_t kScoreNameStrokes = 11;
inline constexpr size_t kScoreNameBytes = 20;
using ScoreNameTable = std::array<std::string_view, kScoreNameStrokes>;

inline constexpr std::array<ScoreNameTable, kScoreNameTables> ScoreNames = {{
    {"", "Hole in One", "Birdie", "Par", "Bogey", "Double Bogey", "Double Par", "", "", "", ""},
    {"", "Hole in One", "Eagle", "Birdie", "Par", "Bogey", "Double Bogey", "Triple Bogey",
     "Double Par", "", ""},
    {"", "Hole in One", "Double Eagle", "Eagle", "Birdie", "Par", "Bogey", "Double Bogey",
     "Triple Bogey", "Quadruple Bogey", "Double Par"},
}};
static_assert(ScoreNames.size() == kScoreNameTables);

// The score name of a holed ball; empty for a par outside 3..5 or strokes outside 1..10.
std::string_view ScoreName(int32_t par, int32_t strokes);

// "st", "nd", "rd", then "th" (from a table of ten; "th" past it).
std::string_view OrdinalSuffix(int32_t number);

// "Stroke Play", "Skins Match Play", "Vegas Match Play" for game modes 0..2; empty otherwise.
std::string_view GameModeName(int32_t mode);

}  // namespace wz::game
