#include <string>

#include "engine/display/display_setup.h"
#include "engine/display/present.h"
#include "game/shell/frame_pace.h"
#include "game/shell/frame_tick.h"
#include "game_program.h"

namespace wz::game {

void GameProgram::RecreateDisplay() {
  instance_.window.window_active = true;
  instance_.window.display_ready = false;
  ReleaseDisplay(display_);
  if (InitDisplay(display_, {*window_, files_, clock_, *text_},
                  {settings_.windowed, instance_.faces.japanese}) < 0) {
    CloseGameWindow(instance_.window, window_control_);
    return;
  }
  BindDeviceToDisplay(device_, display_);
  ReloadSceneForState(instance_.game, screen_);
  RedrawForState(instance_.game, screen_);
  instance_.window.display_ready = true;
}

void GameProgram::DispatchWindowEvent(const WindowEvent& event) {
  switch (event.kind) {
    case WindowEventKind::kMouseMove: session_.MouseMove(event.x, event.y); break;
    case WindowEventKind::kLeftButtonDown: session_.MouseDown(event.x, event.y); break;
    case WindowEventKind::kClose: CloseGameWindow(instance_.window, window_control_); break;
    case WindowEventKind::kMinimised: instance_.window.window_active = false; break;
    case WindowEventKind::kRestored: RecreateDisplay(); break;
    case WindowEventKind::kMoved: UpdateScreenRect(display_, event.x, event.y); break;
    case WindowEventKind::kExposed: screen_.PresentFrame(); break;
    case WindowEventKind::kKeyDown:
      if (event.key == Key::kTab && event.alt && !settings_.windowed) window_->Minimise();
      session_.ChatInput(event);
      break;
    case WindowEventKind::kTextInput:
    case WindowEventKind::kTextEditing: session_.ChatInput(event); break;
  }
}

void GameProgram::RunEventLoop() {
  while (!destroy_requested_ && !window_control_.destroyed) {
    endpoint_->DispatchPending();
    WindowEvent event;
    while (window_->PollEvent(event) && !session_.Closing()) DispatchWindowEvent(event);
    if (session_.Closing()) break;
    if (client_watch_ && client_watch_->Gone()) {
      // Nobody is left to relay the game's messages or to take its result: it ends as if closed.
      CloseGameWindow(instance_.window, window_control_);
      break;
    }
    const TimeStamp frame_start = clock_.TimeMs();
    session_.Frame();
    MarkStateChange();
    ReportNewUnreadableTextures();
    if (auto_player_) auto_player_->Act(session_, clock_.TimeMs());
    if (settings_.frame_step) {
      virtual_clock_.Advance(*settings_.frame_step);
      continue;
    }
    window_->WaitForEvents(FrameWaitMs(instance_, frame_start, clock_.TimeMs()),
                           endpoint_->PollFd());
  }
}

}  // namespace wz::game
