#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "installer/timers.h"
#include "installer/updater_files.h"
#include "platform/net/job.h"

namespace wz {

// What the updater's window shows. Texts are in the language's code page, as the file holds them.
struct UpdaterLook {
  std::string caption = "Autoup";
  std::string message = "Msg";
  std::string progress;
  int64_t bar_position = 0;
  int64_t bar_maximum = 100;
  std::string language;  // "KOR", "JPN", "ENG" or what Option.ini says
};

// The updater: fetches the package of the installed version, unpacks it over the install folder,
// and repeats with the version the package installed until a download or an unpacking fails, the
// version stops advancing or 100 packages came; then it starts the client with its own arguments.
class Updater {
 public:
  enum State : int32_t { kIdle = 0, kDownload = 1, kUnpack = 2, kRelaunch = 3, kWorking = 99 };
  static constexpr int kMaxPackages = 100;

  struct Services {
    Downloader& downloader;
    Unpacker& unpacker;
    ProgramStarter& starter;
    Timers& timers;
  };
  struct Setup {
    std::filesystem::path install_folder;  // the updater's own folder
    std::filesystem::path own_program;     // replaced by a new updater a package brings
    std::vector<std::string> arguments;    // handed on to the client unchanged
  };

  // `changed` after every change of the look; `close` when the window should close.
  Updater(Services services, Setup setup, std::function<void()> changed,
          std::function<void()> close);

  // Reads the settings and texts and starts the step timer.
  void Start();
  void OnTimer(int id);

  const UpdaterLook& Look() const { return look_; }
  int32_t State() const { return state_; }
  bool Updated() const { return packages_ > 0; }
  int Packages() const { return packages_; }
  // Why the chain ended early or the settings could not be read; empty otherwise.
  const std::string& Error() const { return error_; }

 private:
  bool LoadLanguage();
  void StepDownload();
  void StepUnpack();
  void StepRelaunch();
  void PumpTransfer();
  void EndChain(std::string error = {});
  void ReplaceOwnProgram();
  std::optional<std::string> ReadVersion();
  void Changed();

  Services services_;
  Setup setup_;
  std::function<void()> changed_;
  std::function<void()> close_;
  UpdaterTexts texts_;
  UpdaterLook look_;
  int32_t state_ = kIdle;
  std::string version_;
  int packages_ = 0;
  std::unique_ptr<Job> transfer_;
  bool unpacking_ = false;
  std::string error_;
};

}  // namespace wz
