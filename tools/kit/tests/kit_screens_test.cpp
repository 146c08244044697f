#include <gtest/gtest.h>

#include <algorithm>

#include "engine/draw/pixel_color.h"
#include "game/config/option_file.h"
#include "protocol/settings_files/option_file.h"
#include "game/testing/temp_install.h"
#include "hud_screens.h"
#include "tools/kit/kit_writer.h"

namespace wz::tools {
namespace {

// The aim screen with the chat, drawn from a kit in each language: the chat lines stand at their
// rows in their colours, the input line (KOR, ENG) or the presented box (JPN) holds the typed text.
int CountColour(const Surface& surface, const Rect& area, uint32_t colour) {
  const uint32_t pixel = ColorToPixel(surface, colour);
  int count = 0;
  for (int32_t y = area.top; y < area.bottom; ++y) {
    for (int32_t x = area.left; x < area.right; ++x) count += surface.ReadPixel(x, y) == pixel;
  }
  return count;
}

TEST(KitScreens, TheAimScreenShowsTheChatInEveryLanguage) {
  // One kit holds every language; Option.ini picks the one the game shows.
  testing::TempInstall install;
  const Status written = WriteKit(install.Root(), 3, {1, 3, 1});
  ASSERT_TRUE(written) << written.Error();
  for (const char* language : {"KOR", "JPN", "ENG"}) {
    SCOPED_TRACE(language);
    install.Write("Option.ini", WriteOptionFile({.acc_3d = true, .language = language}));
    ScreenRig rig(install.Root());
    ASSERT_TRUE(rig.Error().empty()) << rig.Error();
    const auto screens = HudScreenList();
    const auto chat = std::find_if(screens.begin(), screens.end(),
                                   [](const HudScreen& s) { return s.name == "aim-chat-lines"; });
    ASSERT_NE(chat, screens.end());
    chat->draw(rig);
    const Surface& back = rig.BackBuffer();
    // Newest first from y 550 up: the refusal (red), the parts of the long line (two or three by
    // language) and the short line (white), the notice (yellow) above them.
    EXPECT_GT(CountColour(back, {11, 550, 400, 564}, 0xFF0000), 30);
    EXPECT_GT(CountColour(back, {11, 532, 400, 546}, 0xFFFFFF), 30);
    EXPECT_GT(CountColour(back, {11, 550 - 18 * 5, 400, 564 - 18 * 4}, 0xFFFF00), 30);
    if (std::string_view(language) != "JPN") {
      EXPECT_GT(CountColour(back, {9, 568, 413, 588}, 0x000000), 3000);
      EXPECT_GT(CountColour(back, {11, 570, 120, 586}, 0xFFFFFF), 30);
      EXPECT_GT(CountColour(back, {11, 570, 200, 586}, 0xFFFF00), 20);  // the caret
    }
    EXPECT_TRUE(rig.WritePng(install.Root() / "chat.png"));
    if (std::string_view(language) == "JPN") {
      // The input box stands above the frame: black, with the typed text and the white caret.
      const Surface& shown = rig.Primary();
      EXPECT_GT(CountColour(shown, {11, 570, 414, 590}, 0x000000), 6500);
      EXPECT_GT(CountColour(shown, {13, 572, 120, 588}, 0xFFFFFF), 60);
      EXPECT_EQ(CountColour(shown, {200, 570, 414, 590}, 0xFFFFFF), 0) << "nothing past the caret";
    }
  }
}

}  // namespace
}  // namespace wz::tools
