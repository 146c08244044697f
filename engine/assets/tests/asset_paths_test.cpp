#include "engine/assets/asset_paths.h"

#include <gtest/gtest.h>

namespace wz {
namespace {

TEST(AssetPathsTest, FolderPaths) {
  EXPECT_EQ(MakeAssetPath(AssetFolder::kImage, "Ball.qlx"), "Image\\Ball.qlx");
  EXPECT_EQ(MakeAssetPath(AssetFolder::kGolfer, "M0.qli"), "Golfer\\M0.qli");
  EXPECT_EQ(MakeAssetPath(AssetFolder::kTexture, ""), "Texture\\");
}

TEST(AssetPathsTest, HolePaths) {
  struct Case {
    int course;
    int hole;
    const char* file;
    const char* expected;
  };
  const Case cases[] = {
      {3, 7, "HoleData.qlx", "Map\\Club_03\\Hole_07\\HoleData.qlx"},
      {1, 18, "Hole.ini", "Map\\Club_01\\Hole_18\\Hole.ini"},
      {123, 100, "x", "Map\\Club_123\\Hole_100\\x"},
  };
  for (const auto& c : cases) EXPECT_EQ(MakeHolePath(c.course, c.hole, c.file), c.expected);
}

TEST(AssetPathsTest, TexturePathsReplaceTheExtension) {
  EXPECT_EQ(MakeHoleTexturePath(2, 5, "grass.bmp"), "Map\\Club_02\\Hole_05\\grass.qli");
  EXPECT_EQ(MakeTexturePath("Sand01.tga"), "Texture\\Sand01.qli");
  EXPECT_EQ(MakeTexturePath("abc"), "Texture\\abc.qli");  // too short to hold an extension
  EXPECT_EQ(MakeTexturePath(".bmp"), "Texture\\.qli");
  // The stem keeps at most 59 bytes.
  const std::string long_name = std::string(70, 'a') + ".bmp";
  EXPECT_EQ(MakeTexturePath(long_name), "Texture\\" + std::string(59, 'a') + ".qli");
  EXPECT_EQ(MakeNatureTexturePath(12), "Nature\\T012.qli");
  EXPECT_EQ(MakeNatureTexturePath(997), "Nature\\T997.qli");
}

TEST(AssetPathsTest, LanguagePath) {
  EXPECT_EQ(MakeLanguagePath("Info", "Start.ini", "KOR"), "Info\\KOR\\Start.ini");
  EXPECT_EQ(MakeLanguagePath("ChatImg", "String.ini", "ENG"), "ChatImg\\ENG\\String.ini");
}

TEST(AssetPathsTest, OverlongNamesAreCutNotOverrun) {
  const std::string huge(1000, 'x');
  EXPECT_EQ(MakeAssetPath(AssetFolder::kSound, huge).size(), kMaxPathBytes);
  EXPECT_EQ(MakeHolePath(1, 1, huge).size(), kMaxPathBytes);
  EXPECT_EQ(MakeLanguagePath(huge, "a", "KOR").size(), kMaxPathBytes);
  // A cut never leaves half of a double-byte character.
  std::string hangul;
  for (int i = 0; i < 200; ++i) hangul += "\xC7\xD1";
  const std::string cut = MakeAssetPath(AssetFolder::kInfo, hangul);  // "Info\" is 5 bytes
  EXPECT_EQ(cut.size(), 5u + 254u);
}

}  // namespace
}  // namespace wz
