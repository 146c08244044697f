// WZAutoUp: brings the install folder (its own folder) up to date package by package, then starts
// the client with the arguments it was given itself. Why an update failed goes to stderr as well
// as into the window, and the program ends with status 1 (after starting the client all the same),
// so a broken update server is never mistaken for one with no newer version.
#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "installer/updater.h"
#include "installer/views/qt_window_timers.h"
#include "installer/views/updater_window.h"
#include "platform/net/archive_extraction.h"
#include "platform/net/http_download.h"
#include "platform/net/program_start.h"

namespace wz::installer {
namespace {

int UpdaterMain(int argc, char** argv) {
  // Taken before Qt reads its own options, so the client gets exactly what we were given.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  QApplication app(argc, argv);
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", ec);
  const std::filesystem::path folder = program.parent_path();
  std::filesystem::current_path(folder, ec);

  UpdaterWindow window;
  CurlDownloader downloader;
  ZipUnpacker unpacker;
  SpawnProgramStarter starter;
  std::unique_ptr<Updater> updater;
  QtWindowTimers timers([&](int id) { updater->OnTimer(id); });
  updater = std::make_unique<Updater>(
      Updater::Services{downloader, unpacker, starter, timers},
      Updater::Setup{folder, program, arguments}, [&] { window.ShowLook(updater->Look()); },
      [&] { window.close(); },
      [](const std::string& reason) { std::fprintf(stderr, "WZAutoUp: %s\n", reason.c_str()); });
  window.show();
  updater->Start();
  const int status = app.exec();
  return status == 0 && updater->Error().empty() ? 0 : 1;
}

}  // namespace
}  // namespace wz::installer

int main(int argc, char** argv) { return wz::installer::UpdaterMain(argc, argv); }
