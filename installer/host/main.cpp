// qvhost: hosts the launcher control the way a web page does. The page's parameters and calls
// come from a script file and from -e lines; the window shows the control's panel with its
// install frame until it is closed, the script says quit, or, once the commands are done, an
// install ends (its program started, cancelled, or its failure read and closed). The exit status
// is 1 when a command or the last install failed.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

#include "installer/host_script.h"
#include "page_host.h"

namespace wz::installer {
namespace {

constexpr const char* kUsage =
    "usage: qvhost [--drive-root DIR] [--registry-scope ROOT\\KEY]... [--script FILE]\n"
    "              [-e COMMAND]... [--exit]\n"
    "  --drive-root      the folder that stands for C:\\ (default: your home folder)\n"
    "  --registry-scope  a key the page may read and write (default: HKEY_CURRENT_USER and\n"
    "                    HKEY_LOCAL_MACHINE \\Software\\Tarvel)\n"
    "  --script FILE     the page's commands, one a line (set, get, call, resize, click,\n"
    "                    cancel-button, wait-idle, sleep, screenshot, register, unregister,\n"
    "                    quit)\n"
    "  -e COMMAND        one command, after the script's\n"
    "  --exit            close when the commands are done\n";

int PageHostMain(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
  }
  QApplication app(argc, argv);
  std::string drive_root;
  std::string scopes;
  std::string text;
  bool exit_when_done = false;
  const QStringList args = QApplication::arguments();
  for (int i = 1; i < args.size(); ++i) {
    const std::string arg = args[i].toStdString();
    const bool has_value = i + 1 < args.size();
    if (arg == "--drive-root" && has_value) {
      drive_root = args[++i].toStdString();
    } else if (arg == "--registry-scope" && has_value) {
      if (!scopes.empty()) scopes += ';';
      scopes += args[++i].toStdString();
    } else if (arg == "--script" && has_value) {
      std::ifstream in(args[++i].toStdString(), std::ios::binary);
      if (!in) {
        std::fprintf(stderr, "qvhost: cannot read %s\n", args[i].toStdString().c_str());
        return 2;
      }
      std::ostringstream content;
      content << in.rdbuf();
      text += content.str() + "\n";
    } else if (arg == "-e" && has_value) {
      text += args[++i].toStdString() + "\n";
    } else if (arg == "--exit") {
      exit_when_done = true;
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  const Result<HostScript> script = ParseHostScript(text);
  if (!script) {
    std::fprintf(stderr, "qvhost: %s\n", script.Error().c_str());
    return 2;
  }
  PageHost host(drive_root, scopes);
  if (!host.Ready()) {
    std::fprintf(stderr, "qvhost: the control could not be created\n");
    return 1;
  }
  host.show();
  int result = 0;
  QTimer::singleShot(0, &host, [&] {
    result = host.Run(script->commands) && !host.InstallFailed() ? 0 : 1;
    if (exit_when_done || host.QuitRequested()) {
      app.exit(result);
      return;
    }
    host.CloseWhenInstallEnds([&](int install_result) {
      result = result != 0 ? result : install_result;
      app.exit(result);
    });
  });
  const int code = app.exec();
  return code != 0 ? code : result;
}

}  // namespace
}  // namespace wz::installer

int main(int argc, char** argv) { return wz::installer::PageHostMain(argc, argv); }
