#pragma once

#include <string>
#include <string_view>

namespace wz::game {

// What the game takes from the user's Option.ini.
struct GameOptions {
  // The language folder name; letters only, at most 11 of them. Without a LANGUAGE line the client
  // uses KOR, and so does the game.
  std::string language = "KOR";
  // ACC3DOPT: the hardware 3D device; on when the line is missing.
  bool hardware_3d = true;

  friend bool operator==(const GameOptions&, const GameOptions&) = default;
};

inline constexpr size_t kMaxLanguageBytes = 11;

// The game reads the file leniently, each line's first word the key and its second the value
// (OptionLineRule::kWords). LANGUAGE keeps the letters of its value (it becomes a folder name; a
// value without letters counts as missing); ACC3DOPT is on exactly for the number 1. Other keys are
// skipped; the last line of a key wins.
GameOptions ParseOptionFile(std::string_view text);

}  // namespace wz::game
