#include "course_holes.h"

#include <gtest/gtest.h>

#include "platform/base/files.h"
#include "protocol/game_info/game_info_file.h"
#include "service_fixture.h"

namespace wz::service {
namespace {

GameInfoRecord Record(const std::string& key, int32_t a, int32_t b = 0, int32_t c = 0,
                      int32_t d = 0, const std::string& text = "") {
  return GameInfoRecord{key, a, b, c, d, text};
}

TEST(CourseHoles, TheClientsGameInfoNamesEachCoursesHoles) {
  TempFolder folder;
  const std::string path = folder.File("GameInfo.ini");
  ASSERT_TRUE(WriteFileAtomic(path, WriteGameInfo({Record("CCNT", 2), Record("COUNT", 1, 3),
                                                   Record("COURSE", 1, 0, 0, 8, "Front"),
                                                   Record("COURSE", 1, 2, 9, 17, "Back"),
                                                   Record("COURSE", 1, 4, 3, 5, "Not counted")})));
  const Result<CourseHoles> courses = LoadCourseHoles(path);
  ASSERT_TRUE(courses) << courses.Error();
  // Club 1 counts three courses; its course 1 is not described, so the clients play hole 0 alone.
  EXPECT_EQ(courses->Count(), 3u);
  struct Case {
    uint16_t club;
    uint8_t course;
    uint8_t first;
    uint8_t last;
  };
  for (const Case& c : {Case{1, 0, 0, 8}, Case{1, 1, 0, 0}, Case{1, 2, 9, 17}, Case{1, 4, 0, 17},
                        Case{0, 0, 0, 17}, Case{7, 0, 0, 17}}) {
    const HoleRange holes = courses->Of(c.club, c.course);
    EXPECT_EQ(holes.first, c.first) << c.club << "/" << int{c.course};
    EXPECT_EQ(holes.last, c.last) << c.club << "/" << int{c.course};
  }
}

TEST(CourseHoles, AFileThatIsNoGameInfoIsRefusedWithItsReason) {
  TempFolder folder;
  const Result<CourseHoles> missing = LoadCourseHoles(folder.File("missing.ini"));
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.Error().find("cannot read"), std::string::npos) << missing.Error();

  const std::string bad_course = folder.File("bad.ini");
  ASSERT_TRUE(WriteFileAtomic(bad_course,
                              WriteGameInfo({Record("CCNT", 1), Record("COURSE", 0, 9, 1, 2)})));
  const Result<CourseHoles> bad = LoadCourseHoles(bad_course);
  EXPECT_FALSE(bad);
  EXPECT_NE(bad.Error().find("out of range"), std::string::npos) << bad.Error();
}

}  // namespace
}  // namespace wz::service
