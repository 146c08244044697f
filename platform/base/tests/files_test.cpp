#include "platform/base/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include "test_support/temp_folder.h"

namespace wz {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  const test::TempFolder folder_{"wz-files"};
  const fs::path dir_ = folder_.Path();
};

TEST_F(FilesTest, WrittenBytesReadBackAndReplaceTheOldFile) {
  const fs::path file = dir_ / "a.bin";
  ASSERT_TRUE(WriteFileAtomic(file, std::string("old contents")));
  const std::vector<uint8_t> bytes = {0, 1, 2, 255};
  ASSERT_TRUE(WriteFileAtomic(file, bytes));
  EXPECT_EQ(ReadFileBytes(file), bytes);
  // No temporary is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator{}), 1);
}

TEST_F(FilesTest, MissingTooLargeAndFolderAreRefused) {
  EXPECT_FALSE(ReadFileBytes(dir_ / "missing"));
  EXPECT_FALSE(ReadFileBytes(dir_));
  ASSERT_TRUE(WriteFileAtomic(dir_ / "big", std::string(100, 'x')));
  EXPECT_FALSE(ReadFileBytes(dir_ / "big", 99));
  EXPECT_TRUE(ReadFileBytes(dir_ / "big", 100));
}

TEST_F(FilesTest, WriteIntoMissingFolderFails) {
  EXPECT_FALSE(WriteFileAtomic(dir_ / "no" / "such" / "file", std::string("x")));
}

}  // namespace
}  // namespace wz
