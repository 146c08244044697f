#pragma once

#include "client/core/navigation/screen.h"
#include "client/core/navigation/screen_context.h"

namespace wz::client {

// The beginner dialog over the lobby: quick game, create room, or never again this run.
class GameSelDialog final : public Screen {
 public:
  // `closed` is set when the user closes the dialog: it does not come again this run.
  GameSelDialog(const ScreenContext& ctx, bool& closed) : ctx_(ctx), closed_(closed) {}
  void FastGameClick();
  void CreateRoomClick();
  void CloseClick();
  // The "do not show again" box.
  void NextShowClick(bool ticked);

 private:
  ScreenContext ctx_;
  bool& closed_;
};

}  // namespace wz::client
