#include "installer/install_frame.h"

#include <sys/stat.h>

#include "installer/failure_reasons.h"
#include "installer/transfer_progress.h"
#include "installer/transfer_pump.h"
#include "platform/base/install_paths.h"
#include "platform/net/program_start.h"

namespace wz::installer {

namespace {

constexpr int kCancelWidth = 75;
constexpr const char* kDownloadFailed = "Error occurred while downloading.";
constexpr const char* kInstallFailed = "Error occurred while installation.";

bool IsZipName(const std::string& name) {
  return name.size() >= 3 &&
         EqualsIgnoringAsciiCase(std::string_view(name).substr(name.size() - 3), "ZIP");
}

// The server's name in an address, without what may come before an '@' (a name and password).
std::string HostOf(std::string_view url) {
  const size_t scheme = url.find("://");
  if (scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
  url = url.substr(0, url.find_first_of("/?#"));
  const size_t at = url.rfind('@');
  if (at != std::string_view::npos) url.remove_prefix(at + 1);
  return std::string(url);
}

bool Identify(const std::filesystem::path& file, uint64_t& device, uint64_t& inode) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return false;
  device = static_cast<uint64_t>(info.st_dev);
  inode = static_cast<uint64_t>(info.st_ino);
  return true;
}

}  // namespace

const char* InstallFrameButtonCaption(InstallPhase phase) {
  return phase == InstallPhase::kFailed ? "Close" : "Cancel";
}

InstallFrameLayout LayoutInstallFrame(int width) {
  InstallFrameLayout layout;
  layout.message = {0, 4, width, 21};
  layout.progress = {0, 24, width, 21};
  layout.bar = {8, 48, width - 16, 17};
  layout.cancel = {(width - kCancelWidth) / 2, 72, kCancelWidth, 25};
  return layout;
}

InstallFrame::InstallFrame(Services services, std::shared_ptr<InstallBusy> busy,
                           std::function<void()> changed)
    : services_(services), busy_(std::move(busy)), changed_(std::move(changed)) {}

void InstallFrame::BeginInstall() {
  state_ = kPrepare;
  made_folder_ = false;
  fetched_file_ = false;
  // Nothing of an earlier install stays: the frame says at once what it is about to do.
  look_.message = "Downloading " + order_.name + "...";
  look_.progress = "Connecting to " + HostOf(order_.source) + "...";
  look_.detail.clear();
  look_.bar_position = 0;
  look_.bar_maximum = 100;
  look_.phase = InstallPhase::kStarting;
  look_.visible = true;
  services_.timers.Start(kStepTimer, kStepIntervalMs);
  Changed();
}

void InstallFrame::OnTimer(int id) {
  if (id == kTransferTimer) {
    PumpTransfer();
    return;
  }
  if (id != kStepTimer) return;
  switch (state_) {
    case kPrepare:
      state_ = kDownload;
      break;
    case kDownload:
      StepDownload();
      break;
    case kUnpack:
      StepUnpack();
      break;
    case kRun:
      StepRun();
      break;
    default:
      break;
  }
}

void InstallFrame::StepDownload() {
  state_ = kWorking;
  std::error_code ignored;
  // One level, as the page expects.
  made_folder_ = std::filesystem::create_directory(order_.folder, ignored);
  pump_.Begin(services_.downloader.Download(order_.source, order_.folder / order_.file_name),
              false);
  PumpTransfer();
}

void InstallFrame::StepUnpack() {
  state_ = kRun;
  if (!IsZipName(order_.file_name)) return;
  pump_.Begin(
      services_.unpacker.Unpack(order_.folder / order_.file_name, order_.folder, "Version.ini"),
      true);
  look_.phase = InstallPhase::kUnpacking;
  PumpTransfer();
}

void InstallFrame::PumpTransfer() {
  const std::optional<TransferTick> tick = pump_.Poll();
  if (!tick) return;
  const bool unpacking = pump_.Unpacking();
  if (ShowTransferProgress(look_, tick->progress, tick->state, unpacking)) {
    look_.message = (unpacking ? "Installing " : "Downloading ") + order_.name + "...";
    if (!unpacking) look_.phase = InstallPhase::kDownloading;
  }
  switch (tick->state) {
    case JobState::kRunning:
      break;
    case JobState::kDone:
      if (!unpacking) {
        const auto file = order_.folder / order_.file_name;
        fetched_file_ = Identify(file, fetched_device_, fetched_inode_);
        look_.message = "...";
        state_ = kUnpack;
        services_.timers.Start(kStepTimer, kStepIntervalMs);
      } else if (ProgramPlaced()) {
        // The archive has served: its files are in place. One unpacked over it stays.
        const auto archive = order_.folder / order_.file_name;
        uint64_t device = 0;
        uint64_t inode = 0;
        if (fetched_file_ && Identify(archive, device, inode) && device == fetched_device_ &&
            inode == fetched_inode_ && archive != order_.program) {
          std::error_code ignored;
          std::filesystem::remove(archive, ignored);
        }
        fetched_file_ = false;
        look_.message = "Installation is complete.";
        look_.phase = InstallPhase::kComplete;
        services_.timers.Start(kStepTimer, kStepIntervalMs);
      } else {
        const std::string program = order_.program.filename().string();
        EndInstall(kInstallFailed, order_.file_name + " does not hold " + program + ".",
                   "the archive has no file named " + program);
      }
      break;
    case JobState::kFailed:
    case JobState::kCancelled:
      // The unpacking put back whatever it had placed, so nothing half made is started.
      EndInstall(unpacking ? kInstallFailed : kDownloadFailed,
                 std::string(ReasonInWords(tick->reason, "ENG")), tick->error);
      break;
  }
  Changed();
}

void InstallFrame::EndInstall(std::string message, std::string reason, std::string detail) {
  look_.message = std::move(message);
  look_.progress = std::move(reason);
  look_.detail = std::move(detail);
  look_.phase = InstallPhase::kFailed;
  services_.timers.Stop(kStepTimer);
  RemoveLeftovers();
  // The install ends here: the page sees Status 0 and the user sees why.
  busy_->busy = false;
}

void InstallFrame::RemoveLeftovers() {
  std::error_code ignored;
  if (fetched_file_ && order_.folder / order_.file_name != order_.program) {
    std::filesystem::remove(order_.folder / order_.file_name, ignored);
  }
  fetched_file_ = false;
  // Only when empty: a folder this install made may have received files of the archive.
  if (made_folder_ && std::filesystem::is_empty(order_.folder, ignored) && !ignored) {
    std::filesystem::remove(order_.folder, ignored);
  }
  made_folder_ = false;
}

bool InstallFrame::ProgramPlaced() const {
  std::error_code ec;
  return !order_.program.empty() && std::filesystem::is_regular_file(order_.program, ec);
}

void InstallFrame::StepRun() {
  const std::string program = order_.program.filename().string();
  if (!ProgramPlaced()) {
    EndInstall(kInstallFailed, order_.file_name + " did not bring " + program + ".",
               "no file " + order_.program.string() + " after the install");
    Changed();
    return;
  }
  MakeRunnable(order_.program);
  StartProgram();
}

void InstallFrame::StartProgram() {
  services_.timers.Stop(kStepTimer);
  busy_->busy = false;
  std::string error;
  if (services_.starter.Start(order_.program, order_.arguments, order_.folder, error)) {
    look_.visible = false;
    look_.phase = InstallPhase::kStarted;
  } else {
    look_.message = "Error occurred while starting " + order_.name + ".";
    look_.progress = std::string(ReasonInWords(FailureReason::kCannotStart, "ENG"));
    look_.detail = error;
    look_.bar_position = 0;
    look_.phase = InstallPhase::kFailed;
  }
  Changed();
}

void InstallFrame::Cancel() {
  const bool under_way = pump_.Running() || busy_->busy;
  pump_.Cancel();
  services_.timers.Stop(kTransferTimer);
  services_.timers.Stop(kStepTimer);
  state_ = kPrepare;
  busy_->busy = false;
  if (under_way) {
    RemoveLeftovers();
    look_.phase = InstallPhase::kCancelled;
  }
  Hide();
}

void InstallFrame::Hide() {
  look_.visible = false;
  Changed();
}

void InstallFrame::Resize(int width, int height) {
  look_.width = width;
  look_.height = height;
  Changed();
}

void InstallFrame::Changed() {
  if (changed_) changed_();
}

}  // namespace wz::installer
