#include "installer/page_registry.h"

#include <gtest/gtest.h>

#include <fstream>

#include "test_support/zip_maker.h"

namespace wz::installer {
namespace {

class PageRegistryTest : public testing::Test {
 protected:
  test::TempFolder temp_;
  RegistryStore store_{temp_.Path() / "registry"};
  PageRegistry page_{store_, DefaultRegistryScopes()};
};

TEST_F(PageRegistryTest, SetCreatesEveryLevelAndGetReadsItBack) {
  const auto set = page_.Set("HKEY_CURRENT_USER", "Software\\Tarvel\\Golf\\Client", "Folder",
                             "C:\\Games\\Tarvel");
  ASSERT_EQ(set.result, kSOk) << set.error;
  const auto got = page_.Get("HKEY_CURRENT_USER", "software\\tarvel\\golf\\client", "FOLDER");
  EXPECT_EQ(got.result, kSOk);
  EXPECT_EQ(got.value, "C:\\Games\\Tarvel");
}

TEST_F(PageRegistryTest, RootNamesAreExactElseTheCurrentUser) {
  ASSERT_EQ(page_.Set("HKEY_LOCAL_MACHINE", "Software\\Tarvel", "Where", "machine").result, kSOk);
  ASSERT_EQ(page_.Set("HKEY_CURRENT_USER", "Software\\Tarvel", "Where", "user").result, kSOk);
  EXPECT_EQ(page_.Get("HKEY_LOCAL_MACHINE", "Software\\Tarvel", "Where").value, "machine");
  EXPECT_EQ(page_.Get("hkey_local_machine", "Software\\Tarvel", "Where").value, "user");
  EXPECT_EQ(page_.Get("", "Software\\Tarvel", "Where").value, "user");
}

TEST_F(PageRegistryTest, MissingKeysAndValuesReadAsEmptyAndCreateNothing) {
  const auto got = page_.Get("HKEY_CURRENT_USER", "Software\\Tarvel\\Missing", "Folder");
  EXPECT_EQ(got.result, kSOk);
  EXPECT_EQ(got.value, "");
  EXPECT_FALSE(std::filesystem::exists(temp_.Path() / "registry"));
}

TEST_F(PageRegistryTest, KeysOutsideTheScopeAreRefused) {
  for (const char* key : {"Software", "Software\\TarvelX", "Software\\Microsoft\\Windows", "",
                          "Software\\\\Tarvel"}) {
    const auto set = page_.Set("HKEY_CURRENT_USER", key, "n", "v");
    EXPECT_EQ(set.result, kEAccessDenied) << key;
    EXPECT_NE(set.error.find("Access denied"), std::string::npos);
    EXPECT_EQ(page_.Get("HKEY_CURRENT_USER", key, "n").result, kEAccessDenied) << key;
  }
  EXPECT_EQ(page_.Set("HKEY_CLASSES_ROOT", "Software\\Tarvel", "n", "v").result, kEAccessDenied);
  EXPECT_FALSE(std::filesystem::exists(temp_.Path() / "registry"));
}

TEST_F(PageRegistryTest, ANumberValueIsAnInvalidDataType) {
  ASSERT_EQ(store_.CreateKey(RegistryRoot::kCurrentUser, "Software\\Tarvel"), RegistryStatus::kOk);
  ASSERT_EQ(store_.WriteValue(RegistryRoot::kCurrentUser, "Software\\Tarvel", "Count",
                              {RegistryValueType::kDword, "3"}),
            RegistryStatus::kOk);
  const auto got = page_.Get("HKEY_CURRENT_USER", "Software\\Tarvel", "Count");
  EXPECT_EQ(got.result, kEFail);
  EXPECT_EQ(got.error, "Invalid data type for 'Count'");
}

TEST_F(PageRegistryTest, AFailedWriteIsReported) {
  std::ofstream(temp_.Path() / "registry") << "a file where the folder should be";
  const auto set = page_.Set("HKEY_CURRENT_USER", "Software\\Tarvel", "Folder", "x");
  EXPECT_EQ(set.result, kEFail);
  EXPECT_EQ(set.error, "Failed to create key Software\\Tarvel");
}

TEST(RegistryScopes, ParsedFromText) {
  const auto scope = ParseRegistryScope("HKEY_CURRENT_USER\\Software\\Other\\");
  ASSERT_TRUE(scope);
  EXPECT_EQ(scope->root, RegistryRoot::kCurrentUser);
  EXPECT_EQ(scope->key, "Software\\Other");
  EXPECT_FALSE(ParseRegistryScope("HKCU\\Software"));
}

}  // namespace
}  // namespace wz::installer
