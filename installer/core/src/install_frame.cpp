#include "installer/install_frame.h"

#include "installer/transfer_progress.h"
#include "platform/base/install_paths.h"
#include "platform/net/program_start.h"

namespace wz {

namespace {

constexpr int kCancelWidth = 75;

bool IsZipName(const std::string& name) {
  return name.size() >= 3 &&
         EqualsIgnoringAsciiCase(std::string_view(name).substr(name.size() - 3), "ZIP");
}

}  // namespace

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
  std::filesystem::create_directory(order_.folder, ignored);  // one level, as the page expects
  transfer_ = services_.downloader.Download(order_.source, order_.folder / order_.file_name);
  unpacking_ = false;
  services_.timers.Stop(kStepTimer);
  services_.timers.Start(kTransferTimer, kTransferIntervalMs);
  PumpTransfer();
}

void InstallFrame::StepUnpack() {
  state_ = kRun;
  if (!IsZipName(order_.file_name)) return;
  transfer_ =
      services_.unpacker.Unpack(order_.folder / order_.file_name, order_.folder, "Version.ini");
  unpacking_ = true;
  services_.timers.Stop(kStepTimer);
  services_.timers.Start(kTransferTimer, kTransferIntervalMs);
  PumpTransfer();
}

void InstallFrame::PumpTransfer() {
  if (!transfer_) return;
  const JobState state = transfer_->Poll();
  const JobProgress progress = transfer_->Progress();
  if (ShowTransferProgress(look_, progress, state, unpacking_)) {
    look_.message = (unpacking_ ? "Installing " : "Downloading ") + order_.name + "...";
  }
  switch (state) {
    case JobState::kRunning:
      break;
    case JobState::kDone:
      EndTransfer();
      if (!unpacking_) {
        look_.message = "...";
        state_ = kUnpack;
        services_.timers.Start(kStepTimer, kStepIntervalMs);
      } else if (ProgramPlaced()) {
        look_.message = "Installation is complete.";
        services_.timers.Start(kStepTimer, kStepIntervalMs);
      } else {
        EndInstall("Error occurred while installation.", order_.file_name + " does not hold " +
                                                             order_.program.filename().string());
      }
      break;
    case JobState::kFailed:
    case JobState::kCancelled: {
      // The unpacking put back whatever it had placed, so nothing half made is started.
      const std::string error = transfer_->Error();
      EndTransfer();
      EndInstall(unpacking_ ? "Error occurred while installation."
                            : "Error occurred while downloading.",
                 error);
      break;
    }
  }
  Changed();
}

void InstallFrame::EndTransfer() {
  transfer_.reset();
  services_.timers.Stop(kTransferTimer);
}

void InstallFrame::EndInstall(std::string message, std::string reason) {
  look_.message = std::move(message);
  look_.progress = std::move(reason);
  services_.timers.Stop(kStepTimer);
  // The install ends here: the page sees Status 0 and the user sees why.
  busy_->busy = false;
}

bool InstallFrame::ProgramPlaced() const {
  std::error_code ec;
  return !order_.program.empty() && std::filesystem::is_regular_file(order_.program, ec);
}

void InstallFrame::StepRun() {
  if (!ProgramPlaced()) {
    EndInstall("Error occurred while installation.",
               "the install did not bring " + order_.program.filename().string());
    Changed();
    return;
  }
  services_.timers.Stop(kStepTimer);
  busy_->busy = false;
  MakeRunnable(order_.program);
  std::string error;
  if (services_.starter.Start(order_.program, order_.arguments, order_.folder, error)) {
    look_.visible = false;
  } else {
    look_.message = "Error occurred while starting " + order_.name + ".";
    look_.progress = error;
  }
  Changed();
}

void InstallFrame::Cancel() {
  if (transfer_) transfer_->Cancel();
  EndTransfer();
  services_.timers.Stop(kStepTimer);
  state_ = kPrepare;
  busy_->busy = false;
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

}  // namespace wz
