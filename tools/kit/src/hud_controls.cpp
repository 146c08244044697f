#include "tools/kit/hud_pictures.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "game/records/club_table.h"
#include "tools/kit/hud_style.h"

namespace wz::tools {

namespace {

// The shot dial: the "SHOT" button in the middle, a ring on which the angle and curve arrows sit
// (their own pictures), and an outer track that the gauge fills.
constexpr int32_t kDialWidth = 136;
constexpr int32_t kDialHeight = 148;
constexpr double kDialX = 69;
constexpr double kDialY = 84;
constexpr double kGaugeRadius = 60;

// The gauge arc runs clockwise from the bottom (7 o'clock) round to 5 o'clock.
constexpr double kArcStart = std::numbers::pi * 0.75;
constexpr double kArcSweep = std::numbers::pi * 1.5;

double ArcAngle(double fraction) { return kArcStart + kArcSweep * fraction; }

void ArcBand(Canvas& c, double from, double to, double radius, double width, Rgba colour) {
  const int steps = std::max(2, static_cast<int>((to - from) * radius / 2));
  for (int i = 0; i <= steps; ++i) {
    const double a = from + (to - from) * i / steps;
    c.FillCircle(kDialX + std::cos(a) * radius, kDialY + std::sin(a) * radius, width / 2, colour);
  }
}

// A mark across the track at a gauge value.
void GaugeMark(Canvas& c, int32_t value, Rgba colour) {
  const double a = ArcAngle(double(value) / kGaugeMaximum);
  c.Line(kDialX + std::cos(a) * (kGaugeRadius - 7), kDialY + std::sin(a) * (kGaugeRadius - 7),
         kDialX + std::cos(a) * (kGaugeRadius + 6), kDialY + std::sin(a) * (kGaugeRadius + 6), 3,
         colour);
}

Canvas ShotDial(TextRenderer& text, bool lit, int32_t gauge) {
  Canvas c(kDialWidth, kDialHeight);
  // Outer track; the fill turns red past the full swing. The two marks are where the swing's
  // clicks count best: the gold one is the full swing, the white one the return click.
  ArcBand(c, ArcAngle(0), ArcAngle(1), kGaugeRadius, 11, {10, 14, 34, 230});
  if (gauge > 0) {
    const double f = double(std::min(gauge, kGaugeMaximum)) / kGaugeMaximum;
    const double full = double(kGaugeFullSwing) / kGaugeMaximum;
    const int steps = std::max(1, gauge);
    for (int i = 0; i < steps; ++i) {
      const double t = double(i) / kGaugeMaximum;
      const Rgba colour = t < full / 2 ? Mix({60, 220, 90, 255}, {250, 230, 60, 255}, t * 2 / full)
                         : t < full   ? Mix({250, 230, 60, 255}, {250, 120, 40, 255},
                                            (t - full / 2) * 2 / full)
                                      : Rgba{240, 40, 40, 255};
      ArcBand(c, ArcAngle(t), ArcAngle(std::min(f, t + 1.0 / kGaugeMaximum)), kGaugeRadius, 9,
              colour);
    }
  }
  GaugeMark(c, kGaugeReturnMark, kHudWhite);
  GaugeMark(c, kGaugeFullSwing, kHudGold);
  // The arrow ring and the button.
  c.Ring(kDialX, kDialY, 40, 3, {150, 170, 220, 200});
  c.FillCircle(kDialX + 1, kDialY + 2, 28, kHudShadow);
  c.FillCircle(kDialX, kDialY, 28, lit ? kHudGold : Rgba{150, 170, 220, 255});
  c.FillCircle(kDialX, kDialY, 26, lit ? Rgba{200, 40, 30, 255} : Rgba{160, 28, 24, 255});
  c.FillEllipse(kDialX, kDialY - 10, 20, 12, {255, 255, 255, 40});
  DrawCaptionCentred(c, text, HudCaption(15, lit ? Rgba{255, 240, 170, 255} : kHudWhite), "SHOT",
                     static_cast<int32_t>(kDialX), static_cast<int32_t>(kDialY) - 1);
  return c;
}

// A triangle arrow button pointing in `direction` (0 up, 1 down, 2 left, 3 right).
Canvas ArrowButton(int direction, bool pressed) {
  const bool vertical = direction < 2;
  const int32_t w = vertical ? 28 : 18;
  const int32_t h = vertical ? 18 : 28;
  Canvas c(w, h);
  c.FillRoundRect(0.5, 0.5, w - 1, h - 1, 6, pressed ? kHudGold : Rgba{150, 170, 220, 255});
  c.FillRoundRect(1.5, 1.5, w - 3, h - 3, 5, pressed ? Rgba{200, 120, 30, 255} : kHudNavy);
  std::vector<double> tri;
  const double cx = w / 2.0, cy = h / 2.0;
  switch (direction) {
    case 0: tri = {cx, cy - 5, cx + 7, cy + 4, cx - 7, cy + 4}; break;
    case 1: tri = {cx, cy + 5, cx - 7, cy - 4, cx + 7, cy - 4}; break;
    case 2: tri = {cx - 5, cy, cx + 4, cy - 7, cx + 4, cy + 7}; break;
    default: tri = {cx + 5, cy, cx - 4, cy + 7, cx - 4, cy - 7}; break;
  }
  c.FillPolygon(tri, pressed ? kHudWhite : Rgba{255, 226, 140, 255});
  return c;
}

// The selector shown above the dial: five steps, the chosen one lit, with a sketch of the shot.
Canvas Selector(bool curve, int value) {
  Canvas c(80, 20);
  HudPanel(c, 0, 0, 80, 20, 6, ButtonLook::kNormal);
  if (curve) {
    const double bend = (value - 2) * 4.0;
    for (int i = 0; i < 12; ++i) {
      const double t = i / 11.0;
      c.FillCircle(6 + t * 18, 15 - t * 10 + 0, 1.2, kHudWhite);
      c.FillCircle(6 + t * 18 + bend * std::sin(t * std::numbers::pi) * 0.6, 15 - t * 10, 1.2, kHudWhite);
    }
  } else {
    const double height = 4 + value * 2.5;
    for (int i = 0; i < 14; ++i) {
      const double t = i / 13.0;
      c.FillCircle(4 + t * 22, 16 - std::sin(t * std::numbers::pi) * height, 1.1, kHudWhite);
    }
  }
  for (int i = 0; i < 5; ++i) {
    const double x = 36 + i * 9.5;
    c.FillCircle(x, 10, i == value ? 4 : 3, i == value ? kHudGold : Rgba{90, 100, 140, 255});
  }
  return c;
}

// The club menu: a bag with the fourteen clubs fanned out; the hovered club glows.
struct ClubSpot {
  int left, top, right, bottom;
};
constexpr std::array<ClubSpot, kClubCount> kClubSpots = {{
    {144, 41, 182, 66}, {206, 4, 239, 31}, {234, 34, 272, 62}, {235, 70, 273, 94},
    {131, 75, 157, 103}, {166, 79, 186, 113}, {190, 86, 210, 121}, {216, 92, 234, 126},
    {131, 118, 163, 149}, {167, 123, 191, 157}, {195, 128, 218, 162}, {133, 158, 165, 182},
    {170, 170, 196, 197}, {208, 177, 240, 200},
}};
constexpr int32_t kMenuWidth = 286;
constexpr int32_t kMenuHeight = 212;

Canvas ClubMenu(TextRenderer& text, int lit_club) {
  Canvas c(kMenuWidth, kMenuHeight);
  HudPanel(c, 0, 0, kMenuWidth, kMenuHeight, 12, ButtonLook::kNormal);
  // The name plate where the game writes the hovered club's name and nickname.
  c.FillRoundRect(8, 2, 112, 40, 6, {8, 12, 34, 200});
  // The bag behind the clubs.
  c.FillRoundRect(124, 20, 156, 186, 30, {92, 36, 30, 255});
  c.FillRoundRect(132, 28, 140, 170, 26, {150, 56, 44, 255});
  c.FillRect(126, 110, 152, 10, {220, 190, 120, 255});
  for (int club = 0; club < kClubCount; ++club) {
    const ClubSpot s = kClubSpots[static_cast<size_t>(club)];
    const double cx = (s.left + s.right) / 2.0;
    const double cy = (s.top + s.bottom) / 2.0;
    const double w = s.right - s.left;
    const double h = s.bottom - s.top;
    if (club == lit_club) c.FillRoundRect(s.left - 3, s.top - 3, w + 6, h + 6, 8, {255, 220, 90, 230});
    const Rgba head = club < 4 ? Rgba{60, 60, 70, 255} : club == 13 ? Rgba{180, 180, 190, 255}
                                                                       : Rgba{200, 205, 215, 255};
    c.FillRoundRect(s.left, s.top, w, h, 6, Shade(head, club == lit_club ? 1.25 : 1.0));
    c.FrameRect(s.left, s.top, static_cast<int32_t>(w), static_cast<int32_t>(h), {20, 20, 20, 140});
    const std::string code(kClubTable[static_cast<size_t>(club)].code);
    DrawCaptionCentred(c, text, HudCaption(12, club < 4 ? kHudWhite : Rgba{20, 24, 50, 255}, true),
                       code, static_cast<int32_t>(cx), static_cast<int32_t>(cy));
  }
  DrawCaptionCentred(c, text, HudCaption(11, {170, 180, 210, 255}, false), "Choose a club", 64, 200);
  return c;
}

// The menu opening: frame 2 shows little of it, frame 0 nearly all.
Canvas ClubMenuFrame(const Canvas& menu, int frame) {
  Canvas c(menu.width(), menu.height());
  const int32_t shown = menu.height() * (3 - frame) / 4;
  for (int32_t y = 0; y < shown; ++y) {
    for (int32_t x = 0; x < menu.width(); ++x) c.Set(x, menu.height() - shown + y, menu.At(x, y));
  }
  return c;
}

Canvas IconToggle(TextRenderer& text, int32_t w, int32_t h, bool on, bool hover, bool golfer) {
  Canvas c = HudButton(text, w, h, "", on ? (hover ? ButtonLook::kHover : ButtonLook::kNormal)
                                          : (hover ? ButtonLook::kPressed : ButtonLook::kOff), 12);
  const Rgba ink = on ? Rgba{255, 236, 170, 255} : Rgba{170, 170, 170, 255};
  if (golfer) {
    const double cx = w / 2.0;
    c.FillCircle(cx, 9, 4, ink);
    c.Line(cx, 13, cx, 24, 3, ink);
    c.Line(cx, 24, cx - 5, 33, 2.5, ink);
    c.Line(cx, 24, cx + 5, 33, 2.5, ink);
    c.Line(cx, 16, cx + 9, 8, 2, ink);
    c.Line(cx + 9, 8, cx + 3, 30, 1.5, ink);
  } else {
    for (int i = 0; i < 4; ++i) {
      c.Line(8 + i * 5, 6, 4 + i * 7, h - 6, 1.2, ink);
      c.Line(6, 8 + i * 5, w / 2.0 - 4, 8 + i * 5, 1.2, ink);
    }
    DrawCaptionCentred(c, text, HudCaption(11, ink), "GRID", w - 17, h / 2 - 1);
  }
  if (!on) c.Line(4, h - 4, w - 4, 4, 2.5, {220, 60, 60, 255});
  return c;
}

}  // namespace

std::vector<NamedPicture> HudControls(TextRenderer& text) {
  std::vector<NamedPicture> out;
  out.emplace_back("BShot", ShotDial(text, false, 0));
  out.emplace_back("BShotOn", ShotDial(text, true, 0));
  for (int v = 0; v <= kGaugeMaximum; ++v) {
    char name[24];
    std::snprintf(name, sizeof name, "Shot/AShot%03d", v);
    out.emplace_back(name, ShotDial(text, true, v));
  }

  out.emplace_back("BClub", HudButton(text, 64, 54, "CLUB", ButtonLook::kNormal, 14));
  out.emplace_back("BClubOn", HudButton(text, 64, 54, "CLUB", ButtonLook::kHover, 14));
  const Canvas menu = ClubMenu(text, -1);
  out.emplace_back("BClubBk", menu);
  for (int club = 0; club < kClubCount; ++club) {
    char name[16];
    std::snprintf(name, sizeof name, "BClub_%02d", club);
    out.emplace_back(name, ClubMenu(text, club));
  }
  for (int frame = 0; frame < 3; ++frame) {
    out.emplace_back("BClubM" + std::to_string(frame), ClubMenuFrame(menu, frame));
  }

  Canvas close(16, 16);
  close.FillRoundRect(0, 0, 16, 16, 4, {170, 30, 30, 255});
  close.Line(4.5, 4.5, 11.5, 11.5, 2.2, kHudWhite);
  close.Line(11.5, 4.5, 4.5, 11.5, 2.2, kHudWhite);
  out.emplace_back("BClose", close);

  out.emplace_back("BGolfOn", IconToggle(text, 40, 40, true, false, true));
  out.emplace_back("BGolfOnU", IconToggle(text, 40, 40, true, true, true));
  out.emplace_back("BGolfOf", IconToggle(text, 40, 40, false, false, true));
  out.emplace_back("BGolfOfU", IconToggle(text, 40, 40, false, true, true));
  out.emplace_back("BGridOn", IconToggle(text, 56, 28, true, false, false));
  out.emplace_back("BGridOnU", IconToggle(text, 56, 28, true, true, false));
  out.emplace_back("BGridOf", IconToggle(text, 56, 28, false, false, false));
  out.emplace_back("BGridOfU", IconToggle(text, 56, 28, false, true, false));

  out.emplace_back("BSpinFalse", HudButton(text, 34, 26, "SPIN", ButtonLook::kOff, 11));
  out.emplace_back("BSpinFalseOver", HudButton(text, 34, 26, "SPIN", ButtonLook::kPressed, 11));
  out.emplace_back("BSpinTrue", HudButton(text, 34, 26, "SPIN", ButtonLook::kNormal, 11));
  out.emplace_back("BSpinTrueOver", HudButton(text, 34, 26, "SPIN", ButtonLook::kHover, 11));
  for (bool on : {false, true}) {
    Canvas power(30, 30);
    power.FillCircle(15, 16, 14, kHudShadow);
    power.FillCircle(15, 15, 14, on ? kHudGold : Rgba{150, 170, 220, 255});
    power.FillCircle(15, 15, 12, on ? Rgba{240, 110, 20, 255} : Rgba{190, 70, 20, 255});
    power.FillEllipse(15, 10, 8, 5, {255, 255, 255, 60});
    DrawCaptionCentred(power, text, HudCaption(14, kHudWhite), "P", 15, 14);
    out.emplace_back(on ? "BPowOn" : "BPow", power);
  }
  out.emplace_back("BChat", HudButton(text, 56, 24, "CHAT", ButtonLook::kNormal, 12));
  out.emplace_back("BChatD", HudButton(text, 56, 24, "CHAT", ButtonLook::kHover, 12));
  out.emplace_back("BGive", HudButton(text, 72, 26, "GIVE", ButtonLook::kNormal, 13));
  out.emplace_back("BGiveOn", HudButton(text, 72, 26, "GIVE", ButtonLook::kHover, 13));
  for (int v = 0; v < 5; ++v) {
    out.emplace_back("BAngleStep" + std::to_string(v), Selector(false, v));
    out.emplace_back("BCurveStep" + std::to_string(v), Selector(true, v));
  }
  out.emplace_back("BAngleUp", ArrowButton(0, false));
  out.emplace_back("BAngleUpD", ArrowButton(0, true));
  out.emplace_back("BAngleDn", ArrowButton(1, false));
  out.emplace_back("BAngleDnD", ArrowButton(1, true));
  out.emplace_back("BCurveLeft", ArrowButton(2, false));
  out.emplace_back("BCurveLeftD", ArrowButton(2, true));
  out.emplace_back("BCurveRight", ArrowButton(3, false));
  out.emplace_back("BCurveRightD", ArrowButton(3, true));
  return out;
}

}  // namespace wz::tools
