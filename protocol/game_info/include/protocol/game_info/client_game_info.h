#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/base/result.h"

namespace wz {

// What the client takes from Info\<LANGUAGE>\GameInfo.ini (a 28-byte title header, then 64-byte
// keyed records): servers, clubs and courses, golfer picture counts and the report host.

inline constexpr size_t kCoursesPerClub = 6;

struct TCourseInfo {
  std::string name;
  uint8_t start_hole = 0;
  uint8_t end_hole = 0;
};

struct TClubInfo {
  std::string name;
  uint8_t course_count = 0;
  uint8_t display_position = 0;
  std::array<TCourseInfo, kCoursesPerClub> courses;
  bool view = false;
  bool free = false;
  bool premium = false;
};

struct TServerInfo {
  std::string name;
  std::string host;
  int32_t port = 0;
  std::string kind;  // "G": a guest server
};

struct ClientGameInfo {
  std::vector<TClubInfo> clubs;
  std::vector<uint16_t> club_order;  // display position -> club number
  uint16_t guest_club = 0;
  uint8_t guest_course = 0;
  std::array<uint8_t, 2> golfer_counts{};  // men, women
  std::vector<TServerInfo> servers;
  std::string report_host;
  int32_t report_port = 0;
};

// Records that index a club or a server must come after CCNT or SVRCOUNT and name an existing
// entry; others are ignored. Comments ("*") and keys the client does not use are skipped.
// Nothing when the title is not GameInfo.ini's (nothing is read); a failure naming the field when
// a value is outside its field's range (the reading stops there).
std::optional<Result<ClientGameInfo>> ParseClientGameInfo(std::span<const uint8_t> bytes);

// For each display position, the club shown there: the highest club number with that position,
// 0 when none has it.
std::vector<uint16_t> BuildClubOrder(const std::vector<TClubInfo>& clubs);

// Club picture names: "ClubSmall_NN.bmp", "ClubLarge_NN.bmp".
std::string ClubPictureName(bool large, size_t club);

}  // namespace wz
