// The clubs' pictures: each shows one of the club's holes from above, laid out by the same plan
// the terrain of the hole is built from, under the club's name.

#include <array>
#include <numeric>

#include "client_art.h"
#include "engine/geometry/surface_kind.h"
#include "platform/text/text_renderer.h"
#include "tools/kit/course_catalog.h"
#include "tools/kit/hole_layout.h"
#include "tools/kit/numbered_name.h"

namespace wz::tools {
namespace {

constexpr int32_t kLargeWidth = 128;
constexpr int32_t kLargeHeight = 230;
constexpr int32_t kHeaderHeight = 30;
constexpr int32_t kFooterHeight = 30;
constexpr int32_t kSmallWidth = 170;
constexpr int32_t kSmallHeight = 28;

Rgba GroundColour(SurfaceKind kind, bool links) {
  switch (kind) {
    case SURFACE_TEE: return FromHex(0x6EBE5A);
    case SURFACE_FAIRWAY: return FromHex(0x62B244);
    case SURFACE_GREEN:
    case SURFACE_OTHER_GREEN: return FromHex(0x8ADC6E);
    case SURFACE_BUNKER: return FromHex(0xE8D6A0);
    case SURFACE_WAY: return FromHex(0xAAAAA0);
    case SURFACE_WATER: return FromHex(0x3C78C8);
    case SURFACE_OUT_OF_BOUNDS: return links ? FromHex(0xB0AA78) : FromHex(0x26542A);
    default: return links ? FromHex(0x7A9A4E) : FromHex(0x3A782E);
  }
}

// The club's show hole: its first short hole over water, which fills the picture, else its first.
size_t ShowHole(const ClubPlan& club) {
  for (size_t h = 0; h < club.holes.size(); ++h) {
    if (club.holes[h].water && club.holes[h].par == 3) return h;
  }
  return 0;
}

// The hole from above, tee at the bottom and green at the top, with its trees and the flag.
Canvas HoleView(const ClubPlan& club, size_t hole, int32_t w, int32_t h, uint64_t seed) {
  const HoleLayout l = PlanHole(club.holes[hole], club.links, KitRandom(seed));
  const double z_near = -30;
  const double z_far = l.plan.length_yards + 40;
  const double yards = (z_far - z_near) / h;  // per pixel
  const double x_mid = l.bend_amount / 2;
  const auto px = [&](double x) { return (x - x_mid) / yards + w / 2.0; };
  const auto py = [&](double z) { return (z_far - z) / yards; };
  Canvas c(w, h);
  for (int32_t j = 0; j < h; ++j) {
    const double z = z_far - (j + 0.5) * yards;
    for (int32_t i = 0; i < w; ++i) {
      const double x = x_mid + (i + 0.5 - w / 2.0) * yards;
      const SurfaceKind kind = l.SurfaceAt(x, z);
      Rgba colour = GroundColour(kind, club.links);
      // Mowing stripes across the fairway.
      if (kind == SURFACE_FAIRWAY && static_cast<int32_t>(z / 12) % 2 == 0) colour = Shade(colour, 1.08);
      c.Set(i, j, colour);
    }
  }
  for (const TreeSpot& tree : l.trees) {
    const Rgba leaf = tree.turning ? FromHex(0x2E6A2A) : FromHex(0x1F4A26);
    c.FillCircle(px(tree.x) + 0.8, py(tree.z) + 0.8, tree.height / yards * 0.35 + 1.2, Rgba{0, 0, 0, 90});
    c.FillCircle(px(tree.x), py(tree.z), tree.height / yards * 0.35 + 1.2, leaf);
  }
  const double fx = px(l.green_x);
  const double fy = py(l.green_z);
  c.Line(fx, fy, fx, fy - 11, 1.2, kHudWhite);
  c.FillPolygon({fx, fy - 11, fx + 7, fy - 8.5, fx, fy - 6}, FromHex(0xE03C32));
  return c;
}

int32_t ParOf(const ClubPlan& club) {
  return std::accumulate(club.holes.begin(), club.holes.end(), 0,
                         [](int32_t sum, const HolePlan& hole) { return sum + hole.par; });
}

// Pixels outside a rounded rectangle over the whole canvas become transparent.
void RoundCorners(Canvas& c, double radius) {
  Canvas mask(c.width(), c.height());
  mask.FillRoundRect(0, 0, c.width(), c.height(), radius, kHudWhite);
  for (int32_t y = 0; y < c.height(); ++y) {
    for (int32_t x = 0; x < c.width(); ++x) {
      Rgba p = c.At(x, y);
      p.a = static_cast<uint8_t>(p.a * mask.At(x, y).a / 255);
      c.Set(x, y, p);
    }
  }
}

Canvas LargePicture(TextRenderer& text, const ClubPlan& club, size_t number, const std::string& name,
                    const std::string& footer, ButtonLook look) {
  Canvas c(kLargeWidth, kLargeHeight, kHudNavy);
  c.VerticalGradient(0, 0, kLargeWidth, kHeaderHeight, kHudNavyLight, kHudNavy);
  DrawCaptionCentred(c, text, Fitted(text, ClientCaption(13, kHudWhite), name, kLargeWidth - 10), name,
                     kLargeWidth / 2, kHeaderHeight / 2);
  const int32_t view_height = kLargeHeight - kHeaderHeight - kFooterHeight;
  c.Draw(HoleView(club, ShowHole(club), kLargeWidth, view_height, 40 + number), 0, kHeaderHeight);
  c.FillRect(0, kHeaderHeight - 1, kLargeWidth, 1, kHudGold);
  c.FillRect(0, kLargeHeight - kFooterHeight, kLargeWidth, 1, kHudGold);
  DrawCaptionCentred(c, text, Fitted(text, ClientCaption(12, kHudGold), footer, kLargeWidth - 10),
                     footer, kLargeWidth / 2, kLargeHeight - kFooterHeight / 2);
  if (look == ButtonLook::kPressed) c.FillRect(0, 0, kLargeWidth, kLargeHeight, Rgba{0, 0, 0, 70});
  // The rim: thin gold, bright and doubled under the cursor.
  Canvas rim(kLargeWidth, kLargeHeight);
  rim.FillRoundRect(0, 0, kLargeWidth, kLargeHeight, 10, kHudGold);
  const int32_t inner = look == ButtonLook::kHover || look == ButtonLook::kPressed ? 3 : 1;
  Canvas hole_in_rim(kLargeWidth, kLargeHeight);
  hole_in_rim.FillRoundRect(inner, inner, kLargeWidth - 2 * inner, kLargeHeight - 2 * inner, 10 - inner,
                            kHudWhite);
  for (int32_t y = 0; y < kLargeHeight; ++y) {
    for (int32_t x = 0; x < kLargeWidth; ++x) {
      const double coverage = (rim.At(x, y).a - hole_in_rim.At(x, y).a) / 255.0;
      if (coverage > 0) c.Blend(x, y, kHudGold, coverage);
    }
  }
  RoundCorners(c, 10);
  return c;
}

// The room's small picture: the club's name on a plate with a flag.
Canvas SmallPicture(TextRenderer& text, const std::string& name) {
  Canvas c(kSmallWidth, kSmallHeight);
  c.FillRoundRect(0, 0, kSmallWidth, kSmallHeight, 7, kHudGold);
  c.FillRoundRect(1, 1, kSmallWidth - 2, kSmallHeight - 2, 6, kHudNavy);
  c.FillEllipse(15, 21, 9, 3, FromHex(0x8ADC6E));
  c.Line(15, 21, 15, 6, 1.4, kHudWhite);
  c.FillPolygon({15, 6, 24, 9, 15, 12}, FromHex(0xE03C32));
  DrawCaption(c, text, Fitted(text, ClientCaption(13, kHudWhite), name, kSmallWidth - 36), name, 30, 6);
  return c;
}

}  // namespace

std::vector<ClientPicture> ClubPictures(TextRenderer& text, const Say& say) {
  std::vector<ClientPicture> out;
  const auto& clubs = KitClubs();
  for (size_t n = 0; n < clubs.size(); ++n) {
    const ClubPlan& club = clubs[n];
    const std::string name = say(club.name_english, club.name_korean, club.name_japanese);
    const std::string par = std::to_string(ParOf(club));
    const std::string footer = say("18 holes, par " + par, "18홀 · 파 " + par, "18ホール・パー" + par);
    out.push_back({NumberedName("ClubSmall_", static_cast<int>(n), ".bmp"), SmallPicture(text, name)});
    out.push_back({NumberedName("ClubLarge_", static_cast<int>(n), ".bmp"), LargePicture(text, club, n, name, footer, ButtonLook::kNormal)});
    const std::array<std::pair<std::string_view, ButtonLook>, 3> states = {
        {{"Up", ButtonLook::kNormal}, {"Ov", ButtonLook::kHover}, {"Dn", ButtonLook::kPressed}}};
    for (const auto& [state, look] : states) {
      out.push_back({NumberedName("ClubLarge_", static_cast<int>(n), std::string(state) + ".bmp"),
                     LargePicture(text, club, n, name, footer, look)});
    }
  }
  return out;
}

}  // namespace wz::tools
