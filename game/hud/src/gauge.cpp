#include <algorithm>

#include "game/hud/hud_layout.h"
#include "game/hud/picture_drawing.h"
#include "game/hud/shot_view.h"

namespace wz::game {

namespace {

constexpr int32_t kGaugeTop = kGaugePictureCount - 1;
constexpr HudPoint kArrowAfterClick{652, 381};

}  // namespace

int32_t GaugeValue(const SwingState& swing, bool rising, TimeStamp now) {
  const int64_t speed = swing.gauge_speed;
  if (rising) return static_cast<int32_t>(std::min<int64_t>(
      int64_t{ElapsedMs(now, swing.gauge_start)} * speed / 1000 + 1, INT32_MAX));
  const int64_t first_phase = ElapsedMs(swing.first_click, swing.gauge_start);
  const int64_t since_click = ElapsedMs(now, swing.first_click);
  return static_cast<int32_t>(std::clamp<int64_t>((first_phase - since_click) * speed / 1000,
                                                  INT32_MIN, INT32_MAX));
}

void DrawGauge(const HudContext& hud, const HudFrame& frame) {
  const SwingState& swing = hud.own.swing;
  const HudPictures& p = hud.pictures;
  HudState& s = hud.state;
  if (frame.beginner) ToggleBeginnerBlink(hud);

  const int32_t value = GaugeValue(swing, hud.gauge.running != 0, hud.now);
  if (value != s.gauge_drawn) {
    s.gauge_drawn = value;
    const size_t shown = static_cast<size_t>(std::clamp(value, 0, kGaugeTop));
    DrawPicture(hud.back_buffer, p.gauge[shown], kGaugeOrigin.x, kGaugeOrigin.y);
    if (frame.beginner) {
      DrawPicture(hud.back_buffer, p.guides[2], kBeginnerGuide.x, kBeginnerGuide.y);
    }
  }
  const PaletteImage& arrow = p.small_arrows[s.blink & 1];
  const size_t mark = static_cast<size_t>(
      std::clamp(swing.power_hint_mark, 0, static_cast<int32_t>(kPowerHintArrows.size()) - 1));
  const HudPoint at = kPowerHintArrows[mark];
  switch (frame.gauge_arrow) {
    case GaugeArrow::kAtHintMark: DrawPicture(hud.back_buffer, arrow, at.x, at.y); break;
    case GaugeArrow::kClearHintMark:
      RestoreViewArea(hud, at.x, at.y, PictureWidth(arrow), PictureHeight(arrow));
      break;
    case GaugeArrow::kAfterClick:
      DrawPicture(hud.back_buffer, arrow, kArrowAfterClick.x, kArrowAfterClick.y);
      break;
    case GaugeArrow::kNone: break;
  }
}

}  // namespace wz::game
