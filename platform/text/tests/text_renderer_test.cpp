#include "platform/text/text_renderer.h"

#include <gtest/gtest.h>

namespace wz {
namespace {

// "굴림체" and "가" in CP949; "あ" in CP932.
const std::string kGulimChe = "\xB1\xBC\xB8\xB2\xC3\xBC";
const std::string kGa = "\xB0\xA1";
const std::string kHiraganaA = "\x82\xA0";

int InkCount(const TextInk& ink) {
  int n = 0;
  for (uint8_t b : ink.mask) n += b;
  return n;
}

TEST(TextRendererTest, CellHeightIsTheRequestedHeightAndInkStaysInTheCell) {
  TextRenderer renderer("ENG");
  ASSERT_TRUE(renderer.IsReady());
  for (int32_t height : {12, 16, 24}) {
    const TextInk ink = renderer.Render({"Arial", 0, height, false}, "Hg");
    EXPECT_EQ(ink.cell_height, height);
    EXPECT_GE(ink.offset_y, 0);
    EXPECT_LE(ink.offset_y + ink.height, height);
    // Capital H reaches well above the middle of the cell, the descender of g well below it.
    EXPECT_LT(ink.offset_y, height / 3);
    EXPECT_GT(ink.offset_y + ink.height, height * 3 / 4);
    EXPECT_GT(InkCount(ink), 0);
  }
}

TEST(TextRendererTest, WidthOfALineIsTheSumOfItsCharacters) {
  TextRenderer renderer("ENG");
  const FontRequest font{"Arial", 0, 16, false};
  const int32_t a = renderer.Measure(font, "A");
  const int32_t b = renderer.Measure(font, "B");
  EXPECT_GT(a, 4);
  EXPECT_EQ(renderer.Measure(font, "AB"), a + b);
  EXPECT_EQ(renderer.Render(font, "AB").advance, a + b);
  EXPECT_EQ(renderer.Measure(font, ""), 0);
  EXPECT_TRUE(renderer.Render(font, "").mask.empty());
  // The text ends at its first NUL.
  EXPECT_EQ(renderer.Measure(font, std::string("A\0B", 3)), a);
}

TEST(TextRendererTest, CodingFaceGivesHalfAndFullWidthCells) {
  TextRenderer renderer("KOR");
  const FontRequest font{kGulimChe, 8, 16, false};
  EXPECT_EQ(renderer.Measure(font, "A"), 8);
  EXPECT_EQ(renderer.Measure(font, "AAAA"), 32);
  EXPECT_EQ(renderer.Measure(font, kGa), 16);
  EXPECT_GT(InkCount(renderer.Render(font, kGa)), 10);
}

TEST(TextRendererTest, BoldIsWiderAndMadeBoldWhereTheFaceHasNoBold) {
  TextRenderer eng("ENG");
  EXPECT_GE(eng.Measure({"Arial", 0, 16, true}, "WWW"), eng.Measure({"Arial", 0, 16, false}, "WWW"));
  // The Japanese gothic face has no bold: each character gets one more pixel and more ink,
  // whichever of the two a renderer draws first.
  for (const bool bold_first : {false, true}) {
    SCOPED_TRACE(bold_first ? "bold first" : "regular first");
    TextRenderer jpn("JPN");
    const FontRequest regular{"MS Gothic", 7, 14, false};
    const FontRequest bold{"MS Gothic", 7, 14, true};
    const int bold_ink = bold_first ? InkCount(jpn.Render(bold, "ab")) : 0;
    const int32_t plain = jpn.Measure(regular, "ab");
    EXPECT_EQ(jpn.Measure(bold, "ab"), plain + 2);
    EXPECT_GT(bold_first ? bold_ink : InkCount(jpn.Render(bold, "ab")),
              InkCount(jpn.Render(regular, "ab")));
  }
}

// True when the row has an unlit pixel between its first and its last inked one.
bool RowHasGap(const TextInk& ink, int32_t row) {
  int32_t first = -1, last = -1, lit = 0;
  for (int32_t x = 0; x < ink.width; ++x) {
    if (ink.mask[size_t(row) * ink.width + x] == 0) continue;
    if (first < 0) first = x;
    last = x;
    ++lit;
  }
  return first >= 0 && lit < last - first + 1;
}

TEST(TextRendererTest, MadeBoldASmallLetterKeepsItsOnePixelGapsOpen) {
  // The HUD's Japanese headings: a capital M five pixels wide, made bold by overstriking.
  TextRenderer jpn("JPN");
  const TextInk regular = jpn.Render({"MS Gothic", 7, 14, false}, "M");
  const TextInk bold = jpn.Render({"MS Gothic", 7, 14, true}, "M");
  ASSERT_EQ(bold.offset_y, regular.offset_y);
  ASSERT_EQ(bold.height, regular.height);
  EXPECT_GT(InkCount(bold), InkCount(regular));
  int gapped_rows = 0;
  for (int32_t row = 0; row < regular.height; ++row) {
    if (!RowHasGap(regular, row)) continue;
    ++gapped_rows;
    EXPECT_TRUE(RowHasGap(bold, row)) << "row " << row << " filled in";
  }
  EXPECT_GT(gapped_rows, 4);
}

TEST(TextRendererTest, MissingGlyphsComeFromTheKoreanFace) {
  TextRenderer renderer("KOR");
  // Liberation Sans has no Hangul; the syllable still draws, as wide as a Korean cell.
  const TextInk ink = renderer.Render({"Arial", 0, 16, false}, kGa);
  EXPECT_GT(InkCount(ink), 10);
  EXPECT_GE(ink.advance, 12);
}

TEST(TextRendererTest, JapaneseTextIsReadInItsCodePage) {
  TextRenderer renderer("JPN");
  const TextInk ink = renderer.Render({"MS Gothic", 8, 16, false}, kHiraganaA);
  EXPECT_GT(InkCount(ink), 10);
  EXPECT_EQ(ink.advance, 16);
}

TEST(TextRendererTest, UndefinedBytesDrawAsQuestionMarks) {
  TextRenderer renderer("KOR");
  const FontRequest font{kGulimChe, 8, 16, false};
  // A lone lead byte at the end of the text.
  EXPECT_EQ(renderer.Measure(font, "A\xB0"), renderer.Measure(font, "A?"));
}

}  // namespace
}  // namespace wz
