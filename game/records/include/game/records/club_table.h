#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "game/records/game_limits.h"

namespace wz::game {

// The power gauge, in gauge units. It rises to kGaugeMaximum; a first click at kGaugeFullSwing
// gives the club's full speed, and on the way back the return click is best at kGaugeReturnMark.
inline constexpr int kGaugeMaximum = 120;
inline constexpr int kGaugeFullSwing = 105;
inline constexpr int kGaugeReturnMark = 15;

// The columns of a club's numbers.
enum ClubColumn : size_t {
  kClubCarry = 0,           // nominal carry in yards
  kClubLaunchAngle = 1,     // base launch angle, degrees
  kClubBallSpeed = 2,       // base ball speed, yards per second
  kClubGaugeSpeed = 3,      // base gauge speed, gauge units per second
  kClubFirstTolerance = 4,  // T1
  kClubFirstLoss = 5,       // k1: speed loss per unit of first-click error inside T1
  kClubOutsideFactor = 6,   // f1: speed factor outside T1
  kClubErrorLoss = 7,       // k2: speed loss per unit of error outside the tolerances
  kClubSecondTolerance = 8, // T2
  kClubDirectionGain = 9,   // g: direction offset in degrees per unit of second-click error
  kClubMissedAngle = 10,    // h: launch angle after a missed second click
  kClubColumnCount = 11,
};

struct ClubSpec {
  std::string_view name;
  std::string_view nickname;
  std::string_view code;
  std::array<float, kClubColumnCount> column;
};

// Indexed by club number.
inline constexpr std::array<ClubSpec, kClubCount> kClubTable = {{
    {"Wood 1", "Driver", "W1", {245, 10, 114.1f, 80, 3, 0.03f, 0.3f, 0.05f, 3, 3.8f, 1}},
    {"Wood 3", "Spoon", "W3", {230, 10.4f, 108.2f, 85, 3, 0.035f, 0.4f, 0.04f, 4, 3.8f, 1.5f}},
    {"Wood 4", "Buffy", "W4", {215, 12.35f, 99.8f, 80, 4, 0.03f, 0.4f, 0.04f, 5, 4.5f, 2}},
    {"Wood 5", "Cleek", "W5", {200, 14.3f, 92.2f, 75, 4, 0.03f, 0.4f, 0.04f, 5, 4.5f, 2}},
    {"Iron 3", "Middle Mashy", "I3", {180, 14.95f, 84.3f, 90, 2, 0.03f, 0.5f, 0.06f, 3, 6, 5}},
    {"Iron 4", "Mashy Iron", "I4", {170, 17.55f, 79.2f, 85, 3, 0.03f, 0.5f, 0.06f, 3, 6, 6}},
    {"Iron 5", "Mashy", "I5", {160, 20.15f, 74.8f, 80, 4, 0.025f, 0.5f, 0.055f, 3, 6, 7}},
    {"Iron 6", "Spade Mashy", "I6", {150, 22.75f, 71, 75, 5, 0.025f, 0.6f, 0.055f, 4, 5, 8}},
    {"Iron 7", "Massie Niblick", "I7", {140, 25.35f, 67.4f, 70, 6, 0.025f, 0.6f, 0.055f, 4, 5, 9}},
    {"Iron 8", "Pitcher", "I8", {130, 27.95f, 64, 65, 7, 0.02f, 0.6f, 0.05f, 5, 4.5f, 10}},
    {"Iron 9", "Niblick", "I9", {120, 30.55f, 62.1f, 60, 8, 0.02f, 0.6f, 0.05f, 5, 4.5f, 11}},
    {"P/Wedge", "Pitching", "PW", {100, 35.1f, 55.5f, 50, 15, 0.011f, 1, 0.011f, 5, 4, 12}},
    {"S/Wedge", "Sand Wedge", "SW", {50, 37.7f, 33.2f, 50, 15, 0.011f, 1, 0.011f, 3, 5, 10}},
    {"Putter", "", "P ", {30, 0, 15.6f, 40, 15, 0.011f, 1, 0.011f, 4, 2, 0}},
}};
static_assert(kClubTable.size() == kClubCount);

// Club numbers the rules name; the putter is kPutter.
inline constexpr int kDriver = 0;
inline constexpr int kSpoon = 1;
inline constexpr int kWood5 = 3;
inline constexpr int kIron3 = 4;
inline constexpr int kIron4 = 5;
inline constexpr int kIron5 = 6;
inline constexpr int kIron6 = 7;
inline constexpr int kIron7 = 8;
inline constexpr int kIron8 = 9;
inline constexpr int kIron9 = 10;
inline constexpr int kPitchingWedge = 11;
inline constexpr int kSandWedge = 12;

// Whether a club lies between two clubs of the bag, both included.
constexpr bool IsClubBetween(int club, int first, int last) { return club >= first && club <= last; }

constexpr bool IsWood(int club) { return IsClubBetween(club, kDriver, kWood5); }
constexpr bool IsIron(int club) { return IsClubBetween(club, kIron3, kIron9); }
constexpr bool IsWedge(int club) { return IsClubBetween(club, kPitchingWedge, kSandWedge); }
// The woods and irons: the clubs that can overswing.
constexpr bool IsLongClub(int club) { return IsWood(club) || IsIron(club); }
// The wedges and the putter.
constexpr bool IsShortClub(int club) { return IsWedge(club) || club == kPutter; }
// The clubs a backspin can be played with: Iron 6 to the sand wedge.
constexpr bool CanSpin(int club) { return IsClubBetween(club, kIron6, kSandWedge); }

}  // namespace wz::game
