#include "engine/display/present.h"

#include <algorithm>

#include "engine/display/display_setup.h"
#include "engine/draw/fill.h"
#include "engine/draw/image_blit.h"
#include "engine/draw/text.h"
#include "platform/display/display_result.h"

namespace wz {

// The primary surface is the window's client area, which lies at the screen rectangle S on the
// desktop. A back-buffer rectangle shown "at S" therefore lands on the same rectangle of the
// primary, and the copies below need no offset.

namespace {

// Sizes of one present: viewport (W, H), cursor position, cursor picture size and that size
// clipped to the viewport.
struct CursorBox {
  int32_t W, H, x, y, cw, ch, vw, vh;
};

CursorBox MeasureCursor(const DisplayDevice& display, const Cursor& cursor) {
  CursorBox box{};
  box.W = int32_t(display.viewport_rect.Width());
  box.H = int32_t(display.viewport_rect.Height());
  box.x = cursor.x;
  box.y = cursor.y;
  box.cw = display.cursor_images[0].header.width;
  box.ch = display.cursor_images[0].header.height;
  box.vw = box.x + box.cw > box.W ? box.W - box.x : box.cw;
  box.vh = box.y + box.ch > box.H ? box.H - box.y : box.ch;
  return box;
}

int32_t CopyToPrimary(DisplayDevice& display, const Rect& rect) {
  return display.primary->Blit(&rect, *display.back_buffer, &rect);
}

// Copies the back buffer's `dest` area into the cursor surface at `cursor_area` and draws the
// current cursor picture's `cursor_area` over it when the cursor is visible.
void ComposeCursor(DisplayDevice& display, const Cursor& cursor, const Rect& dest,
                   const Rect& cursor_area) {
  display.cursor_surface->Blit(&cursor_area, *display.back_buffer, &dest);
  const int32_t frame = cursor.frame;
  if (cursor.visible != 0 && frame >= 0 && frame < kCursorPictureCount) {
    BlitImage(*display.cursor_surface, display.cursor_images[size_t(frame)], 0, cursor_area.top,
              &cursor_area);
  }
}

void PaintChatEditBox(DisplayDevice& display) {
  Surface& primary = *display.primary;
  FillSurfaceRect(primary, kChatEditBoxRect, 0x000000);
  if (display.text == nullptr) return;
  // The box's own font: the language's face, the size of the other languages' input line.
  FontState font;
  SetTextFont(font, display.text->GetCodePage(), "", 8, 16, 0);
  const ChatEditBox& box = display.edit_box;
  const int32_t text_x = kChatEditBoxRect.left + 2;
  const int32_t text_y = kChatEditBoxRect.top + 2;
  DrawTextAt(*display.text, font, primary, text_x, text_y, 0xFFFFFF, box.text, kTextAlignLeft);
  const std::string_view before_caret =
      CutToBytes(display.text->GetCodePage(), box.text, std::min(box.caret, box.text.size()));
  const int32_t caret_x = text_x + MeasureText(*display.text, font, before_caret);
  FillSurfaceRect(primary, {caret_x, text_y, std::min(caret_x + 1, kChatEditBoxRect.right - 1),
                            text_y + 16},
                  0xFFFFFF);
}

}  // namespace

int32_t PresentFrame(DisplayDevice& display, const PresentConditions& conditions) {
  if (!conditions.window_active || !conditions.display_ready) return kDisplayOk;
  // There is no exclusive mode that another program could take from us, so no test for it here.
  if (PresentBackBuffer(display, conditions) == kDisplayErrSurfaceLost) {
    RestoreLostSurfaces(display);
    return kDisplayOk;
  }
  if (display.window != nullptr && display.primary) {
    display.window->GetPresenter().Present(*display.primary);
  }
  return kDisplayOk;
}

int32_t PresentBackBuffer(DisplayDevice& display, const PresentConditions& conditions) {
  if (!display.primary || !display.back_buffer || !display.cursor_surface) {
    return kDisplayErrGeneric;
  }
  if (display.options.japanese) return PresentAroundEditBox(display, conditions);
  const CursorBox c = MeasureCursor(display, conditions.cursor);
  if (conditions.cursor.visible == 0) return CopyToPrimary(display, display.viewport_rect);

  // Four bands around the cursor's rectangle, then the cursor itself.
  const struct {
    bool wanted;
    Rect rect;
  } bands[] = {
      {c.y > 0, {0, 0, c.W, c.y}},
      {c.y + c.ch < c.H, {0, c.y + c.ch, c.W, c.H}},
      {c.x > 0, {0, c.y, c.x, c.y + c.vh}},
      {c.x + c.cw < c.W, {c.x + c.cw, c.y, c.W, c.y + c.vh}},
  };
  for (const auto& band : bands) {
    if (!band.wanted) continue;
    if (const int32_t r = CopyToPrimary(display, band.rect); r != kDisplayOk) return r;
  }
  const Rect dest{c.x, c.y, c.x + c.vw, c.y + c.vh};
  const Rect cursor_area{0, 0, c.vw, c.vh};
  ComposeCursor(display, conditions.cursor, dest, cursor_area);
  return display.primary->Blit(&dest, *display.cursor_surface, &cursor_area);
}

int32_t PresentAroundEditBox(DisplayDevice& display, const PresentConditions& conditions) {
  if (!display.primary || !display.back_buffer || !display.cursor_surface) {
    return kDisplayErrGeneric;
  }
  const CursorBox c = MeasureCursor(display, conditions.cursor);
  const int32_t ex = kChatEditBoxRect.left;
  const int32_t ey = kChatEditBoxRect.top;
  const int32_t eh = int32_t(kChatEditBoxRect.Height());
  const int32_t box_right = kChatEditBoxRect.right;

  const struct {
    bool wanted;
    Rect rect;
  } bands[] = {
      {c.y > 0, {0, 0, c.W, std::min(c.y, ey)}},
      {c.x > 0 && c.y < ey, {0, c.y, c.x, std::min(c.y + c.ch, ey)}},
      {c.x + c.cw < c.W && c.y < ey, {c.x + c.cw, c.y, c.W, std::min(c.y + c.ch, ey)}},
      {c.y + c.ch < ey, {0, c.y + c.ch, c.W, ey}},
      {true, {box_right, ey, c.W, c.H}},
      {true, {0, ey, ex, ey + eh}},
      {true, {0, ey + eh, box_right, c.H}},
  };
  for (const auto& band : bands) {
    if (!band.wanted) continue;
    if (const int32_t r = CopyToPrimary(display, band.rect); r != kDisplayOk) return r;
  }

  // The cursor never covers the box: it is cut at the box's top edge or starts below it.
  Rect dest{c.x, c.y, c.x + c.vw, c.y + c.vh};
  Rect cursor_area{0, 0, c.vw, c.vh};
  if (c.x < box_right) {
    if (c.y < ey && ey < c.y + c.vh) {
      dest.bottom = ey;
      cursor_area.bottom = ey - c.y;
    } else if (ey <= c.y && c.y < ey + eh && ey + eh < c.y + c.vh) {
      dest.top = ey + eh;
      cursor_area.top = ey + eh - c.y;
    }
  }
  ComposeCursor(display, conditions.cursor, dest, cursor_area);

  if (conditions.loading_screen) {
    CopyToPrimary(display, kChatEditBoxRect);
    display.edit_box_overdrawn = 1;
  } else if (display.edit_box_overdrawn != 0 || display.edit_box.changed) {
    PaintChatEditBox(display);
    display.edit_box_overdrawn = 0;
    display.edit_box.changed = false;
  }
  return display.primary->Blit(&dest, *display.cursor_surface, &cursor_area);
}

void SetChatEditBox(DisplayDevice& display, std::string_view text, size_t caret) {
  ChatEditBox& box = display.edit_box;
  if (box.text == text && box.caret == caret) return;
  box.text.assign(text);
  box.caret = caret;
  box.changed = true;
}

}  // namespace wz
