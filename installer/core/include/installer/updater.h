#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "installer/failure_reasons.h"
#include "installer/transfer_pump.h"
#include "installer/updater_files.h"
#include "installer/window_timers.h"
#include "platform/net/job.h"

namespace wz::installer {

// Where an update stands, for the window's look.
enum class UpdaterPhase : uint8_t {
  kStarting,     // the first message, nothing fetched yet
  kDownloading,
  kUnpacking,
  kDone,         // the chain ended; the client starts at the next step
  kFailed,       // the update failed; its reason stays shown a while, then the client starts
  kNoClient,     // the client could not be started; the window stays
};

// What the updater's window shows. Texts are UTF-8 (those of ATString.ini converted from the
// language's code page).
struct UpdaterLook {
  std::string caption = "Autoup";
  std::string message = "Msg";
  std::string progress;  // the amount, or the reason of a failure in the language's words
  std::string detail;    // a failure's particulars, for a tool tip
  int64_t bar_position = 0;
  int64_t bar_maximum = 100;
  std::string language;  // "KOR", "JPN", "ENG" or what Option.ini says
  UpdaterPhase phase = UpdaterPhase::kStarting;
};

// The updater: fetches the package of the installed version, unpacks it over the install folder,
// and repeats with the version the package installed until the server has no package for it;
// then it starts the client with its own arguments. Any other end of the chain is a failure
// shown with its reason (entry 8 above it) and reported, and the client is started all the same,
// once the failure has been on screen long enough to be read: a download or an unpacking that
// failed, a version this run has already installed (the packages go round in a circle), 100
// packages in a row, a Version.ini that cannot be read. The package is removed once the chain
// ends, and the Upgrade folder with it when nothing else is in it.
class Updater {
 public:
  enum State : int32_t { kIdle = 0, kDownload = 1, kUnpack = 2, kRelaunch = 3, kWorking = 99 };
  static constexpr int kMaxPackages = 100;
  // How long a failure stays on screen before the client starts.
  static constexpr uint32_t kFailureShownMs = 6000;

  struct Services {
    Downloader& downloader;
    Unpacker& unpacker;
    ProgramStarter& starter;
    WindowTimers& timers;
  };
  struct Setup {
    std::filesystem::path install_folder;  // the updater's own folder
    std::filesystem::path own_program;     // replaced by a new updater a package brings
    std::vector<std::string> arguments;    // handed on to the client unchanged
  };

  // `changed` after every change of the look; `close` when the window should close; `failed`
  // with the reason of each failure, as it happens.
  Updater(Services services, Setup setup, std::function<void()> changed,
          std::function<void()> close, std::function<void(const std::string&)> failed);
  // A window closed while a package comes or is unpacked stops the transfer (which leaves the
  // install as it was) and removes the package and an empty Upgrade folder.
  ~Updater();
  Updater(const Updater&) = delete;
  Updater& operator=(const Updater&) = delete;

  // Reads the settings and texts and starts the step timer.
  void Start();
  void OnTimer(int id);

  const UpdaterLook& Look() const { return look_; }
  int32_t State() const { return state_; }
  bool Updated() const { return packages_ > 0; }
  int Packages() const { return packages_; }
  // Why the update failed or the client could not be started; empty otherwise.
  const std::string& Error() const { return error_; }

 private:
  bool LoadLanguage();
  void StepDownload();
  void StepUnpack();
  void StepRelaunch();
  void PumpTransfer();
  void EndChain();
  void FailChain(FailureReason reason, std::string detail);
  void Report(std::string reason);
  void ReplaceOwnProgram();
  void RemovePackage();
  // Entry `index` of ATString.ini in UTF-8.
  std::string Text(size_t index) const;
  std::optional<std::string> ReadVersion();
  void Changed();

  Services services_;
  Setup setup_;
  std::function<void()> changed_;
  std::function<void()> close_;
  std::function<void(const std::string&)> failed_;
  UpdaterTexts texts_;
  UpdaterLook look_;
  int32_t state_ = kIdle;
  std::string version_;
  std::set<std::string> fetched_versions_;
  int packages_ = 0;
  TransferPump pump_{services_.timers};
  std::string error_;
};

}  // namespace wz::installer
