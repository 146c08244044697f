#include "platform/registry/registry_file.h"

#include <gtest/gtest.h>

namespace wz {
namespace {

TEST(RegistryFile, KeyPathsAreNormalizedOrRefused) {
  struct Case {
    std::string in;
    std::optional<std::string> out;
  };
  const Case cases[] = {
      {"Software\\Tarvel", "Software\\Tarvel"},
      {"\\Software\\Tarvel\\", "Software\\Tarvel"},
      {"", ""},
      {"Software\\\\Tarvel", std::nullopt},
      {"Soft\nware", std::nullopt},
      {std::string(256, 'a'), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(NormalizeKeyPath(c.in), c.out) << c.in;
}

TEST(RegistryFile, KeysAndNamesMatchWithoutCaseAndKeepTheirFirstSpelling) {
  RegistryTree tree;
  tree.CreateKey("Software\\Tarvel\\Golf");
  EXPECT_TRUE(tree.HasKey("SOFTWARE"));
  EXPECT_TRUE(tree.HasKey("software\\tarvel"));
  ASSERT_TRUE(tree.SetValue("software\\TARVEL\\golf", "Folder", {RegistryValueType::kString, "a"}));
  ASSERT_TRUE(tree.SetValue("Software\\Tarvel\\Golf", "FOLDER", {RegistryValueType::kString, "b"}));
  const auto* value = tree.FindValue("SOFTWARE\\tarvel\\GOLF", "folder");
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->name, "Folder");
  EXPECT_EQ(value->value.data, "b");
  EXPECT_EQ(tree.Keys().at("software\\tarvel\\golf").path, "Software\\Tarvel\\Golf");
  EXPECT_FALSE(tree.SetValue("Software\\Other", "x", {}));
}

TEST(RegistryFile, DeleteRemovesTheKeyAndEverythingBelowOnly) {
  RegistryTree tree;
  tree.CreateKey("A\\B\\C");
  tree.CreateKey("A\\BB");
  tree.DeleteKey("a\\b");
  EXPECT_FALSE(tree.HasKey("A\\B"));
  EXPECT_FALSE(tree.HasKey("A\\B\\C"));
  EXPECT_TRUE(tree.HasKey("A\\BB"));
}

TEST(RegistryFile, RoundTripKeepsAwkwardTextsAndTypes) {
  RegistryTree tree;
  tree.CreateKey("Soft%ware\\T=ab");
  tree.SetValue("Soft%ware\\T=ab", "na=me%", {RegistryValueType::kExpandString, "%PATH%\r\n\t"});
  tree.SetValue("", "RootValue", {RegistryValueType::kDword, "7"});
  const std::string text = WriteRegistryFile(tree);
  const auto back = ParseRegistryFile(text);
  ASSERT_TRUE(back);
  const auto* value = back->FindValue("soft%ware\\t=AB", "NA=ME%");
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->value, (RegistryValue{RegistryValueType::kExpandString, "%PATH%\r\n\t"}));
  const auto* root_value = back->FindValue("", "rootvalue");
  ASSERT_NE(root_value, nullptr);
  EXPECT_EQ(root_value->value.type, RegistryValueType::kDword);
  EXPECT_EQ(WriteRegistryFile(*back), text);
}

TEST(RegistryFile, MalformedFilesAreRefused) {
  for (std::string_view text : {"X\tfoo\n", "V\tsz\tn\tv\n", "K\ta\nV\tbogus\tn\tv\n",
                                "K\ta\nV\tsz\tn\t%4\n", "K\ta\\\\b\n", "K\ta\nV\tsz\tn\n"}) {
    EXPECT_FALSE(ParseRegistryFile(text)) << text;
  }
}

}  // namespace
}  // namespace wz
