#include "display_screen.h"

#include "engine/display/present.h"
#include "engine/draw/fill.h"

namespace wz {

namespace {

constexpr Rect kWaitingBox{150, 260, 650, 340};
constexpr uint32_t kYellow = 0xFFFF00;

}  // namespace

void DisplayScreen::DrawLoadingPicture() {
  if (display_.back_buffer) FillSurface(*display_.back_buffer, 0x000000);
}

void DisplayScreen::PresentFrame() {
  if (instance_ == nullptr) return;
  const ShellState& shell = instance_->shell;
  display_.cursor.visible = shell.cursor_visible;
  display_.cursor.frame = shell.cursor_frame;
  display_.cursor.x = shell.cursor_x;
  display_.cursor.y = shell.cursor_y;
  const GameState state = instance_->game.match.game_state;
  wz::PresentFrame(display_, {shell.window_active, shell.display_ready,
                              state == STATE_STARTUP || state == STATE_LOAD_HOLE});
}

void DisplayScreen::DrawWaitingBox(std::string_view first_line, std::string_view second_line) {
  if (!display_.back_buffer || text_ == nullptr || instance_ == nullptr) return;
  Surface& surface = *display_.back_buffer;
  FillSurfaceRect(surface, kWaitingBox, 0x000000);
  OutlineRect(surface, kWaitingBox, kYellow);
  FontState font;
  SetTextFont(font, text_->GetCodePage(), instance_->shell.language_font, 8, 16, 1);
  DrawTextAt(*text_, font, surface, 400, 280, kYellow, first_line, kTextAlignCenter);
  DrawTextAt(*text_, font, surface, 400, 304, kYellow, second_line, kTextAlignCenter);
}

}  // namespace wz
