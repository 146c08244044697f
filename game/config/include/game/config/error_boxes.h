#pragma once

#include <string_view>

namespace wz::game {

// The game's error boxes: a plain message box on the game window with the error icon and the
// caption "Error". The shell shows them; tests record them.
class ErrorBoxes {
 public:
  virtual ~ErrorBoxes() = default;
  virtual void ShowErrorBox(std::string_view text) = 0;
};

inline constexpr std::string_view kErrorCaption = "Error";

}  // namespace wz::game
