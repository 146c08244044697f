#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/display/display_setup.h"
#include "engine/display/present.h"
#include "engine/draw/image_blit.h"
#include "engine/files/image_writer.h"

namespace wz {
namespace {

std::vector<PaletteEntry> GreyPalette() {
  std::vector<PaletteEntry> palette(256);
  for (int i = 0; i < 256; ++i) palette[i] = {uint8_t(i), uint8_t(i), uint8_t(i), 0};
  return palette;
}

// A picture with runs of every length: stripes of key pixels between literal spans.
PaletteImage StripedPicture(uint16_t width, uint16_t height) {
  std::vector<uint8_t> pixels(size_t(width) * height);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = (i / 37) % 4 == 0 ? 0 : uint8_t(1 + i % 200);
  return *MakePaletteImage(width, height, 0, GreyPalette(), pixels);
}

void BM_PresentFrameWithCursor(benchmark::State& state) {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("wz-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Image");
  for (const char* name : {"Mouse00.qli", "Mouse01.qli", "Mouse02.qli"}) {
    WriteImageFile(root / "Image" / name, StripedPicture(32, 32));
  }
  HeadlessWindow window({"Tarvel", false});
  InstallPaths paths(root);
  VirtualClock clock;
  TextRenderer text("KOR");
  DisplayDevice display;
  if (InitDisplay(display, {window, paths, clock, text}, {false, false}) != 0) {
    state.SkipWithError("display could not be created");
    return;
  }
  PresentConditions conditions;
  conditions.cursor.visible = 1;
  uint16_t x = 0;
  for (auto _ : state) {
    conditions.cursor.x = x;
    conditions.cursor.y = uint16_t(x % 600);
    x = uint16_t((x + 13) % 800);
    benchmark::DoNotOptimize(PresentFrame(display, conditions));
  }
  ReleaseDisplay(display);
  std::filesystem::remove_all(root);
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * 800 * 600 * 2);
}
BENCHMARK(BM_PresentFrameWithCursor);

void BM_BlitImageRleFullScreen(benchmark::State& state) {
  const PaletteImage picture = StripedPicture(800, 600);
  Surface back = *Surface::Create(800, 600, PixelFormat::kRgb565);
  for (auto _ : state) benchmark::DoNotOptimize(BlitImageRle(back, picture, 0, 0));
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * 800 * 600 * 2);
}
BENCHMARK(BM_BlitImageRleFullScreen);

// The decoded picture drawn with its key, as the main view draws its sky.
void BM_BlitImageKeyedFullScreen(benchmark::State& state) {
  PaletteImage picture = StripedPicture(800, 600);
  if (DecodeImage(picture) != kImageOk) {
    state.SkipWithError("the picture could not be decoded");
    return;
  }
  Surface back = *Surface::Create(800, 600, PixelFormat::kRgb565);
  for (auto _ : state) benchmark::DoNotOptimize(BlitImageKeyed(back, picture, 0, 0));
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * 800 * 600 * 2);
}
BENCHMARK(BM_BlitImageKeyedFullScreen);

}  // namespace
}  // namespace wz
