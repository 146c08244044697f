#include "engine/scene/scene_textures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/files/image_writer.h"
#include "test_support/temp_folder.h"

namespace wz {
namespace {

ModelMaterial Named(const char* texture) {
  ModelMaterial m;
  m.texture_name = MakeModelName(texture);
  return m;
}

TEST(SceneTexturesTest, MaterialNamesPickFolderAndKey) {
  struct Case {
    const char* name;
    const char* path;
    bool keyed;
  };
  for (const Case& c : {Case{"T012pine.bmp", "Nature\\T012.qli", true},
                        Case{"Bwall.bmp", "Map\\Club_02\\Hole_05\\Bwall.qli", true},
                        Case{"grass.bmp", "Texture\\grass.qli", false}}) {
    const MaterialTextureSource s = MaterialTexturePath(Named(c.name), 2, 5);
    EXPECT_EQ(s.path, c.path) << c.name;
    EXPECT_EQ(s.keyed, c.keyed) << c.name;
  }
}

TEST(SceneTexturesTest, SizesFollowTheCapabilities) {
  struct Case {
    bool power_of_two;
    bool square;
    uint32_t width;
    uint32_t height;
  };
  for (const Case& c : {Case{false, false, 100, 60}, Case{true, false, 128, 64},
                        Case{true, true, 128, 128}}) {
    DeviceCaps caps;
    caps.textures_power_of_two = c.power_of_two;
    caps.textures_square_only = c.square;
    uint32_t w = 100, h = 60;
    TextureSizeFor(caps, w, h);
    EXPECT_EQ(w, c.width);
    EXPECT_EQ(h, c.height);
  }
}

TEST(SceneTexturesTest, FormatSearchTakesSixteenBitsWithAlphaOnlyWhenAsked) {
  auto search = [](std::initializer_list<PixelFormat> offered, bool alpha) {
    TextureFormatWanted wanted{alpha, std::nullopt};
    for (PixelFormat f : offered) {
      if (MatchTextureFormat(f, wanted)) break;
    }
    return wanted.found;
  };
  EXPECT_EQ(search({PixelFormat::kArgb4444}, true), std::nullopt);
  EXPECT_EQ(search({PixelFormat::kArgb8888, PixelFormat::kArgb1555}, true), PixelFormat::kArgb1555);
  EXPECT_EQ(search({PixelFormat::kArgb1555, PixelFormat::kRgb565}, false), PixelFormat::kRgb565);
  EXPECT_EQ(search({PixelFormat::kZ16, PixelFormat::kRgb888}, false), std::nullopt);
}

class TextureFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(root_ / "Nature");
  }

  // A 3 x 2 picture: key index 0 at (0, 0), red, green, blue, white, red.
  void WritePicture(const char* name) {
    const std::vector<PaletteEntry> palette = {{0, 0, 0, 0}, {0, 0, 255, 0}, {0, 255, 0, 0},
                                               {255, 0, 0, 0}, {255, 255, 255, 0}};
    const std::vector<uint8_t> pixels = {0, 1, 2, 3, 4, 1};
    ASSERT_TRUE(WriteImageFile(root_ / "Nature" / name, *MakePaletteImage(3, 2, 0, palette, pixels)));
  }

  const test::TempFolder folder_{"scene_textures"};
  const std::filesystem::path root_ = folder_.Path();
  Device3D device_;
};

TEST_F(TextureFileTest, KeyedPicturesGetTransparentKeyTexels) {
  WritePicture("T001.qli");
  const InstallPaths paths(root_);
  std::unique_ptr<Texture3D> keyed = CreateTextureFromImage(device_, paths, "Nature\\T001.qli", true);
  ASSERT_NE(keyed, nullptr);
  EXPECT_EQ(keyed->Format(), PixelFormat::kArgb1555);
  EXPECT_EQ(keyed->Width(), 3u);
  uint32_t alpha_mask = 0;
  EXPECT_EQ(ReadTexel(*keyed, 0.0f, 0.0f, &alpha_mask), 0u);
  EXPECT_EQ(alpha_mask, 0x8000u);
  EXPECT_EQ(ReadTexel(*keyed, 0.5f, 0.0f), 0x8000u | 0x7C00u);  // red, opaque
  std::unique_ptr<Texture3D> plain = CreateTextureFromImage(device_, paths, "Nature\\T001.qli", false);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->Format(), PixelFormat::kRgb565);
  EXPECT_EQ(ReadTexel(*plain, 1.0f, 1.0f), 0xF800u);  // (2, 1): red
  EXPECT_EQ(CreateTextureFromImage(device_, paths, "Nature\\T404.qli", true), nullptr);
}

TEST_F(TextureFileTest, TexelReadsWrapNegativeCoordinates) {
  std::unique_ptr<Texture3D> texture = device_.CreateTexture(64, 2, PixelFormat::kRgb565);
  for (int x = 0; x < 64; ++x) {
    const Rect column{x, 0, x + 1, 2};
    texture->Edit().Fill(&column, static_cast<uint32_t>(x));
  }
  EXPECT_EQ(ReadTexel(*texture, -0.25f, 0.0f), 49u);  // trunc(63 x -0.25) = -15
  EXPECT_EQ(ReadTexel(*texture, 1.5f, 0.0f), 30u);    // trunc(94.5) = 94 -> 30
  EXPECT_EQ(ReadTexel(*texture, 1.0e30f, 0.0f), static_cast<uint32_t>(INT32_MAX % 64));
  SurfaceLock busy;
  ASSERT_EQ(texture->LockForRead(busy), 0);
  EXPECT_EQ(ReadTexel(*texture, 0.5f, 0.5f), 0u);
  texture->UnlockRead();
}

}  // namespace
}  // namespace wz
