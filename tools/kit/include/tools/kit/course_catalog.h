#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace wz::tools {

// The clubs of the kit: their names in the three languages, their courses (runs of holes) and the plan
// of each hole. The hole generator turns a plan into terrain; GameInfo.ini and Hole.ini are written
// from the same table, so the lobby's course list and the holes on disk always agree.
inline constexpr int32_t kKitClubCount = 2;
inline constexpr int32_t kHolesPerClub = 18;
inline constexpr int32_t kCoursesPerClub = 3;

struct CoursePlan {
  std::string_view name_english;
  std::string_view name_korean;
  std::string_view name_japanese;
  uint8_t start_hole = 0;
  uint8_t end_hole = 0;
};

// Dog-leg: where the fairway bends and to which side (-1 left, 0 straight, 1 right).
struct HolePlan {
  uint8_t par = 4;
  uint16_t length_yards = 400;
  int8_t bend = 0;
  bool water = false;  // a pond or creek in play
  std::string_view name;
};

struct ClubPlan {
  std::string_view name_english;
  std::string_view name_korean;
  std::string_view name_japanese;
  bool free = false;     // playable on free servers
  bool premium = false;  // for premium members only
  bool links = false;    // open seaside ground: more sand, fewer trees, mostly pines
  std::array<CoursePlan, kCoursesPerClub> courses;
  std::array<HolePlan, kHolesPerClub> holes;
};

const std::array<ClubPlan, kKitClubCount>& KitClubs();

}  // namespace wz::tools
