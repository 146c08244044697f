#include "game/shell/frame_tick.h"

#include "game/shell/phases/phase_dispatch.h"

namespace wz::game {

namespace {

void AdvanceCursor(Cursor& cursor, TimeStamp now) {
  if (!cursor.visible) return;
  if (ElapsedMs(now, cursor.timer) > kCursorFrameMs) {
    cursor.timer = now;
    cursor.frame = cursor.frame >= 2 ? 0 : cursor.frame + 1;
  }
}

const Phase& CurrentPhase(const Game& game) { return PhaseOf(game.match.game_state); }

}  // namespace

void FrameTick(GameInstance& instance, ShellServices& services) {
  const TimeStamp now = services.game_services.clock.TimeMs();
  AdvanceCursor(instance.cursor, now);
  const Phase& phase = CurrentPhase(instance.game);
  if (phase.tick != nullptr) phase.tick(instance, services, now);
  instance.last_frame_state = instance.game.match.game_state;
  if (instance.window.game_closing) return;
  if (services.chat.TakeRedrawRequest()) {
    RedrawForState(instance.game, services.screen);
    return;
  }
  if (CurrentPhase(instance.game).chat_input_line) services.screen.DrawChatInputLine();
  services.screen.PresentFrame();
  services.chat.AgeChatLines();
}

void RedrawForState(const Game& game, GameScreen& screen) {
  const Phase& phase = CurrentPhase(game);
  if (phase.draw != nullptr) phase.draw(screen);
}

void ReloadSceneForState(const Game& game, GameScreen& screen) {
  if (CurrentPhase(game).has_scene) screen.ReloadScene();
}

void HandleMouseMove(GameInstance& instance, ShellServices& services, uint16_t x, uint16_t y) {
  instance.cursor.x = x;
  instance.cursor.y = y;
  const Phase& phase = CurrentPhase(instance.game);
  if (phase.hover != nullptr) phase.hover(instance, services, x, y);
}

void HandleMouseDown(GameInstance& instance, ShellServices& services, uint16_t x, uint16_t y) {
  const Phase& phase = CurrentPhase(instance.game);
  if (phase.click != nullptr) phase.click(instance, services, x, y);
}

}  // namespace wz::game
