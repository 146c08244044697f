#include "engine/geometry/surface_kind.h"

#include <gtest/gtest.h>

#include <ostream>

namespace wz {
namespace {

struct NameCase {
  const char* name;
  SurfaceKind kind;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class SurfaceKindTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SurfaceKindTest, FromTheFirstThreeLetters) {
  EXPECT_EQ(SurfaceKindOfName(GetParam().name), GetParam().kind) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SurfaceKindTest,
    ::testing::Values(NameCase{"TEE01", SURFACE_TEE}, NameCase{"FWY", SURFACE_FAIRWAY},
                      NameCase{"GRE_main", SURFACE_GREEN}, NameCase{"gre", SURFACE_GREEN},
                      NameCase{"gReEn", SURFACE_GREEN}, NameCase{"ROUGH", SURFACE_ROUGH},
                      NameCase{"BNK2", SURFACE_BUNKER}, NameCase{"WAY", SURFACE_WAY},
                      NameCase{"WTR", SURFACE_WATER}, NameCase{"OOB", SURFACE_OUT_OF_BOUNDS},
                      NameCase{"OGR", SURFACE_OTHER_GREEN}, NameCase{"BAK", SURFACE_NONE},
                      NameCase{"RST01E", SURFACE_NONE}, NameCase{"SST", SURFACE_NONE},
                      NameCase{"GR", SURFACE_NONE}, NameCase{"", SURFACE_NONE},
                      NameCase{" GRE", SURFACE_NONE}));

TEST(SurfaceKindOfGroupTest, ReadsTheGroupNameAndRefusesNumbersPastTheGroups) {
  MeshModel course;
  course.groups.resize(3);
  course.groups[0].name = MakeModelName("BNK_left");
  course.groups[1].name = MakeModelName("greEN");
  course.groups[2].name = MakeModelName("RST01");
  EXPECT_EQ(SurfaceKindOfGroup(course, 0), SURFACE_BUNKER);
  EXPECT_EQ(SurfaceKindOfGroup(course, 1), SURFACE_GREEN);
  EXPECT_EQ(SurfaceKindOfGroup(course, 2), SURFACE_NONE);
  EXPECT_EQ(SurfaceKindOfGroup(course, 3), SURFACE_NONE);
  EXPECT_EQ(SurfaceKindOfGroup(course, 65535), SURFACE_NONE);
}

TEST(GroupClassTest, NonGroundClassesCompareExactly) {
  EXPECT_TRUE(IsTreeGroup("RST01"));
  EXPECT_TRUE(IsTreeGroup("SST"));
  EXPECT_FALSE(IsTreeGroup("rst01"));
  EXPECT_TRUE(IsTurningTreeGroup("RSTE"));
  EXPECT_FALSE(IsTurningTreeGroup("SSTE"));
  EXPECT_TRUE(IsBackgroundGroup("BAK_sky"));
  EXPECT_FALSE(IsGroundGroup("BAK_sky"));
  EXPECT_FALSE(IsGroundGroup("SST2"));
  EXPECT_TRUE(IsGroundGroup("bak"));  // lower case is not the background class
  EXPECT_TRUE(IsGroundGroup("GRE"));
}

}  // namespace
}  // namespace wz
