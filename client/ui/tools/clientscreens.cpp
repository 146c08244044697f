// clientscreens OUT_DIR
//
// Draws, without a window, every screen and dialog of the lobby client in each language of the
// kit (KOR, JPN, ENG) with representative data, over the kit's own settings, texts and pictures
// (written into OUT_DIR/install): each view as OUT_DIR/<LANGUAGE>/NN-name.png and all of one
// language on the contact sheet OUT_DIR/<LANGUAGE>.png. It draws offscreen unless QT_QPA_PLATFORM
// names another platform (xcb under Xvfb shows the desktop's own palette and fonts).

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "client/core/settings/client_config.h"
#include "platform/text/text_renderer.h"
#include "screen_tour.h"
#include "tools/kit/client_pictures.h"
#include "tools/kit/contact_sheets.h"
#include "tools/kit/golfer_frames.h"
#include "tools/kit/kit_output.h"
#include "tools/kit/settings_and_texts.h"

namespace wz::client {
namespace {

int Run(const std::filesystem::path& out) {
  const std::filesystem::path install = out / "install";
  tools::KitOutput kit(install);
  tools::WriteSettingsAndTexts(kit);
  tools::WriteClientPictures(kit, tools::kKitGolferTypes);
  if (!kit.ok()) {
    std::fprintf(stderr, "clientscreens: cannot write the install: %s\n", kit.error().c_str());
    return 1;
  }
  const InstallPaths paths(install);
  TextRenderer labels("ENG");
  for (const char* language : {"KOR", "JPN", "ENG"}) {
    Result<ClientConfig> loaded = LoadClientConfig(paths);
    if (loaded) loaded.Value().options.language = language;
    if (!loaded || !SaveOptions(paths, loaded->options)) {
      std::fprintf(stderr, "clientscreens: cannot set the language %s in %s\n", language,
                   install.c_str());
      return 1;
    }
    const std::filesystem::path folder = out / language;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::vector<tools::SheetTile> tiles;
    bool written = true;
    const Status toured = TourClientScreens(install, [&](const ClientShot& shot) {
      char name[96];
      std::snprintf(name, sizeof name, "%02zu-%s.png", tiles.size() + 1, shot.name.c_str());
      const std::filesystem::path file = folder / name;
      if (!shot.desktop.save(QString::fromStdString(file.string()), "PNG")) written = false;
      std::printf("%s\n", file.c_str());
      const QImage rgb = shot.desktop.convertToFormat(QImage::Format_RGB32);
      tools::Canvas canvas(rgb.width(), rgb.height());
      for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
          const QRgb p = rgb.pixel(x, y);
          canvas.Set(x, y, {static_cast<uint8_t>(qRed(p)), static_cast<uint8_t>(qGreen(p)),
                            static_cast<uint8_t>(qBlue(p)), 255});
        }
      }
      tiles.push_back({std::string(language) + " " + name, std::move(canvas)});
    });
    if (!toured) {
      std::fprintf(stderr, "clientscreens: %s: %s did not show\n", language, toured.Error().c_str());
      return 1;
    }
    const std::filesystem::path sheet = out / (std::string(language) + ".png");
    // Two views to a row.
    constexpr int32_t kSheetWidth = 1680;
    if (!written ||
        !tools::WriteCanvasPng(tools::PackSheet(tiles, labels, kSheetWidth), sheet)) {
      std::fprintf(stderr, "clientscreens: cannot write into %s\n", out.c_str());
      return 1;
    }
    std::printf("%s\n", sheet.c_str());
  }
  return 0;
}

int RunClientScreens(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: clientscreens OUT_DIR\n");
    return 2;
  }
  QApplication application(argc, argv);
  return Run(argv[1]);
}

}  // namespace
}  // namespace wz::client

int main(int argc, char** argv) { return wz::client::RunClientScreens(argc, argv); }
