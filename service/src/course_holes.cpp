#include "course_holes.h"

#include "platform/base/files.h"

namespace wz::service {

CourseHoles::CourseHoles(const ClientGameInfo& info) {
  for (size_t club = 0; club < info.clubs.size(); ++club) {
    const TClubInfo& entry = info.clubs[club];
    for (size_t course = 0; course < entry.course_count && course < entry.courses.size();
         ++course) {
      const TCourseInfo& holes = entry.courses[course];
      // A course the game could not play leaves the default in place.
      if (holes.start_hole > holes.end_hole || holes.end_hole >= HoleRange::kGameHoles) continue;
      courses_[{static_cast<uint16_t>(club), static_cast<uint8_t>(course)}] =
          HoleRange{holes.start_hole, holes.end_hole};
    }
  }
}

HoleRange CourseHoles::Of(uint16_t club, uint8_t course) const {
  const auto found = courses_.find({club, course});
  return found == courses_.end() ? HoleRange{} : found->second;
}

Result<CourseHoles> LoadCourseHoles(const std::string& path) {
  const std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(path);
  if (!bytes) return Result<CourseHoles>::Failure("cannot read " + path);
  const std::optional<Result<ClientGameInfo>> parsed = ParseClientGameInfo(*bytes);
  if (!parsed) return Result<CourseHoles>::Failure(path + " is not a GameInfo.ini");
  if (!*parsed) return Result<CourseHoles>::Failure(path + ": " + parsed->Error());
  return CourseHoles(**parsed);
}

}  // namespace wz::service
