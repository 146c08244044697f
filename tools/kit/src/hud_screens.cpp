#include "tools/kit/hud_pictures.h"

#include <cmath>
#include <numbers>
#include <sstream>

#include "tools/kit/course_textures.h"
#include "tools/kit/hud_style.h"
#include "tools/kit/settings_and_texts.h"
#include "tools/kit/tile_noise.h"

namespace wz::tools {

namespace {

// The cursor: a white arrow with a dark rim and a golf ball at its tail that turns over three
// frames.
Canvas Cursor(int frame) {
  Canvas c(24, 24);
  const std::vector<double> arrow = {1, 1, 1, 17, 5, 13.5, 8, 20, 11, 18.5, 8, 12.5, 13.5, 12.5};
  std::vector<double> rim;
  c.FillPolygon(arrow, {10, 10, 10, 255});
  std::vector<double> inner = {2.5, 4, 2.5, 14, 5.5, 11, 8.6, 17.8, 9.6, 17.2, 6.6, 11, 10.5, 11};
  c.FillPolygon(inner, {255, 255, 255, 255});
  c.FillCircle(17.5, 17.5, 5, {20, 20, 20, 255});
  c.FillCircle(17.5, 17.5, 4, {250, 250, 245, 255});
  const double a = frame * 2 * std::numbers::pi / 3;
  for (int d = 0; d < 3; ++d) {
    const double b = a + d * 2 * std::numbers::pi / 3;
    c.FillCircle(17.5 + std::cos(b) * 2.2, 17.5 + std::sin(b) * 2.2, 0.7, {170, 170, 170, 255});
  }
  return c;
}

// A course scene for the loading pictures: sky, hills, fairway to a flag.
Canvas Landscape(const KitRandom& random, int sky) {
  Canvas c = SkyPicture(random.Fork(1), sky);
  const TileNoise ridge(random.Fork(2), 8);
  for (int x = 0; x < 800; ++x) {
    const int far_top = 300 + static_cast<int>(60 * ridge.Fractal(x / 100.0, 0.5, 3));
    const int near_top = 380 + static_cast<int>(50 * ridge.Fractal(x / 100.0 + 3.3, 4.5, 3));
    for (int y = far_top; y < 600; ++y) c.Set(x, y, Mix({110, 140, 150, 255}, {70, 110, 70, 255}, (y - far_top) / 120.0));
    for (int y = near_top; y < 600; ++y) c.Set(x, y, Mix({60, 130, 50, 255}, {40, 100, 30, 255}, (y - near_top) / 220.0));
  }
  // The fairway sweeping toward a green with its flag.
  c.FillPolygon({250, 600, 560, 600, 470, 430, 420, 430}, {100, 180, 70, 255});
  c.FillEllipse(445, 428, 70, 14, {130, 210, 100, 255});
  c.FillEllipse(380, 470, 30, 8, {230, 210, 150, 255});
  c.Line(455, 428, 455, 372, 2, {250, 250, 250, 255});
  c.FillPolygon({456, 372, 480, 378, 456, 386}, {230, 30, 30, 255});
  return c;
}

void Title(Canvas& c, TextRenderer& text, std::string_view subtitle) {
  CaptionStyle title = HudCaption(56, {255, 236, 160, 255});
  title.outline = {30, 40, 90, 255};
  DrawCaptionCentred(c, text, title, "TARVEL GOLF", 400, 150);
  CaptionStyle sub = HudCaption(20, kHudWhite);
  sub.outline = {20, 30, 60, 255};
  const int32_t sub_width = text.Measure(sub.font, subtitle);
  c.FillRoundRect(400 - sub_width / 2.0 - 16, 186, sub_width + 32, 30, 12, {8, 12, 34, 150});
  DrawCaptionCentred(c, text, sub, subtitle, 400, 200);
  c.FillRoundRect(300, 540, 200, 26, 10, {8, 12, 34, 190});
  DrawCaptionCentred(c, text, HudCaption(14, kHudWhite), "Loading the hole...", 400, 552);
}

// Tall enough for the hole, hole name and game mode the score card writes on its right side.
Canvas ScoreHeader(TextRenderer& text) {
  Canvas c(420, 60);
  HudPanel(c, 0, 0, 420, 60, 8, ButtonLook::kNormal);
  c.FillRect(8, 34, 200, 2, kHudGold);
  CaptionStyle title = HudCaption(22, {255, 236, 160, 255});
  DrawCaption(c, text, title, "SCORE CARD", 12, 5);
  return c;
}

Canvas BigArrow(bool lit) {
  Canvas c(48, 40);
  const Rgba fill = lit ? Rgba{255, 230, 60, 255} : Rgba{230, 150, 30, 255};
  c.FillPolygon({2, 12, 26, 12, 26, 2, 46, 20, 26, 38, 26, 28, 2, 28}, {40, 20, 0, 255});
  c.FillPolygon({5, 15, 29, 15, 29, 8, 42, 20, 29, 32, 29, 25, 5, 25}, fill);
  return c;
}

Canvas SmallArrow(bool lit) {
  Canvas c(20, 20);
  const Rgba fill = lit ? Rgba{255, 230, 60, 255} : Rgba{230, 150, 30, 255};
  c.FillPolygon({10, 19, 1, 7, 6, 7, 6, 1, 14, 1, 14, 7, 19, 7}, {40, 20, 0, 255});
  c.FillPolygon({10, 16, 4, 9, 8, 9, 8, 3, 12, 3, 12, 9, 16, 9}, fill);
  return c;
}

// Japanese punctuation, the long-vowel mark and the small kana never start a line.
bool MayStartLine(CodePage code_page, std::string_view character) {
  static constexpr std::string_view kNoLineStart[] = {
      "。", "、", "！", "？", "ー", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ",
      "ァ", "ィ", "ゥ", "ェ", "ォ", "ッ", "ャ", "ュ", "ョ", "」", "）"};
  for (std::string_view utf8 : kNoLineStart) {
    if (FromUtf8(code_page, utf8) == character) return false;
  }
  return true;
}

// Breaks a text into lines that fit `width` pixels: at blanks, and between characters where a
// word (or a Japanese sentence, written without blanks) is too long.
std::vector<std::string> WrapText(TextRenderer& text, const FontRequest& font, const std::string& s,
                                  int32_t width) {
  const CodePage code_page = text.GetCodePage();
  std::vector<std::string> lines;
  std::istringstream words(s);
  std::string word, line;
  while (words >> word) {
    const std::string candidate = line.empty() ? word : line + " " + word;
    if (text.Measure(font, candidate) <= width) {
      line = candidate;
      continue;
    }
    if (!line.empty()) lines.push_back(line);
    line.clear();
    size_t last_start = 0;  // where the line's last character starts
    for (size_t pos = 0; pos < word.size();) {
      const size_t length = CharLengthAt(code_page, word, pos);
      const std::string character = word.substr(pos, length);
      if (!line.empty() && text.Measure(font, line + character) > width) {
        // A character that may not start a line takes the one before it along.
        const size_t cut = MayStartLine(code_page, character) || last_start == 0 ? line.size()
                                                                                 : last_start;
        lines.push_back(line.substr(0, cut));
        line.erase(0, cut);
      }
      last_start = line.size();
      line += character;
      pos += length;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

std::vector<NamedPicture> HudScreens(TextRenderer& text, const KitRandom& random) {
  std::vector<NamedPicture> out;
  for (int f = 0; f < 3; ++f) out.emplace_back("Mouse0" + std::to_string(f), Cursor(f));

  Canvas start = Landscape(random.Fork(1), 0);
  Title(start, text, "Welcome to the first tee");
  out.emplace_back("Main_start", start);
  constexpr std::array<const char*, 3> kTips = {
      "Tip: read the green's slope before you putt",
      "Tip: the wind bends long shots the most",
      "Tip: a lie in the rough costs distance",
  };
  for (int n = 0; n < 3; ++n) {
    Canvas screen = Landscape(random.Fork(10 + n), n + 1);
    Title(screen, text, kTips[static_cast<size_t>(n)]);
    out.emplace_back("Main_0" + std::to_string(n), screen);
  }
  out.emplace_back("SHeader", ScoreHeader(text));

  Canvas wait(56, 20);
  HudPanel(wait, 0, 0, 56, 20, 6, ButtonLook::kOff);
  DrawCaptionCentred(wait, text, HudCaption(12, {255, 220, 120, 255}), "WAIT", 28, 9);
  out.emplace_back("PWait", wait);
  out.emplace_back("BeginerArrowBig0", BigArrow(false));
  out.emplace_back("BeginerArrowBig1", BigArrow(true));
  out.emplace_back("BeginerArrowSmall0", SmallArrow(false));
  out.emplace_back("BeginerArrowSmall1", SmallArrow(true));
  return out;
}

std::vector<NamedPicture> BeginnerGuides(const LanguageTexts& texts) {
  TextRenderer text(texts.language);
  std::vector<NamedPicture> out;
  const FontRequest font{"", 0, 13, true};
  // The title too in the language's own face.
  CaptionStyle title = HudCaption(12, kHudGold);
  title.font.face.clear();
  for (size_t i = 0; i < texts.beginner_guides.size(); ++i) {
    constexpr int32_t kW = 124, kH = 100;
    Canvas c(kW, kH);
    HudPanel(c, 0, 0, kW, kH, 10, ButtonLook::kNormal);
    c.FillRect(8, 20, kW - 16, 1, kHudGold);
    DrawCaption(c, text, title, ToLanguageCodePage(texts, texts.beginner_guide_title), 9, 4);
    const auto lines =
        WrapText(text, font, ToLanguageCodePage(texts, texts.beginner_guides[i]), kW - 16);
    int32_t y = 25;
    for (const std::string& line : lines) {
      CaptionStyle style;
      style.font = font;
      style.colour = kHudWhite;
      style.shadow = {0, 0, 0, 200};
      DrawCaption(c, text, style, line, 8, y);
      y += 14;
    }
    out.emplace_back("BeginerGuide" + std::to_string(i), c);
  }
  return out;
}

}  // namespace wz::tools
