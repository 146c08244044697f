#include "engine/display/display_setup.h"

#include <gtest/gtest.h>

#include "engine/files/image_writer.h"
#include "platform/display/display_result.h"
#include "test_support/temp_folder.h"

namespace wz {
namespace {

// An install folder in the temporary directory with the cursor pictures that are asked for.
class InstallFolder {
 public:
  explicit InstallFolder(std::initializer_list<int> cursors, uint16_t width = 24, uint16_t height = 28) {
    std::filesystem::create_directories(root_ / "IMAGE");  // any letter case is found
    std::vector<PaletteEntry> palette(2, PaletteEntry{255, 255, 255, 0});
    std::vector<uint8_t> pixels(size_t(width) * height, 1);
    for (int i : cursors) {
      const auto image = MakePaletteImage(width, height, 0, palette, pixels);
      WriteImageFile(root_ / "IMAGE" / ("mouse0" + std::to_string(i) + ".qli"), *image);
    }
  }
  const std::filesystem::path& Root() const { return root_; }

 private:
  const test::TempFolder folder_{"wz-display"};
  const std::filesystem::path root_ = folder_.Path();
};

struct Fixture {
  explicit Fixture(std::initializer_list<int> cursors, uint32_t desktop_bits = 32)
      : folder(cursors), paths(folder.Root()), window({"Tarvel", true}, desktop_bits) {}
  DisplayServices Services() { return {window, paths, clock, text}; }

  InstallFolder folder;
  InstallPaths paths;
  HeadlessWindow window;
  VirtualClock clock{5000};
  TextRenderer text{"KOR"};
  DisplayDevice display;
};

TEST(DisplaySetupTest, InitCreatesEverySurfaceAndCentresTheCursor) {
  Fixture f({0, 1, 2});
  ASSERT_EQ(InitDisplay(f.display, f.Services(), {true, false}), kDisplayOk);
  const DisplayDevice& d = f.display;
  ASSERT_TRUE(d.primary && d.back_buffer && d.view_copy && d.z_buffer && d.cursor_surface &&
              d.overview_map);
  EXPECT_EQ(d.primary->Format(), PixelFormat::kRgb565);
  EXPECT_EQ(d.back_buffer->Width(), 800u);
  EXPECT_EQ(d.back_buffer->Height(), 600u);
  EXPECT_EQ(d.z_buffer->Format(), PixelFormat::kZ16);
  EXPECT_EQ(d.cursor_surface->Width(), 24u);
  EXPECT_EQ(d.cursor_surface->Height(), 28u);
  EXPECT_EQ(d.overview_map->Width(), 160u);
  EXPECT_EQ(d.overview_map->Height(), 300u);
  ASSERT_TRUE(d.overview_map->SourceColorKey());
  EXPECT_EQ(d.overview_map->SourceColorKey()->high, 0u);
  EXPECT_EQ(d.screen_rect, (Rect{0, 0, 800, 600}));
  EXPECT_EQ(d.viewport_rect, (Rect{0, 0, 800, 600}));
  for (const PaletteImage& image : d.cursor_images) {
    EXPECT_EQ(image.coded, 0);
    EXPECT_EQ(image.pixels.size(), 24u * 28u);
  }
  EXPECT_FALSE(f.window.SystemCursorVisible());

  EXPECT_EQ(ReleaseDisplay(f.display), kDisplayOk);
  EXPECT_FALSE(d.primary || d.back_buffer || d.view_copy || d.z_buffer || d.cursor_surface ||
               d.overview_map);
  EXPECT_TRUE(d.cursor_images[1].IsEmpty());
  EXPECT_TRUE(f.window.SystemCursorVisible());
  // Again after a release, as after a window restore.
  EXPECT_EQ(InitDisplay(f.display, f.Services(), {true, false}), kDisplayOk);
}

TEST(DisplaySetupTest, MissingCursorPicturesAreNotAnError) {
  Fixture f({});
  ASSERT_EQ(InitDisplay(f.display, f.Services(), {false, false}), kDisplayOk);
  EXPECT_EQ(f.display.cursor_surface->Width(), 0u);
  EXPECT_TRUE(f.display.cursor_images[0].IsEmpty());
}

TEST(DisplaySetupTest, EightBitDesktopIsAnInvalidMode) {
  Fixture f({0}, 8);
  EXPECT_EQ(InitDisplay(f.display, f.Services(), {true, false}), kDisplayErrInvalidMode);
  EXPECT_TRUE(f.display.primary.has_value());  // left for ReleaseDisplay
  EXPECT_EQ(ReleaseDisplay(f.display), kDisplayOk);
}

TEST(DisplaySetupTest, ZBufferFormatMatchesTheBackBufferElseSixteenBits) {
  const PixelFormat all[] = {PixelFormat::kZ32, PixelFormat::kZ24, PixelFormat::kZ16};
  EXPECT_EQ(ChooseZBufferFormat(all, 16), PixelFormat::kZ16);
  EXPECT_EQ(ChooseZBufferFormat(all, 24), PixelFormat::kZ24);
  EXPECT_EQ(ChooseZBufferFormat(all, 32), PixelFormat::kZ32);
  const PixelFormat only16[] = {PixelFormat::kZ16};
  EXPECT_EQ(ChooseZBufferFormat(only16, 32), PixelFormat::kZ16);
  const PixelFormat only24[] = {PixelFormat::kZ24};
  EXPECT_EQ(ChooseZBufferFormat(only24, 32), std::nullopt);

  ZBufferFormatWanted wanted{24, std::nullopt};
  EXPECT_EQ(MatchZBufferFormat(PixelFormat::kZ16, wanted), EnumerationStep::kContinue);
  EXPECT_FALSE(wanted.found);
  EXPECT_EQ(MatchZBufferFormat(PixelFormat::kZ24, wanted), EnumerationStep::kStop);
  EXPECT_EQ(wanted.found, PixelFormat::kZ24);
}

TEST(DisplaySetupTest, ScreenRectFollowsTheWindowAndLostSurfacesAreRestored) {
  Fixture f({0});
  ASSERT_EQ(InitDisplay(f.display, f.Services(), {true, false}), kDisplayOk);
  UpdateScreenRect(f.display, 120, -40);
  EXPECT_EQ(f.display.screen_rect, (Rect{120, -40, 920, 560}));
  f.display.back_buffer->MarkLost();
  f.display.cursor_surface->MarkLost();
  EXPECT_EQ(RestoreLostSurfaces(f.display), kDisplayOk);
  EXPECT_FALSE(f.display.back_buffer->IsLost());
  EXPECT_FALSE(f.display.cursor_surface->IsLost());
}

}  // namespace
}  // namespace wz
