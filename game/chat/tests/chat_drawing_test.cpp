#include "game/chat/chat_drawing.h"

#include <gtest/gtest.h>

#include "engine/draw/fill.h"
#include "engine/draw/pixel_color.h"

namespace wz::game {
namespace {

// An 800 x 600 back buffer of the game, cleared to a colour no chat element uses.
class ChatDrawingTest : public ::testing::Test {
 protected:
  static constexpr uint32_t kBackground = 0x208020;

  ChatDrawingTest() : surface(*Surface::Create(800, 600, PixelFormat::kArgb8888)) {
    FillSurface(surface, kBackground);
  }

  int CountColour(const Rect& area, uint32_t colour) const {
    const uint32_t pixel = ColorToPixel(surface, colour);
    int count = 0;
    for (int32_t y = area.top; y < area.bottom; ++y) {
      for (int32_t x = area.left; x < area.right; ++x) count += surface.ReadPixel(x, y) == pixel;
    }
    return count;
  }
  uint32_t At(int32_t x, int32_t y) const { return surface.ReadPixel(x, y); }
  uint32_t Pixel(uint32_t colour) const { return ColorToPixel(surface, colour); }

  TextRenderer text{"KOR"};
  ChatPen pen{text, ""};
  Surface surface;
};

TEST_F(ChatDrawingTest, LinesLieAtTheirRowsInTheirColours) {
  ChatLog log;
  bool redraw = false;
  AddChatLine(log, {}, "older yellow", ChatColour::kYellow, 1, CodePage::kCp949, redraw);
  AddChatLine(log, "ME", "newest", ChatColour::kRed, 1, CodePage::kCp949, redraw);
  DrawChatLines(surface, pen, log);
  EXPECT_GT(CountColour({11, 550, 300, 564}, kChatRed), 20);
  EXPECT_GT(CountColour({11, 532, 300, 546}, kChatYellow), 20);
  // Hidden lines draw nothing: above the two lines only background.
  EXPECT_EQ(CountColour({0, 0, 800, 530}, kBackground), 800 * 530);
}

TEST_F(ChatDrawingTest, MenuMarksTheCurrentItemAndCutsLongMacros) {
  ChatMacros macros;
  for (size_t i = 0; i < macros.size(); ++i) macros[i] = "macro " + std::to_string(i + 1);
  macros[7] = std::string(60, 'W');
  DrawChatMenu(surface, pen, macros, 2);
  EXPECT_EQ(At(100, 442), Pixel(kChatMenuFill));
  EXPECT_EQ(At(431, 567), Pixel(kChatMenuFill));
  EXPECT_EQ(At(101, 474), Pixel(kChatMenuCurrentFill));  // item 2: rows 474..489
  EXPECT_EQ(At(101, 490), Pixel(kChatMenuFill));
  EXPECT_EQ(At(432, 500), Pixel(kBackground));
  // The key labels and the texts are drawn in the menu's text colour.
  EXPECT_GT(CountColour({102, 442, 120, 458}, kChatMenuText), 5);
  EXPECT_GT(CountColour({121, 474, 300, 490}, kChatMenuText), 10);
  // The eighth macro is cut to 43 characters: no ink beyond their width.
  FontState font;
  SetTextFont(font, CodePage::kCp949, "", 7, 14, 0);
  const int32_t cut_right = 121 + MeasureText(text, font, std::string(43, 'W'));
  EXPECT_GT(CountColour({121, 554, cut_right, 568}, kChatMenuText), 100);
  EXPECT_EQ(CountColour({cut_right + 1, 554, 432, 568}, kChatMenuText), 0);
  EXPECT_EQ(ChatMenuItemRect(7).bottom, 568);
  EXPECT_EQ(ChatMenuItemRect(6).bottom, 554);
}

TEST(ChatMenuCutTest, KeepsDoubleByteCharactersWhole) {
  std::string korean;
  for (int i = 0; i < 25; ++i) korean += FromUtf8(CodePage::kCp949, "골").value();
  EXPECT_EQ(ChatMenuShownText(korean, CodePage::kCp949).size(), 42u);
  EXPECT_EQ(ChatMenuShownText("a" + korean, CodePage::kCp949).size(), 43u);
  // Half-width katakana are single bytes in CP932.
  std::string japanese = FromUtf8(CodePage::kCp932, "ｺﾞﾙﾌ").value();
  for (int i = 0; i < 25; ++i) japanese += FromUtf8(CodePage::kCp932, "球").value();
  EXPECT_EQ(ChatMenuShownText(japanese, CodePage::kCp932).size(), 42u);
  EXPECT_EQ(ChatMenuShownText("x" + japanese, CodePage::kCp932).size(), 43u);
  EXPECT_EQ(ChatMenuShownText("short", CodePage::kCp949), "short");
}

TEST_F(ChatDrawingTest, InputLineShowsTextCompositionAndCaret) {
  ChatEditLine edit(CodePage::kCp949);
  edit.InsertTyped("abc");
  edit.SetComposition("한");
  DrawChatInputLine(surface, pen, edit, false);
  EXPECT_EQ(At(9, 568), Pixel(0x000000));
  EXPECT_EQ(At(412, 587), Pixel(0x000000));
  EXPECT_EQ(At(413, 587), Pixel(kBackground));
  // The caret after "abc" and the two-byte composition: x = 11 + 8 * 5, two pixels wide.
  EXPECT_EQ(At(51, 575), Pixel(kChatCaret));
  EXPECT_EQ(At(52, 585), Pixel(kChatCaret));
  EXPECT_NE(At(53, 575), Pixel(kChatCaret));
  // White ink of the text and the composition, and the composition's underline.
  EXPECT_GT(CountColour({11, 570, 35, 586}, 0xFFFFFF), 10);
  EXPECT_GT(CountColour({35, 570, 51, 586}, 0xFFFFFF), 20);
  EXPECT_EQ(CountColour({35, 586, 51, 587}, 0xFFFFFF), 16);
}

TEST_F(ChatDrawingTest, JapaneseInputLineIsLeftToThePresent) {
  ChatEditLine edit(CodePage::kCp932);
  edit.InsertTyped("abc");
  DrawChatInputLine(surface, pen, edit, true);
  EXPECT_EQ(CountColour({0, 560, 800, 600}, kBackground), 800 * 40);
}

}  // namespace
}  // namespace wz::game
