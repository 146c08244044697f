#include <gtest/gtest.h>
#include <SDL.h>

#include "platform/display/open_game_window.h"

namespace wz {
namespace {

// Runs the real SDL backend on SDL's dummy video driver: window, renderer, texture and present.
TEST(SdlWindowTest, OpensOnTheDummyDriverAndPresentsTheFrame) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  std::string error;
  auto window = OpenGameWindow({"Tarvel", true}, DisplayBackend::kSdl, error);
  ASSERT_TRUE(window) << error;
  EXPECT_TRUE(window->IsWindowed());
  EXPECT_EQ(window->ClientAreaOnScreen().Width(), 800);
  EXPECT_GT(window->DesktopBitsPerPixel(), 8u);
  auto primary = Surface::Create(800, 600, PixelFormat::kRgb565);
  EXPECT_TRUE(window->GetPresenter().Present(*primary));
  auto wrong = Surface::Create(800, 600, PixelFormat::kArgb8888);
  EXPECT_FALSE(window->GetPresenter().Present(*wrong));
}

TEST(SdlWindowTest, HeadlessBackendNeedsNoVideo) {
  std::string error;
  auto window = OpenGameWindow({"Tarvel", false}, DisplayBackend::kHeadless, error);
  ASSERT_TRUE(window);
  EXPECT_FALSE(window->IsWindowed());
}

}  // namespace
}  // namespace wz
