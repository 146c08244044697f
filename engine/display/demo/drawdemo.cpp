// drawdemo OUT.png: draws pictures, gauges, lines and text in the Korean, Japanese and English
// faces into the back buffer without any display, presents the frame with the software cursor
// and the Japanese chat input box, and writes the presented frame as a PNG.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/display/display_setup.h"
#include "engine/display/present.h"
#include "engine/draw/fill.h"
#include "engine/draw/image_blit.h"
#include "engine/draw/line.h"
#include "engine/draw/text.h"
#include "engine/files/image_writer.h"
#include "platform/display/game_window.h"

namespace {

using namespace wz;

std::vector<PaletteEntry> Palette(std::initializer_list<uint32_t> colors) {
  std::vector<PaletteEntry> palette;
  for (uint32_t c : colors) palette.push_back({uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16), 0});
  return palette;
}

// An arrow cursor, 20 x 24: index 0 transparent, 1 outline, 2 fill (one colour per frame).
PaletteImage CursorPicture(uint32_t fill) {
  constexpr uint16_t kW = 20, kH = 24;
  std::vector<uint8_t> pixels(kW * kH, 0);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const bool in_head = y < 17 && x <= y * 11 / 16;
      const bool in_tail = y >= 12 && y < 23 && x >= 4 + (y - 12) / 3 && x <= 7 + (y - 12) / 3;
      if (!in_head && !in_tail) continue;
      const bool edge = x == 0 || (in_head && x >= y * 11 / 16 - 1) || y == 16 || y == 22;
      pixels[y * kW + x] = edge ? 1 : 2;
    }
  }
  return *MakePaletteImage(kW, kH, 0, Palette({0x000000, 0x101010, fill}), pixels);
}

// A course picture, 240 x 150: sky, hills, a green with its flag; the flag's cloth uses the key
// index around it so that the background shows through.
PaletteImage CoursePicture() {
  constexpr uint16_t kW = 240, kH = 150;
  std::vector<uint8_t> pixels(kW * kH);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const double hill = 70 + 12 * std::sin(x / 23.0) + 6 * std::sin(x / 7.0);
      uint8_t index = uint8_t(1 + y * 6 / 70);  // sky bands 1..6
      if (y > hill) index = uint8_t(7 + ((x / 12 + y / 9) % 2));  // fairway stripes
      const double gx = (x - 150) / 60.0, gy = (y - 118) / 18.0;
      if (gx * gx + gy * gy < 1) index = 9;  // green
      if (x >= 168 && x <= 169 && y >= 60 && y < 118) index = 10;  // pole
      if (x > 169 && x < 195 && y >= 60 && y < 75 && (x - 169) < (75 - y) * 2) index = 11;
      if (x < 4 || y < 4 || x >= kW - 4 || y >= kH - 4) index = 0;  // transparent rim
      pixels[y * kW + x] = index;
    }
  }
  return *MakePaletteImage(kW, kH, 0,
                           Palette({0x000000, 0x5B8FD8, 0x6C9DE0, 0x7FABE6, 0x93BAEB, 0xA8C9F0,
                                    0xBDD8F5, 0x3E8E3A, 0x4CA247, 0x7CD36A, 0xF0F0F0, 0xE8262B}),
                           pixels);
}

std::string Local(CodePage code_page, const char* utf8) {
  return FromUtf8(code_page, utf8).value_or("?");
}

void DrawGauge(Surface& s, int32_t x, int32_t y, int32_t percent) {
  DarkenRect(s, {x - 6, y - 6, x + 306, y + 30});
  FillSurfaceRect(s, {x, y, x + 300, y + 24}, 0x202830);
  const int32_t filled = 300 * percent / 100;
  for (int32_t i = 0; i < filled; ++i) {
    const uint32_t red = uint32_t(80 + 175 * i / 300), green = uint32_t(200 - 150 * i / 300);
    DrawLine(s, x + i, y + 2, x + i, y + 22, (red << 16) | (green << 8) | 0x30);
  }
  for (int32_t tick = 0; tick <= 10; ++tick) {
    DrawLine(s, x + tick * 30, y + 24, x + tick * 30, y + 30, 0xFFFFFF);
  }
  OutlineRect(s, {x - 1, y - 1, x + 300, y + 24}, 0xFFFFFF);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: drawdemo OUT.png\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];

  // An install folder with just the cursor pictures.
  const std::filesystem::path install =
      std::filesystem::temp_directory_path() / ("drawdemo-" + std::to_string(::getpid()));
  std::filesystem::create_directories(install / "Image");
  const uint32_t fills[] = {0xFFFFFF, 0xFFF070, 0xB0FFB0};
  for (int i = 0; i < 3; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "Mouse%02d.qli", i);
    WriteImageFile(install / "Image" / name, CursorPicture(fills[i]));
  }

  HeadlessWindow window({"Tarvel", true});
  InstallPaths paths(install);
  SystemClock clock;
  TextRenderer korean("KOR"), japanese("JPN"), english("ENG");
  DisplayDevice display;
  const int32_t init = InitDisplay(display, {window, paths, clock, japanese}, {true, true});
  std::filesystem::remove_all(install);
  if (init != 0) {
    std::fprintf(stderr, "drawdemo: the display could not be created (%d)\n", init);
    return 1;
  }
  Surface& back = *display.back_buffer;

  // Background: a vertical gradient of lines and a slope grid.
  for (int32_t y = 0; y < 600; ++y) {
    const uint32_t shade = uint32_t(20 + y * 60 / 600);
    DrawLine(back, 0, y, 800, y, (shade << 8) | (shade / 2 << 16) | (shade + 30));
  }
  for (int32_t i = -20; i <= 40; ++i) {
    DrawLineClipped(back, i * 40, 330, i * 40 + 200, 560, 0x3A6A4A, {20, 330, 780, 560}, true);
  }
  OutlineRect(back, {20, 330, 779, 559}, 0x6AA07A);

  // Pictures: the same course picture drawn from its runs and decoded with its key, and clipped
  // at the screen's right edge.
  const PaletteImage coded = CoursePicture();
  PaletteImage decoded = CoursePicture();
  DecodeImage(decoded);
  BlitImage(back, coded, 20, 20);
  BlitImage(back, decoded, 280, 20);
  const Rect part{60, 30, 240, 150};
  BlitImage(back, decoded, 630, 60, &part);

  // Gauges.
  DrawGauge(back, 40, 220, 72);
  DrawGauge(back, 420, 220, 35);

  // Text in each language's face.
  FontState font;
  SetTextFont(font, CodePage::kCp949, Local(CodePage::kCp949, "굴림체"), 8, 16, 0);
  DrawTextAt(korean, font, back, 40, 272, 0xFFFFFF,
             Local(CodePage::kCp949, "굴림체 8x16: 안녕하세요! 파 4 홀, 남은 거리 152야드"), kTextAlignLeft);
  SetTextFont(font, CodePage::kCp949, Local(CodePage::kCp949, "굴림"), 0, 20, 1);
  DrawTextAt(korean, font, back, 760, 300, 0xFFE070,
             Local(CodePage::kCp949, "굴림 굵게: 버디 축하합니다"), kTextAlignRight);
  SetTextFont(font, CodePage::kCp932, "MS Gothic", 8, 16, 0);
  DrawTextAt(japanese, font, back, 40, 350, 0xFFFFFF,
             Local(CodePage::kCp932, "MS Gothic 8x16: こんにちは、ゴルフ場へようこそ"), kTextAlignLeft);
  SetTextFont(font, CodePage::kCp932, "MS UI Gothic", 0, 18, 1);
  DrawTextAt(japanese, font, back, 400, 380, 0xA0FFA0,
             Local(CodePage::kCp932, "ナイスショット！ (centred, bold)"), kTextAlignCenter);
  SetTextFont(font, CodePage::kCp949, "Arial", 0, 24, 1);
  DrawTextAt(english, font, back, 400, 420, 0xFFFFFF, "Hole 7  Par 4  418 yd", kTextAlignCenter);
  SetTextFont(font, CodePage::kCp949, "Courier New", 8, 16, 0);
  DrawTextAt(english, font, back, 40, 470, 0xE0E0E0, "Courier New 8x16: wind 3 m/s NNE",
             kTextAlignLeft);
  SetTextFont(font, CodePage::kCp949, "MS Sans Serif", 0, 14, 0);
  DrawTextAt(english, font, back, 40, 500, 0xE0E0E0, "MS Sans Serif 14: the quick brown fox",
             kTextAlignLeft);

  // Present with the cursor over the course picture and the chat input box painted.
  PresentConditions conditions;
  conditions.cursor = {120, 90, 1, 1, 0};
  SetChatEditBox(display, Local(CodePage::kCp932, "よろしく!"), 4);
  window.GetPresenter().RequestFrameCapture(out);
  PresentFrame(display, conditions);
  ReleaseDisplay(display);
  if (window.GetPresenter().LastCaptureResult() != std::optional<bool>(true)) {
    std::fprintf(stderr, "drawdemo: cannot write %s\n", out.c_str());
    return 1;
  }
  std::printf("%s\n", out.c_str());
  return 0;
}
