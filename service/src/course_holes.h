#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/base/result.h"
#include "protocol/game_info/client_game_info.h"

namespace wz::service {

// The first and last hole of a course. The game numbers the holes of every course within 0 to 17.
struct HoleRange {
  static constexpr uint8_t kGameHoles = 18;
  uint8_t first = 0;
  uint8_t last = kGameHoles - 1;

  bool Holds(uint8_t hole) const { return hole >= first && hole <= last; }
  uint8_t Count() const { return static_cast<uint8_t>(last - first + 1); }
};

// Which holes each course of each club has, from the clients' GameInfo.ini. Without it, or for a
// course it does not list, a course may have any of the game's holes.
class CourseHoles {
 public:
  CourseHoles() = default;
  explicit CourseHoles(const ClientGameInfo& info);

  HoleRange Of(uint16_t club, uint8_t course) const;
  // True when the table lists the course, so that its holes are known.
  bool Knows(uint16_t club, uint8_t course) const { return courses_.contains({club, course}); }
  size_t Count() const { return courses_.size(); }

 private:
  std::map<std::pair<uint16_t, uint8_t>, HoleRange> courses_;
};

// The course table of a GameInfo.ini file; fails when the file cannot be read or is not a
// GameInfo.ini.
Result<CourseHoles> LoadCourseHoles(const std::string& path);

}  // namespace wz::service
