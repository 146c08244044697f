#include "engine/draw/text.h"

#include <gtest/gtest.h>

#include "draw_fixtures.h"
#include "engine/draw/pixel_color.h"

namespace wz {
namespace {

using namespace draw_test;

struct Bounds {
  int left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
  int count = 0;
};

Bounds InkBounds(const Surface& s, uint32_t background) {
  Bounds b;
  for (uint32_t y = 0; y < s.Height(); ++y) {
    for (uint32_t x = 0; x < s.Width(); ++x) {
      if (s.ReadPixel(int(x), int(y)) == background) continue;
      b.left = std::min(b.left, int(x));
      b.right = std::max(b.right, int(x) + 1);
      b.top = std::min(b.top, int(y));
      b.bottom = std::max(b.bottom, int(y) + 1);
      ++b.count;
    }
  }
  return b;
}

FontState Font(const char* face, int32_t w, int32_t h, uint8_t bold) {
  FontState font;
  SetTextFont(font, CodePage::kCp949, face, w, h, bold);
  return font;
}

TEST(TextTest, InkLiesInTheMeasuredCellInEveryFormat) {
  TextRenderer renderer("ENG");
  const FontState font = Font("Arial", 8, 16, 0);
  const int32_t width = MeasureText(renderer, font, "Golf 18");
  ASSERT_GT(width, 20);
  for (PixelFormat format : kColorFormats) {
    Surface s = Filled(200, 40, format, 0);
    DrawTextAt(renderer, font, s, 10, 5, 0xFFFF00, "Golf 18", kTextAlignLeft);
    const Bounds ink = InkBounds(s, 0);
    EXPECT_GT(ink.count, 30) << PixelFormatName(format);
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 10 + width + 1);
    EXPECT_GE(ink.top, 5);
    EXPECT_LE(ink.bottom, 5 + 16);
    // Every inked pixel has the text colour.
    const uint32_t yellow = ColorToPixel(s, 0xFFFF00);
    for (int y = ink.top; y < ink.bottom; ++y)
      for (int x = ink.left; x < ink.right; ++x)
        ASSERT_TRUE(s.ReadPixel(x, y) == 0 || s.ReadPixel(x, y) == yellow);
  }
}

TEST(TextTest, AlignmentPlacesTheTextByItsWidth) {
  TextRenderer renderer("ENG");
  const FontState font = Font("Arial", 0, 16, 0);
  const int32_t width = MeasureText(renderer, font, "Tarvel");
  auto left_edge = [&](int32_t alignment) {
    Surface s = Filled(300, 20, PixelFormat::kRgb565, 0);
    DrawTextAt(renderer, font, s, 150, 0, 0xFFFFFF, "Tarvel", alignment);
    return InkBounds(s, 0).left;
  };
  const int left = left_edge(kTextAlignLeft);
  EXPECT_EQ(left_edge(kTextAlignRight), left - width);
  EXPECT_EQ(left_edge(kTextAlignCenter), left - width / 2);
}

TEST(TextTest, TextAtTheEdgesIsClipped) {
  TextRenderer renderer("KOR");
  const FontState font = Font("\xB1\xBC\xB8\xB2\xC3\xBC", 8, 16, 1);
  Surface s = Filled(40, 10, PixelFormat::kRgb565, 0);
  DrawTextAt(renderer, font, s, -12, -6, 0xFFFFFF, "WWW \xB0\xA1\xB3\xAA", kTextAlignLeft);
  DrawTextAt(renderer, font, s, 30, 4, 0xFFFFFF, "WWW", kTextAlignLeft);
  DrawTextAt(renderer, font, s, INT32_MIN, INT32_MAX, 0xFFFFFF, "WWW", kTextAlignRight);
  EXPECT_GT(InkBounds(s, 0).count, 0);
  EXPECT_FALSE(s.IsLocked());
}

TEST(TextTest, BoldMeasuresEachCharacterPlusOne) {
  TextRenderer renderer("ENG");
  const FontState plain = Font("Arial", 0, 16, 0);
  const FontState bold = Font("Arial", 0, 16, 1);
  const int32_t a = MeasureText(renderer, plain, "A");
  const int32_t b = MeasureText(renderer, plain, "B");
  EXPECT_EQ(MeasureText(renderer, bold, "AB"), a + b + 2);
  // A double-byte character counts once.
  const int32_t ga = MeasureText(renderer, plain, "\xB0\xA1");
  EXPECT_EQ(MeasureText(renderer, bold, "A\xB0\xA1"), a + 1 + ga + 1);
}

TEST(TextTest, BoldMeasuresJapaneseHalfWidthKatakanaAsSingleCharacters) {
  TextRenderer renderer("JPN");
  FontState plain;
  FontState bold;
  SetTextFont(plain, CodePage::kCp932, "MS Gothic", 0, 16, 0);
  SetTextFont(bold, CodePage::kCp932, "MS Gothic", 0, 16, 1);
  // "ｱｲ" are B1 B2, single bytes; "日" is 93 FA.
  const int32_t a = MeasureText(renderer, plain, "\xB1");
  const int32_t i = MeasureText(renderer, plain, "\xB2");
  const int32_t sun = MeasureText(renderer, plain, "\x93\xFA");
  ASSERT_GT(a, 0);
  ASSERT_GT(sun, a);
  EXPECT_EQ(MeasureText(renderer, bold, "\xB1\xB2"), a + 1 + i + 1);
  EXPECT_EQ(MeasureText(renderer, bold, "\xB1\x93\xFA"), a + 1 + sun + 1);
}

TEST(TextTest, BoldMeasureStopsAtTheNulAfterALoneLeadByte) {
  TextRenderer renderer("KOR");
  const FontState plain = Font("Arial", 0, 16, 0);
  const FontState bold = Font("Arial", 0, 16, 1);
  const std::string text("A\xB0\0BBBB", 7);
  const int32_t expected = MeasureText(renderer, plain, "A") + 1 +
                           MeasureText(renderer, plain, "\xB0") + 1;
  EXPECT_EQ(MeasureText(renderer, bold, text), expected);
}

TEST(TextTest, SetTextFontKeepsAtMost59BytesAndWholeCharacters) {
  FontState font;
  EXPECT_STREQ(font.face.data(), "Arial");
  EXPECT_EQ(font.width, 8);
  EXPECT_EQ(font.height, 16);
  std::string long_face = "A";
  for (int i = 0; i < 40; ++i) long_face += "\xB0\xA1";
  SetTextFont(font, CodePage::kCp949, long_face, 7, 14, 1);
  EXPECT_EQ(std::string(font.face.data()).size(), 59u);
  SetTextFont(font, CodePage::kCp949, "B" + long_face, 7, 14, 1);
  EXPECT_EQ(std::string(font.face.data()).size(), 58u);  // the 59th byte would split a character
  EXPECT_EQ(font.bold, 1);
  EXPECT_EQ(font.height, 14);
}

}  // namespace
}  // namespace wz
