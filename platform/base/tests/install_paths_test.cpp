#include "platform/base/install_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include "test_support/temp_folder.h"

namespace wz {
namespace {

namespace fs = std::filesystem;

class InstallPathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = base_ / "install";
    fs::create_directories(root_ / "Map" / "Club_01" / "Hole_01");
    fs::create_directories(root_ / "Sky");
    fs::create_directories(root_ / "info" / "KOR");
    Touch(root_ / "Map" / "Club_01" / "Hole_01" / "HoleData.QLX");
    Touch(root_ / "info" / "KOR" / "start.ini");
    for (const char* name : {"sky01.qli", "SKY02.QLI", "sky03.bmp", "Sky10.qli"}) {
      Touch(root_ / "Sky" / name);
    }
    Touch(base_ / "secret.txt");
  }
  static void Touch(const fs::path& p) { std::ofstream(p) << "x"; }

  const test::TempFolder folder_{"wz-install"};
  const fs::path base_ = folder_.Path();
  fs::path root_;
};

TEST_F(InstallPathsTest, MatchesComponentsWithoutCaseAndMapsBackslashes) {
  InstallPaths paths(root_);
  const auto hole = paths.Resolve("Map\\Club_01\\Hole_01\\HoleData.qlx");
  ASSERT_TRUE(hole);
  EXPECT_EQ(*hole, fs::weakly_canonical(root_) / "Map/Club_01/Hole_01/HoleData.QLX");
  const auto start = paths.Resolve("Info\\KOR\\Start.ini");
  ASSERT_TRUE(start);
  EXPECT_EQ(start->filename(), "start.ini");
  EXPECT_EQ(paths.Resolve("map/CLUB_01//hole_01/./holedata.qlx"), hole);
  EXPECT_FALSE(paths.Resolve("Map\\Club_02\\Hole_01\\HoleData.qlx"));
}

TEST_F(InstallPathsTest, RefusesNamesThatLeaveTheInstallFolder) {
  InstallPaths paths(root_);
  for (const char* name : {"..\\secret.txt", "Map\\..\\..\\secret.txt", "/etc/passwd",
                           "\\etc\\passwd", "C:\\secret.txt", "Map/../Sky/sky01.qli"}) {
    EXPECT_FALSE(paths.Resolve(name)) << name;
    EXPECT_FALSE(paths.ResolveForWrite(name)) << name;
  }
}

TEST_F(InstallPathsTest, RefusesLinksThatPointOutside) {
  fs::create_symlink(base_, root_ / "Escape");
  InstallPaths paths(root_);
  EXPECT_FALSE(paths.Resolve("Escape\\secret.txt"));
  EXPECT_FALSE(paths.ResolveForWrite("escape\\new.txt"));
}

TEST_F(InstallPathsTest, ResolveForWriteKeepsExistingCaseAndNewNames) {
  InstallPaths paths(root_);
  const auto target = paths.ResolveForWrite("INFO\\kor\\New\\Option.ini");
  ASSERT_TRUE(target);
  EXPECT_EQ(*target, fs::weakly_canonical(root_) / "info/KOR/New/Option.ini");
}

TEST_F(InstallPathsTest, GlobMatchesNamesWithoutCase) {
  InstallPaths paths(root_);
  EXPECT_EQ(paths.Glob("Sky\\sky*.qli"),
            (std::vector<std::string>{"SKY02.QLI", "Sky10.qli", "sky01.qli"}));
  EXPECT_EQ(paths.Glob("sky\\SKY0?.QLI"), (std::vector<std::string>{"SKY02.QLI", "sky01.qli"}));
  EXPECT_TRUE(paths.Glob("Nowhere\\*.qli").empty());
  EXPECT_TRUE(paths.Glob("..\\*").empty());
}

TEST(WildcardTest, Table) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  };
  const Case cases[] = {
      {"*", "", true},          {"*", "abc", true},        {"a*c", "abbbc", true},
      {"a*c", "abcd", false},   {"a?c", "abc", true},      {"a?c", "ac", false},
      {"*.qli", "x.QLI", true}, {"**x", "x", true},        {"a*b*c", "aXbYbZc", true},
      {"", "", true},           {"", "a", false},          {"abc", "ab", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MatchesWildcard(c.pattern, c.name), c.match) << c.pattern << " vs " << c.name;
  }
}

}  // namespace
}  // namespace wz
