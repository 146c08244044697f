#include "tools/kit/golfer_strips.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "tools/kit/golfer_frames.h"

namespace wz::tools {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// How a golfer looks: clothes, skin and build by type; the women's figures are slimmer, wear a
// skirt and a ponytail.
struct GolferLook {
  Rgba shirt, trousers, cap, skin, hair, shoe;
  double build = 1.0;  // shoulder and hip width factor
  bool woman = false;
};

GolferLook LookOf(int32_t sex, int32_t type) {
  constexpr std::array<uint32_t, 8> kShirts = {0xD83A34, 0x2F6FD0, 0xF2F2F2, 0x2E9A58,
                                               0xF0B42C, 0x7A3FB8, 0xF07AA8, 0x303848};
  constexpr std::array<uint32_t, 8> kTrousers = {0xF2EEE4, 0x26304A, 0x3A3A3A, 0xD8C8A0,
                                                 0x1E2A4A, 0xEDEDED, 0xFFFFFF, 0x8C6A48};
  constexpr std::array<uint32_t, 8> kCaps = {0xFFFFFF, 0xF2F2F2, 0x1E2A6A, 0xFFFFFF,
                                             0x222222, 0xF4D03F, 0xFFFFFF, 0xC0392B};
  constexpr std::array<uint32_t, 4> kSkins = {0xF1C7A5, 0xE0AC84, 0xC68958, 0x8D5A3A};
  constexpr std::array<uint32_t, 4> kHair = {0x2B1D14, 0x5A3A22, 0x1A1A1A, 0xB8873A};
  const size_t t = static_cast<size_t>(type) % 8;
  GolferLook look;
  look.shirt = FromHex(kShirts[t]);
  look.trousers = FromHex(kTrousers[(t + static_cast<size_t>(sex) * 3) % 8]);
  look.cap = FromHex(kCaps[t]);
  look.skin = FromHex(kSkins[(t * 3 + static_cast<size_t>(sex)) % 4]);
  look.hair = FromHex(kHair[(t + static_cast<size_t>(sex)) % 4]);
  look.shoe = t % 2 ? FromHex(0xFFFFFF) : FromHex(0x3A2A20);
  look.woman = sex == 1;
  look.build = (look.woman ? 0.86 : 1.0) * (0.94 + 0.04 * static_cast<double>(t % 4));
  return look;
}

// One frame of the swing: the arms' angle about the shoulders (0 hanging straight down, positive
// toward the target on the right), the wrists' cock added to the club, and how far the body has
// turned through (0 address, 1 finish).
struct Pose {
  double arms = 0;
  double cock = 0;
  double turn = 0;
};

std::vector<Pose> SwingPoses(int32_t kind) {
  switch (kind) {
    case 0:  // drive: the widest arc
      return {{0, 0, 0},       {-28, -6, 0},    {-64, -28, 0},   {-100, -62, 0},  {-132, -88, 0},
              {-150, -96, 0},  {-72, -78, 0.1}, {0, 0, 0.35},    {55, 25, 0.6},   {105, 55, 0.8},
              {140, 80, 0.95}, {160, 98, 1},    {164, 102, 1},   {164, 102, 1}};
    case 1:  // iron
      return {{0, 0, 0},       {-25, -6, 0},    {-60, -26, 0},   {-95, -60, 0},   {-124, -84, 0},
              {-138, -92, 0},  {-68, -74, 0.1}, {0, 0, 0.35},    {50, 22, 0.6},   {98, 50, 0.8},
              {132, 74, 0.95}, {152, 92, 1},    {156, 96, 1},    {156, 96, 1}};
    case 2:  // approach: three-quarter swing, short finish
      return {{0, 0, 0},       {-30, -8, 0},    {-64, -34, 0},   {-96, -62, 0},  {-104, -70, 0},
              {-62, -52, 0.1}, {0, 0, 0.35},    {44, 16, 0.6},   {84, 40, 0.8},  {108, 58, 0.95},
              {118, 68, 1},    {118, 68, 1}};
    case 3:  // missed: a hurried top, a late lunge and a stunted finish
      return {{0, 0, 0},       {-30, -8, 0},    {-70, -36, 0},   {-112, -72, 0},  {-140, -92, 0},
              {-140, -92, 0},  {-118, -90, 0},  {-60, -72, 0.1}, {6, -12, 0.3},   {30, 8, 0.45},
              {52, 18, 0.55},  {58, 22, 0.6},   {50, 18, 0.55},  {48, 16, 0.55}};
    default:  // putt: a small pendulum, no wrists
      return {{0, 0, 0},  {-6, 0, 0},  {-12, 0, 0}, {-16, 0, 0}, {-8, 0, 0},
              {0, 0, 0},  {8, 0, 0},   {15, 0, 0},  {19, 0, 0},  {19, 0, 0}};
  }
}

void DrawGolfer(Canvas& c, int32_t y0, const GolferLook& look, const Pose& pose, int32_t kind) {
  const bool putt = kind == 4;
  const double cx = kSwingFrameWidth / 2.0;
  // The body leans over the ball a little more for the putt and rises toward the finish.
  const double crouch = putt ? 14 : 6 * (1 - pose.turn);
  const double hip_shift = 10 * pose.turn;  // weight moves onto the front (right) foot
  const double feet_y = y0 + 306;
  const double hip_y = y0 + 196 + crouch * 0.5;
  const double shoulder_y = y0 + 122 + crouch;
  const double head_y = shoulder_y - 30;
  const double hip_x = cx + hip_shift;
  const double shoulder_x = cx + hip_shift * 0.6;
  const double hip_half = 21 * look.build;
  // Shoulders look narrower while the body is turned away or through.
  const double turned = std::abs(std::sin(pose.arms * kDegree * 0.5));
  const double shoulder_half = 28 * look.build * (1 - 0.3 * turned);

  // Legs: the back (left) heel lifts onto its toe in the finish.
  const double back_foot_x = cx - 30, front_foot_x = cx + 30;
  const double back_heel_lift = 10 * pose.turn;
  const double knee_y = (hip_y + feet_y) / 2;
  c.TaperedLine(hip_x - hip_half * 0.5, hip_y, back_foot_x + 6 + 10 * pose.turn, knee_y + 4, 17, 13, look.trousers);
  c.TaperedLine(back_foot_x + 6 + 10 * pose.turn, knee_y + 4, back_foot_x + 4 + 8 * pose.turn,
                feet_y - 6 - back_heel_lift, 13, 10, look.trousers);
  c.TaperedLine(hip_x + hip_half * 0.5, hip_y, front_foot_x - 4, knee_y + 2, 17, 13, look.trousers);
  c.TaperedLine(front_foot_x - 4, knee_y + 2, front_foot_x - 2, feet_y - 6, 13, 10, look.trousers);
  if (look.woman) {
    c.FillPolygon({hip_x - hip_half - 2, hip_y - 8, hip_x + hip_half + 2, hip_y - 8,
                   hip_x + hip_half + 10, hip_y + 34, hip_x - hip_half - 10, hip_y + 34},
                  Shade(look.trousers, 0.92));
  }
  c.FillEllipse(back_foot_x + 2 + 8 * pose.turn, feet_y - 2 - back_heel_lift * 0.5, 11, 5, look.shoe);
  c.FillEllipse(front_foot_x + 2, feet_y - 2, 11, 5, look.shoe);

  // Torso: a tapered block from the shoulders to the hips, with a belt.
  c.FillPolygon({shoulder_x - shoulder_half, shoulder_y - 4, shoulder_x + shoulder_half, shoulder_y - 4,
                 hip_x + hip_half, hip_y - 2, hip_x - hip_half, hip_y - 2},
                look.shirt);
  c.FillCircle(shoulder_x - shoulder_half + 3, shoulder_y + 2, 8, look.shirt);
  c.FillCircle(shoulder_x + shoulder_half - 3, shoulder_y + 2, 8, look.shirt);
  c.FillRect(static_cast<int32_t>(hip_x - hip_half), static_cast<int32_t>(hip_y - 6),
             static_cast<int32_t>(2 * hip_half), 5, Shade(look.trousers, 0.55));
  c.FillPolygon({shoulder_x - 6, shoulder_y - 4, shoulder_x + 6, shoulder_y - 4, shoulder_x, shoulder_y + 8},
                Shade(look.shirt, 0.8));

  // Head: neck, face, cap with its peak turned to the ball, and a ponytail for the women.
  c.Line(shoulder_x, shoulder_y - 4, shoulder_x, head_y + 10, 9, look.skin);
  if (look.woman) c.TaperedLine(shoulder_x - 12, head_y - 2, shoulder_x - 22, head_y + 20, 9, 4, look.hair);
  c.FillEllipse(shoulder_x, head_y, 14, 16, look.skin);
  c.FillEllipse(shoulder_x, head_y - 8, 15, 9, look.hair);
  c.FillEllipse(shoulder_x, head_y - 10, 14, 8, look.cap);
  c.FillEllipse(shoulder_x + 6, head_y - 4, 11, 3.5, Shade(look.cap, 0.8));
  c.FillCircle(shoulder_x - 5, head_y + 2, 1.6, {40, 30, 30, 255});
  c.FillCircle(shoulder_x + 5, head_y + 2, 1.6, {40, 30, 30, 255});

  // Arms from both shoulders to the hands on an arc about the chest, then the club.
  const double arm_length = putt ? 60 : 74;
  const double a = pose.arms * kDegree;
  const double pivot_y = shoulder_y + 6;
  const double hands_x = shoulder_x + std::sin(a) * arm_length;
  const double hands_y = pivot_y + std::cos(a) * arm_length;
  const double club_angle = a + pose.cock * kDegree;
  const double club_length = putt ? 86 : kind == 0 ? 112 : kind == 2 ? 96 : 104;
  const double head_x = hands_x + std::sin(club_angle) * club_length;
  const double head_y2 = hands_y + std::cos(club_angle) * club_length;
  const auto arm = [&](double side) {
    const double sx = shoulder_x + side * (shoulder_half - 5);
    c.TaperedLine(sx, shoulder_y + 2, (sx + hands_x) / 2, (shoulder_y + hands_y) / 2 + 2, 12, 10, look.shirt);
    c.TaperedLine((sx + hands_x) / 2, (shoulder_y + hands_y) / 2 + 2, hands_x, hands_y, 9, 8, look.skin);
  };
  // The arm nearer the target is drawn over the other while the club is behind the golfer.
  arm(pose.arms < 0 ? -1 : 1);
  c.Line(hands_x, hands_y, head_x, head_y2, 2.6, {200, 205, 215, 255});
  arm(pose.arms < 0 ? 1 : -1);
  c.FillCircle(hands_x, hands_y, 6, {245, 245, 245, 255});  // the glove
  const double hx = std::cos(club_angle), hy = -std::sin(club_angle);
  if (putt) {
    c.Line(head_x - hx * 7, head_y2 - hy * 7, head_x + hx * 9, head_y2 + hy * 9, 5, {170, 170, 180, 255});
  } else {
    c.TaperedLine(head_x - hx * 2, head_y2 - hy * 2, head_x + hx * 12, head_y2 + hy * 12,
                  kind == 0 ? 10 : 6, kind == 0 ? 9 : 4, kind == 0 ? Rgba{50, 50, 60, 255} : Rgba{190, 195, 205, 255});
  }
  // A faint blur along the arc shows the speed of the strike.
  if (std::abs(pose.arms) < 60 && std::abs(pose.cock) < 30 && pose.turn > 0.2 && pose.turn < 0.7 && !putt) {
    for (int i = 1; i <= 4; ++i) {
      const double b = club_angle - i * 9 * kDegree;
      c.Line(hands_x, hands_y, hands_x + std::sin(b) * club_length, hands_y + std::cos(b) * club_length,
             2, {255, 255, 255, static_cast<uint8_t>(90 - i * 18)});
    }
  }
}

}  // namespace

Canvas SwingStrip(int32_t sex, int32_t type, int32_t kind) {
  const GolferLook look = LookOf(sex, type);
  const std::vector<Pose> poses = SwingPoses(kind);
  Canvas c(kSwingFrameWidth, kSwingFrameHeight * static_cast<int32_t>(poses.size()));
  for (size_t f = 0; f < poses.size(); ++f) {
    DrawGolfer(c, static_cast<int32_t>(f) * kSwingFrameHeight, look, poses[f], kind);
  }
  return c;
}

Canvas SmallGolfer(int32_t sex, int32_t type, int32_t kind) {
  Canvas c(kSwingFrameWidth, kSwingFrameHeight);
  DrawGolfer(c, 0, LookOf(sex, type), SwingPoses(kind).front(), kind);
  return c;
}

std::vector<NamedPicture> GolferPictures(int32_t types) {
  std::vector<NamedPicture> out;
  for (int32_t sex = 0; sex < kGolferSexes; ++sex) {
    for (int32_t type = 0; type < types && type < kKitGolferTypes; ++type) {
      for (int32_t kind = 0; kind < kKitSwingKinds; ++kind) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%02d", type);
        const std::string name = std::string(1, kSexLetters[static_cast<size_t>(sex)]) +
                                 kSwingKindLetters[static_cast<size_t>(kind)] + digits;
        out.emplace_back("Golfer/" + name, SwingStrip(sex, type, kind));
        out.emplace_back("Image/Golfer/Small/" + name, SmallGolfer(sex, type, kind));
      }
    }
  }
  return out;
}

}  // namespace wz::tools
