#include "platform/registry/registry_store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include "test_support/temp_folder.h"

namespace wz {
namespace {

class RegistryStoreTest : public testing::Test {
 protected:

  const test::TempFolder temp_{"wz-registry"};
  const std::filesystem::path folder_ = temp_.Path();
};

TEST_F(RegistryStoreTest, CreateWriteAndReadBackThroughANewStore) {
  RegistryStore store(folder_ / "registry");
  EXPECT_EQ(store.KeyExists(RegistryRoot::kCurrentUser, "Software"), RegistryStatus::kNotFound);
  ASSERT_EQ(store.CreateKey(RegistryRoot::kCurrentUser, "Software\\Tarvel\\Golf"),
            RegistryStatus::kOk);
  ASSERT_EQ(store.WriteValue(RegistryRoot::kCurrentUser, "software\\tarvel\\golf", "Folder",
                             {RegistryValueType::kString, "Games\\Tarvel"}),
            RegistryStatus::kOk);

  const RegistryStore other(folder_ / "registry");
  RegistryValue value;
  ASSERT_EQ(other.ReadValue(RegistryRoot::kCurrentUser, "SOFTWARE\\TARVEL\\GOLF", "folder", value),
            RegistryStatus::kOk);
  EXPECT_EQ(value.data, "Games\\Tarvel");
  // Another root is another file.
  EXPECT_EQ(other.ReadValue(RegistryRoot::kLocalMachine, "Software\\Tarvel\\Golf", "Folder", value),
            RegistryStatus::kNotFound);
  EXPECT_TRUE(std::filesystem::exists(folder_ / "registry" / "HKEY_CURRENT_USER.reg"));
  EXPECT_EQ(
      std::filesystem::status(folder_ / "registry").permissions() & std::filesystem::perms::all,
      std::filesystem::perms::owner_all);
}

TEST_F(RegistryStoreTest, WritingIntoAMissingKeyFailsAndCreatesNothing) {
  RegistryStore store(folder_);
  EXPECT_EQ(store.WriteValue(RegistryRoot::kCurrentUser, "Missing", "n", {}),
            RegistryStatus::kNotFound);
  EXPECT_EQ(store.KeyExists(RegistryRoot::kCurrentUser, "Missing"), RegistryStatus::kNotFound);
}

TEST_F(RegistryStoreTest, ACorruptFileIsAnErrorAndIsNotOverwritten) {
  RegistryStore store(folder_);
  std::ofstream(folder_ / "HKEY_CURRENT_USER.reg") << "garbage\n";
  RegistryValue value;
  EXPECT_EQ(store.ReadValue(RegistryRoot::kCurrentUser, "a", "b", value), RegistryStatus::kIoError);
  EXPECT_EQ(store.CreateKey(RegistryRoot::kCurrentUser, "a"), RegistryStatus::kIoError);
  std::ifstream in(folder_ / "HKEY_CURRENT_USER.reg");
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "garbage");
}

TEST_F(RegistryStoreTest, AFolderThatCannotBeMadeIsReportedAsAnError) {
  std::ofstream(folder_ / "registry") << "a file where the folder should be";
  RegistryStore store(folder_ / "registry");
  EXPECT_EQ(store.CreateKey(RegistryRoot::kCurrentUser, "a"), RegistryStatus::kIoError);
  EXPECT_EQ(store.WriteValue(RegistryRoot::kCurrentUser, "", "n", {}), RegistryStatus::kIoError);
}

TEST_F(RegistryStoreTest, WritesFromSeveralProcessesAreAllKept) {
  RegistryStore store(folder_);
  ASSERT_EQ(store.CreateKey(RegistryRoot::kCurrentUser, "Counts"), RegistryStatus::kOk);
  constexpr int kChildren = 4;
  constexpr int kWrites = 20;
  for (int child = 0; child < kChildren; ++child) {
    if (::fork() == 0) {
      for (int i = 0; i < kWrites; ++i) {
        const auto name = std::to_string(child) + "-" + std::to_string(i);
        if (store.WriteValue(RegistryRoot::kCurrentUser, "Counts", name, {}) !=
            RegistryStatus::kOk) {
          std::_Exit(1);
        }
      }
      std::_Exit(0);
    }
  }
  for (int child = 0; child < kChildren; ++child) {
    int status = 0;
    ::wait(&status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  RegistryValue value;
  for (int child = 0; child < kChildren; ++child) {
    for (int i = 0; i < kWrites; ++i) {
      EXPECT_EQ(store.ReadValue(RegistryRoot::kCurrentUser, "Counts",
                                std::to_string(child) + "-" + std::to_string(i), value),
                RegistryStatus::kOk);
    }
  }
}

TEST(RegistryRoots, OnlyExactNamesAreRoots) {
  EXPECT_EQ(RegistryRootByName("HKEY_LOCAL_MACHINE"), RegistryRoot::kLocalMachine);
  EXPECT_EQ(RegistryRootByName("HKEY_DYN_DATA"), RegistryRoot::kDynData);
  EXPECT_EQ(RegistryRootByName("hkey_local_machine"), std::nullopt);
  EXPECT_EQ(RegistryRootByName(""), std::nullopt);
}

}  // namespace
}  // namespace wz
