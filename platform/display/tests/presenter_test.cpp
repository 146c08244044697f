#include "platform/display/presenter.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>

#include "platform/display/png_writer.h"
#include "test_support/temp_folder.h"

namespace wz {
namespace {

// Reads back a PNG: its size and the RGB of pixel (x, y).
bool ReadPng(const std::filesystem::path& path, uint32_t& w, uint32_t& h, int x, int y,
             uint32_t& rgb) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return false;
  w = image.width;
  h = image.height;
  const uint8_t* p = pixels.data() + (size_t(y) * w + x) * 3;
  rgb = (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
  return true;
}

TEST(PresenterTest, CaptureWritesTheNextFrameOnce) {
  auto primary = Surface::Create(800, 600, PixelFormat::kRgb565);
  ASSERT_TRUE(primary);
  const Rect red{10, 20, 11, 21};
  primary->Fill(nullptr, 0x001F);
  primary->Fill(&red, 0xF800);
  HeadlessPresenter presenter;
  EXPECT_TRUE(presenter.Present(*primary));
  EXPECT_FALSE(presenter.LastCaptureResult().has_value());

  const test::TempFolder folder;
  const auto path = folder.Path() / "capture.png";
  presenter.RequestFrameCapture(path);
  EXPECT_TRUE(presenter.Present(*primary));
  ASSERT_EQ(presenter.LastCaptureResult(), std::optional<bool>(true));
  EXPECT_EQ(presenter.PresentedFrames(), 2u);

  uint32_t w = 0, h = 0, rgb = 0;
  ASSERT_TRUE(ReadPng(path, w, h, 10, 20, rgb));
  EXPECT_EQ(w, 800u);
  EXPECT_EQ(h, 600u);
  EXPECT_EQ(rgb, 0xFF0000u);
  ASSERT_TRUE(ReadPng(path, w, h, 0, 0, rgb));
  EXPECT_EQ(rgb, 0x0000FFu);
}

TEST(PresenterTest, CaptureIntoAMissingFolderFailsCleanly) {
  auto primary = Surface::Create(8, 8, PixelFormat::kRgb565);
  HeadlessPresenter presenter;
  presenter.RequestFrameCapture("/nonexistent-folder-for-test/frame.png");
  presenter.Present(*primary);
  EXPECT_EQ(presenter.LastCaptureResult(), std::optional<bool>(false));
}

TEST(PresenterTest, EveryFormatWritesAsRgb) {
  for (PixelFormat format : kAllPixelFormats) {
    auto s = Surface::Create(3, 2, format);
    const PixelFormatInfo info = DescribePixelFormat(format);
    s->Fill(nullptr, info.z_bits ? 0xFFFFFFFFu >> (32 - info.z_bits) : info.red_mask);
    const test::TempFolder folder;
    const auto path = folder.Path() / "format.png";
    ASSERT_TRUE(WriteSurfacePng(*s, path)) << PixelFormatName(format);
    uint32_t w = 0, h = 0, rgb = 0;
    ASSERT_TRUE(ReadPng(path, w, h, 2, 1, rgb));
    EXPECT_EQ(rgb, info.z_bits ? 0xFFFFFFu : 0xFF0000u) << PixelFormatName(format);
  }
}

}  // namespace
}  // namespace wz
