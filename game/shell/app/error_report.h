#pragma once

#include <string>
#include <string_view>

#include "game/config/error_boxes.h"
#include "game/config/option_file.h"

namespace wz::game {

// Tells the player what went wrong. Every message goes to the error stream; with a display it is
// also a message box (the player started from the client never sees the stream).
class ErrorReport final : public ErrorBoxes {
 public:
  // `options` gives the language, whose code page the texts of GameString.ini are in.
  ErrorReport(bool boxes_on_desktop, const GameOptions& options)
      : boxes_on_desktop_(boxes_on_desktop), options_(options) {}

  // A box of the game's own, with a text in the language's code page.
  void ShowErrorBox(std::string_view text) override;
  // A failure the game stops on, in English: what failed (a file) and why.
  void ReportFailure(std::string_view what);
  // Something damaged that the game goes on without: the error stream only.
  void ReportWarning(std::string_view what);

  int BoxesShown() const { return boxes_shown_; }

 private:
  void Show(const std::string& utf8_text);

  bool boxes_on_desktop_;
  const GameOptions& options_;
  int boxes_shown_ = 0;
};

}  // namespace wz::game
