#include "platform/net/archive_extraction.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "job_runner.h"
#include "test_support/zip_maker.h"

namespace wz {
namespace {

using test::ListFiles;
using test::ReadText;
using test::RunToEnd;
using test::ZipEntry;

class ArchiveExtractionTest : public testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directory(Install()); }
  std::filesystem::path Install() const { return temp_.Path() / "install"; }
  std::filesystem::path Zip() const { return temp_.Path() / "UpData.zip"; }

  std::unique_ptr<Job> Extract(const ExtractLimits& limits = {}) {
    return StartExtraction(Zip(), Install(), "Version.ini", limits);
  }

  test::TempFolder temp_;
};

TEST(EntryNames, HostileNamesAreRefused) {
  for (std::string_view name : {"", "/etc/passwd", "\\Windows\\x", "../x", "a/../../x", "a\\..\\x",
                                "C:\\x", "c:x", "a/b:c", "a\nb", "./.."}) {
    EXPECT_FALSE(SplitEntryName(name)) << name;
  }
  EXPECT_EQ(SplitEntryName("Info\\ENG\\./ATString.ini"),
            (std::vector<std::string>{"Info", "ENG", "ATString.ini"}));
  EXPECT_EQ(SplitEntryName("Map/"), std::vector<std::string>{"Map"});
}

TEST_F(ArchiveExtractionTest, UnpacksFoldersAndFilesAndKeepsTheRunBit) {
  ASSERT_TRUE(test::WriteZip(Zip(), {{"Info/ENG/ATString.ini", "00 host"},
                                     {"Map\\Club_01\\Hole.ini", "hole"},
                                     {"WZChat", "#!", S_IFREG | 0755},
                                     {"Version.ini", "1.0.1\r\n"}}));
  auto job = Extract();
  ASSERT_EQ(RunToEnd(*job), JobState::kDone) << job->Error();
  EXPECT_EQ(ListFiles(Install()),
            (std::vector<std::string>{"Info/ENG/ATString.ini", "Map/Club_01/Hole.ini",
                                      "Version.ini", "WZChat"}));
  EXPECT_EQ(ReadText(Install() / "Map/Club_01/Hole.ini"), "hole");
  EXPECT_NE(std::filesystem::status(Install() / "WZChat").permissions() &
                std::filesystem::perms::owner_exec,
            std::filesystem::perms::none);
  EXPECT_EQ(job->Progress().done, job->Progress().total);
}

TEST_F(ArchiveExtractionTest, EntriesLandOnExistingNamesOfAnotherCase) {
  std::filesystem::create_directories(Install() / "Info" / "ENG");
  std::ofstream(Install() / "Info" / "ENG" / "ATString.ini") << "old";
  ASSERT_TRUE(test::WriteZip(Zip(), {{"INFO/eng/atstring.INI", "new"}}));
  auto job = Extract();
  ASSERT_EQ(RunToEnd(*job), JobState::kDone) << job->Error();
  EXPECT_EQ(ListFiles(Install()), std::vector<std::string>{"Info/ENG/ATString.ini"});
  EXPECT_EQ(ReadText(Install() / "Info/ENG/ATString.ini"), "new");
}

TEST_F(ArchiveExtractionTest, HostileArchivesAreRefusedWithNothingWritten) {
  struct Case {
    std::string what;
    std::vector<ZipEntry> entries;
    ExtractLimits limits;
  };
  ExtractLimits small;
  small.max_entry_bytes = 10;
  ExtractLimits few;
  few.max_entries = 1;
  ExtractLimits total;
  total.max_total_bytes = 15;
  const Case cases[] = {
      {"parent", {{"good.txt", "g"}, {"../evil.txt", "x"}}, {}},
      {"nested parent", {{"good.txt", "g"}, {"Info\\..\\..\\evil.txt", "x"}}, {}},
      {"absolute", {{"good.txt", "g"}, {"/tmp/evil.txt", "x"}}, {}},
      {"drive letter", {{"good.txt", "g"}, {"C:\\evil.txt", "x"}}, {}},
      {"link", {{"good.txt", "g"}, {"link", "/etc/passwd", S_IFLNK | 0777}}, {}},
      {"fifo", {{"good.txt", "g"}, {"pipe", "", S_IFIFO | 0644}}, {}},
      {"entry too large", {{"good.txt", "g"}, {"big.bin", std::string(11, 'b')}}, small},
      {"too many entries", {{"good.txt", "g"}, {"two.txt", "t"}}, few},
      {"total too large", {{"good.txt", "0123456789"}, {"two.txt", "0123456789"}}, total},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(test::WriteZip(Zip(), c.entries)) << c.what;
    auto job = Extract(c.limits);
    EXPECT_EQ(RunToEnd(*job), JobState::kFailed) << c.what;
    EXPECT_FALSE(job->Error().empty()) << c.what;
    EXPECT_EQ(job->Failure(), JobFailure::kRefusedArchive) << c.what;
    EXPECT_TRUE(ListFiles(Install()).empty()) << c.what;
    EXPECT_TRUE(ListFiles(temp_.Path().parent_path() / "evil.txt").empty());
    EXPECT_FALSE(std::filesystem::exists(temp_.Path() / "evil.txt")) << c.what;
  }
}

TEST_F(ArchiveExtractionTest, ABadChecksumAnywhereWritesNothing) {
  ASSERT_TRUE(test::WriteZip(Zip(), {{"first.txt", "first entry is fine"},
                                     {"second.txt", "second entry will be damaged"}}));
  ASSERT_TRUE(test::DamageZipData(Zip(), "second entry will be damaged"));
  auto job = Extract();
  EXPECT_EQ(RunToEnd(*job), JobState::kFailed);
  EXPECT_NE(job->Error().find("second.txt"), std::string::npos) << job->Error();
  EXPECT_EQ(job->Failure(), JobFailure::kDamaged);
  EXPECT_TRUE(std::filesystem::is_empty(Install()));
}

TEST_F(ArchiveExtractionTest, TheVersionFileIsPutInPlaceAfterEveryOther) {
  // Both the version file (first in the archive; a folder holds its name) and "blocker/file.txt"
  // ("blocker" is a file) cannot be placed: the move that fails is the other one, so the version
  // file was to come last.
  std::filesystem::create_directory(Install() / "version.ini");
  std::ofstream(Install() / "blocker") << "a file";
  ASSERT_TRUE(test::WriteZip(
      Zip(), {{"VERSION.ini", "9.9.9"}, {"early.txt", "e"}, {"blocker/file.txt", "x"}}));
  auto job = Extract();
  EXPECT_EQ(RunToEnd(*job), JobState::kFailed);
  EXPECT_NE(job->Error().find("blocker/file.txt"), std::string::npos) << job->Error();
  EXPECT_FALSE(std::filesystem::exists(Install() / "early.txt"));
}

// Failures that show only while the files are moved into place: whatever was placed goes, every
// file it replaced comes back, and no folder made for it stays.
TEST_F(ArchiveExtractionTest, AMoveThatFailsPutsTheFolderBackAsItWas) {
  struct Case {
    std::string what;
    std::vector<ZipEntry> entries;
    std::string error_part;
  };
  const std::string too_long(300, 'n');
  std::string deep;
  for (int i = 0; i < 20; ++i) deep += std::string(250, 'd') + "/";
  deep += "x.txt";
  const Case cases[] = {
      {"a name too long for the file system",
       {{"WZChat", "new client"}, {"Map/Club_01/new.txt", "n"}, {"Map/" + too_long, "x"}},
       "too long for this file system"},
      {"a path too long for the file system",
       {{"WZChat", "new client"}, {"Map/Club_01/new.txt", "n"}, {deep, "x"}},
       "its path is too long"},
      {"a file, then a folder of the same name in another case",
       {{"WZChat", "new client"}, {"Map/new.txt", "n"}, {"Data", "d"}, {"DATA/inner.txt", "i"}},
       "Not a directory"},
      {"a folder, then a file of the same name in another case",
       {{"WZChat", "new client"}, {"Map/new.txt", "n"}, {"DATA/inner.txt", "i"}, {"Data", "d"}},
       "Is a directory"},
      {"a folder where the install has a file",
       {{"WZChat", "new client"}, {"Map/new.txt", "n"}, {"blocker/file.txt", "x"}},
       "Not a directory"},
  };
  std::ofstream(Install() / "WZChat") << "old client";
  std::ofstream(Install() / "Version.ini") << "1.0.0";
  std::ofstream(Install() / "blocker") << "a file";
  for (const Case& c : cases) {
    auto entries = c.entries;
    entries.insert(entries.begin(), {"Version.ini", "1.0.1"});
    ASSERT_TRUE(test::WriteZip(Zip(), entries)) << c.what;
    auto job = Extract();
    EXPECT_EQ(RunToEnd(*job), JobState::kFailed) << c.what;
    EXPECT_NE(job->Error().find(c.error_part), std::string::npos) << c.what << ": " << job->Error();
    EXPECT_EQ(ListFiles(Install()), (std::vector<std::string>{"Version.ini", "WZChat", "blocker"}))
        << c.what;
    EXPECT_EQ(ReadText(Install() / "WZChat"), "old client") << c.what;
    EXPECT_EQ(ReadText(Install() / "Version.ini"), "1.0.0") << c.what;
    size_t entries_left = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(Install())) {
      ++entries_left;
    }
    EXPECT_EQ(entries_left, 3u) << c.what << ": a folder or the staging folder stayed";
  }
}

TEST_F(ArchiveExtractionTest, CancelLeavesTheFolderAsItWas) {
  ASSERT_TRUE(test::WriteZip(Zip(), {{"small.txt", "s"}, {"big.bin", std::string(3 << 20, 'b')}}));
  auto job = Extract();
  EXPECT_EQ(job->Poll(), JobState::kRunning);
  EXPECT_GT(job->Progress().done, 0u);
  EXPECT_LT(job->Progress().done, job->Progress().total);
  job->Cancel();
  EXPECT_EQ(job->Poll(), JobState::kCancelled);
  EXPECT_TRUE(std::filesystem::is_empty(Install()));
}

TEST_F(ArchiveExtractionTest, NotAnArchiveIsAnError) {
  std::ofstream(Zip()) << "this is not a zip archive";
  auto job = Extract();
  EXPECT_EQ(RunToEnd(*job), JobState::kFailed);
  EXPECT_NE(job->Error().find("cannot open"), std::string::npos);
  EXPECT_EQ(job->Failure(), JobFailure::kDamaged);
}

}  // namespace
}  // namespace wz
