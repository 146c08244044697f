// The screens a player sees, drawn from a generated install and checked region by region at the
// layout's positions: the panels' colours, a picture where it belongs, text in the caption area.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/draw/pixel_color.h"
#include "game/chat/chat_drawing.h"
#include "game/hud/hud_layout.h"
#include "hud_screens.h"
#include "tools/kit/kit_writer.h"
#include "test_support/temp_folder.h"

namespace wz {
namespace {

struct Rgb {
  int r, g, b;
};

Rgb RgbOf(const Surface& s, int32_t x, int32_t y) {
  const uint32_t p = s.ReadPixel(x, y);  // 5-6-5
  return {int((p >> 11) & 31) << 3, int((p >> 5) & 63) << 2, int(p & 31) << 3};
}

std::filesystem::path* root_ = nullptr;
ScreenRig* rig_ = nullptr;

void Draw(std::string_view name) {
  for (const HudScreen& screen : HudScreenList()) {
    if (screen.name == name) screen.draw(*rig_);
  }
}
const Surface& Screen() { return rig_->BackBuffer(); }
bool Changed(int32_t x, int32_t y) {
  return Screen().ReadPixel(x, y) != rig_->ViewCopy().ReadPixel(x, y);
}
// How many pixels of the rectangle differ from the view under them.
int CountChanged(const Rect& r) {
  int n = 0;
  for (int32_t y = r.top; y < r.bottom; ++y)
    for (int32_t x = r.left; x < r.right; ++x) n += Changed(x, y) ? 1 : 0;
  return n;
}
int CountColour(const Rect& r, uint32_t rgb) {
  const uint32_t pixel = ColorToPixel(Screen(), rgb);
  int n = 0;
  for (int32_t y = r.top; y < r.bottom; ++y)
    for (int32_t x = r.left; x < r.right; ++x) n += Screen().ReadPixel(x, y) == pixel ? 1 : 0;
  return n;
}
bool Darkened(int32_t x, int32_t y) {
  const Rgb now = RgbOf(Screen(), x, y), view = RgbOf(rig_->ViewCopy(), x, y);
  return now.r + now.g + now.b < view.r + view.g + view.b;
}

void AimScreenHasItsPanelsWindGolferAndMap() {
  Draw("aim");
  EXPECT_EQ(Screen().ReadPixel(150, 34), ColorToPixel(Screen(), kPanelColour));
  EXPECT_TRUE(Darkened(295, 76));
  EXPECT_GT(CountColour({15, 60, 300, 76}, kYellow), 20);  // stroke and distance numbers
  EXPECT_GT(CountChanged({kWindPicture.x, kWindPicture.y, kWindPicture.x + 80, kWindPicture.y + 80}), 500);
  EXPECT_GT(CountChanged({kGaugeOrigin.x, kGaugeOrigin.y, kGaugeOrigin.x + 100, kGaugeOrigin.y + 100}), 2000);
  EXPECT_GT(CountChanged({100, 240, 300, 560}), 3000);  // the small golfer
  EXPECT_GT(CountChanged({kOverviewMap.left, kOverviewMap.top, kOverviewMap.right, kOverviewMap.bottom}),
            20000);
  EXPECT_GT(CountChanged({kCloseButton.x, kCloseButton.y, 800, 16}), 50);
  EXPECT_GT(CountChanged({395, 525, 405, 535}), 20);  // the ball at the address
}

void ClubMenuCoversThePanel() {
  Draw("aim-club-menu");
  EXPECT_GT(CountChanged({kClubMenuOrigin.x, kClubMenuOrigin.y + 60, 790, 590}), 30000);
  EXPECT_GT(CountColour({kClubMenuOrigin.x, 345, 700, 365}, kYellow), 20);  // the club's name
}

void ChatMenuIsDrawnOverTheAimScreen() {
  Draw("aim-chat-menu");
  // The menu's box with its eight macros, the current item (F3) marked.
  const Rect menu = kChatMenuRect;
  const int32_t item_top = menu.top + 2 * kChatMenuItemHeight;
  EXPECT_GT(CountColour({menu.left, menu.top, menu.right, item_top}, kChatMenuFill), 5000);
  EXPECT_GT(CountColour({menu.left, item_top, menu.right, item_top + kChatMenuItemHeight},
                        kChatMenuCurrentFill),
            2500);
  EXPECT_GT(CountColour({menu.left, menu.top, menu.right, menu.bottom}, kChatMenuText), 300);
}

void GaugeShowsItsValue() {
  Draw("aim");
  std::vector<uint32_t> before;
  for (int32_t x = kGaugeOrigin.x; x < kGaugeOrigin.x + 140; ++x) before.push_back(Screen().ReadPixel(x, 440));
  Draw("gauge");
  int differing = 0;
  for (int32_t x = kGaugeOrigin.x; x < kGaugeOrigin.x + 140; ++x) {
    differing += Screen().ReadPixel(x, 440) != before[size_t(x - kGaugeOrigin.x)] ? 1 : 0;
  }
  EXPECT_GT(differing, 3);
}

void FlightFramesShowTheSwingAndLaterTheInset() {
  Draw("flight-backswing");
  EXPECT_GT(CountChanged({100, 240, 300, 560}), 3000);
  EXPECT_EQ(CountChanged({552, 412, 784, 584}), 0);  // no inset before the ball flies
  Draw("flight-high");
  EXPECT_EQ(Screen().ReadPixel(549, 450), ColorToPixel(Screen(), kBlack));
  EXPECT_GT(CountChanged({552, 412, 784, 584}), 10000);
  EXPECT_EQ(CountChanged({10, 10, 300, 78}), 0);  // no information panel in flight
}

void WaterSplashIsDrawn() {
  Draw("flight-high");
  Draw("water-splash");
  const ShotPlayback& p = rig_->playback;
  EXPECT_GT(CountChanged({p.splash_x, p.splash_y, p.splash_x + kSplashWidth, p.splash_y + kSplashHeight}), 50);
}

void BallStoppedCaptionHasText() {
  Draw("ball-stopped");
  EXPECT_EQ(Screen().ReadPixel(555, 92), ColorToPixel(Screen(), kPanelColour));
  EXPECT_GT(CountColour({240, 123, 560, 160}, kYellow), 100);
  EXPECT_GT(CountColour({240, 168, 560, 198}, kWhite), 50);
}

void ScoreCardAfterAFourPlayerVegasHole() {
  Draw("score-card");
  const int32_t left = (800 - 420) / 2 - 10;
  EXPECT_GT(CountChanged({left, 112, left + 420, 172}), 15000);  // the header
  for (int row = 0; row < 4; ++row) {
    const int32_t y = 172 + 40 + 32 * row;
    EXPECT_GT(CountColour({left + 5, y, left + 150, y + 18}, kWhite), 20) << row;  // the ID
  }
  // Vegas shows every player's winnings, won in green and lost in red.
  EXPECT_GT(CountColour({left + 340, 172 + 40, left + 397, 172 + 40 + 128}, 0x9CFF00), 20);
  EXPECT_GT(CountColour({left + 340, 172 + 40, left + 397, 172 + 40 + 128}, 0xFF2708), 20);
}

void LoadingPictureCoversTheScreen() {
  Draw("loading");
  EXPECT_GT(CountChanged({0, 0, 800, 600}), 400000);
}

void TheCommandWritesEveryScreen() {
  const std::filesystem::path out = *root_ / "screens";
  const std::string command = std::string(HUDSCREENS_PATH) + " " + root_->string() + " " +
                              out.string() + " > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  int written = 0;
  for (const auto& entry : std::filesystem::directory_iterator(out)) {
    written += entry.path().extension() == ".png" && entry.file_size() > 10000 ? 1 : 0;
  }
  EXPECT_EQ(written, static_cast<int>(HudScreenList().size()));
}

// The kit takes a while to write, so one test draws every screen on it.
TEST(HudScreens, EveryScreenAtItsLayoutPositions) {
  const test::TempFolder folder("wz-hud-screens");
  std::filesystem::path root = folder.Path();
  const Status written = tools::WriteKit(root, tools::kDefaultKitSeed, tools::KitScope{1, 3, 4});
  ASSERT_TRUE(written) << written.Error();
  ScreenRig rig(root);
  ASSERT_EQ(rig.Error(), "");
  root_ = &root;
  rig_ = &rig;
  {
    SCOPED_TRACE("AimScreenHasItsPanelsWindGolferAndMap");
    AimScreenHasItsPanelsWindGolferAndMap();
  }
  {
    SCOPED_TRACE("ClubMenuCoversThePanel");
    ClubMenuCoversThePanel();
  }
  {
    SCOPED_TRACE("ChatMenuIsDrawnOverTheAimScreen");
    ChatMenuIsDrawnOverTheAimScreen();
  }
  {
    SCOPED_TRACE("GaugeShowsItsValue");
    GaugeShowsItsValue();
  }
  {
    SCOPED_TRACE("FlightFramesShowTheSwingAndLaterTheInset");
    FlightFramesShowTheSwingAndLaterTheInset();
  }
  {
    SCOPED_TRACE("WaterSplashIsDrawn");
    WaterSplashIsDrawn();
  }
  {
    SCOPED_TRACE("BallStoppedCaptionHasText");
    BallStoppedCaptionHasText();
  }
  {
    SCOPED_TRACE("ScoreCardAfterAFourPlayerVegasHole");
    ScoreCardAfterAFourPlayerVegasHole();
  }
  {
    SCOPED_TRACE("LoadingPictureCoversTheScreen");
    LoadingPictureCoversTheScreen();
  }
  {
    SCOPED_TRACE("TheCommandWritesEveryScreen");
    TheCommandWritesEveryScreen();
  }
}

}  // namespace
}  // namespace wz
