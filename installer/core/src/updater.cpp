#include "installer/updater.h"

#include "installer/transfer_progress.h"
#include "installer/transfer_pump.h"
#include "platform/base/files.h"
#include "platform/base/install_paths.h"
#include "platform/net/program_start.h"
#include "platform/text/code_page.h"
#include "protocol/settings_files/option_file.h"
#include "protocol/settings_files/version_file.h"

namespace wz::installer {

namespace {

// Settings and text files are small; anything near this is not one.
constexpr size_t kMaxSettingsBytes = 1 << 20;

std::optional<std::string> ReadInstallText(const InstallPaths& paths, std::string_view name) {
  const auto path = paths.Resolve(name);
  if (!path) return std::nullopt;
  auto bytes = ReadFileBytes(*path, kMaxSettingsBytes);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

// Bytes that are not of the code page still show, each as the character of its value.
std::string Latin1ToUtf8(std::string_view bytes) {
  std::string text;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      text += c;
    } else {
      text += static_cast<char>(0xC0 | (byte >> 6));
      text += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return text;
}

}  // namespace

Updater::Updater(Services services, Setup setup, std::function<void()> changed,
                 std::function<void()> close, std::function<void(const std::string&)> failed)
    : services_(services),
      setup_(std::move(setup)),
      changed_(std::move(changed)),
      close_(std::move(close)),
      failed_(std::move(failed)) {}

Updater::~Updater() {
  if (!pump_.Running()) return;
  pump_.Cancel();
  RemovePackage();
}

void Updater::Start() {
  look_ = UpdaterLook{};
  packages_ = 0;
  fetched_versions_.clear();
  error_.clear();
  if (LoadLanguage()) {
    state_ = kDownload;
    look_.message = Text(updater_text::kFirst);
    look_.caption = Text(updater_text::kCaption);
    services_.timers.Start(kStepTimer, kStepIntervalMs);
  } else {
    // Without its texts the updater cannot fetch anything; the user sees why and gets the
    // client as it is.
    look_.message = std::string(ReasonInWords(FailureReason::kNoTexts, look_.language));
    look_.progress = error_;
    look_.detail = error_;
    look_.phase = UpdaterPhase::kFailed;
    Report(error_);
    state_ = kRelaunch;
    services_.timers.Start(kStepTimer, kFailureShownMs);
  }
  Changed();
}

std::string Updater::Text(size_t index) const {
  const std::string& bytes = texts_[index];
  const auto utf8 = ToUtf8(CodePageOfLanguage(look_.language), bytes);
  return utf8 ? *utf8 : Latin1ToUtf8(bytes);
}

bool Updater::LoadLanguage() {
  const InstallPaths paths(setup_.install_folder);
  const auto options = ReadInstallText(paths, "Option.ini");
  if (!options) {
    error_ = "Cannot read Option.ini";
    return false;
  }
  look_.language = ReadOptionFile(*options).options.language;
  const std::string texts_name = "Info\\" + look_.language + "\\ATString.ini";
  const auto texts = ReadInstallText(paths, texts_name);
  if (!texts) {
    error_ = "Cannot read " + texts_name;
    return false;
  }
  Result<UpdaterTexts> parsed = ParseUpdaterTexts(*texts);
  if (!parsed) {
    error_ = "Cannot read " + texts_name + ": " + parsed.Error();
    return false;
  }
  texts_ = std::move(parsed.Value());
  return true;
}

void Updater::OnTimer(int id) {
  if (id == kTransferTimer) {
    PumpTransfer();
    return;
  }
  if (id != kStepTimer) return;
  switch (state_) {
    case kDownload:
      StepDownload();
      break;
    case kUnpack:
      StepUnpack();
      break;
    case kRelaunch:
      StepRelaunch();
      break;
    default:
      break;
  }
}

std::optional<std::string> Updater::ReadVersion() {
  const auto text = ReadInstallText(InstallPaths(setup_.install_folder), "Version.ini");
  if (!text) return std::nullopt;
  return std::string(LastVersionLine(*text));
}

void Updater::StepDownload() {
  state_ = kWorking;
  if (packages_ >= kMaxPackages) {
    FailChain(FailureReason::kTooManyPackages,
              "stopped after " + std::to_string(kMaxPackages) + " packages");
    return;
  }
  const auto version = ReadVersion();
  if (!version) {
    FailChain(FailureReason::kNoVersion, "Cannot read Version.ini");
    return;
  }
  if (!IsSafeVersion(*version)) {
    FailChain(FailureReason::kBadVersion,
              "The installed version cannot be part of an address: " + *version);
    return;
  }
  version_ = *version;
  fetched_versions_.insert(version_);
  const auto upgrade = InstallPaths(setup_.install_folder).ResolveForWrite("Upgrade");
  std::error_code ignored;
  if (upgrade) std::filesystem::create_directory(*upgrade, ignored);
  const std::string url = texts_[updater_text::kPackageBase] + version_ + "/UpData.zip";
  pump_.Begin(services_.downloader.Download(
                  url, upgrade.value_or(setup_.install_folder / "Upgrade") / "UpData.zip"),
              false);
  PumpTransfer();
}

void Updater::StepUnpack() {
  state_ = kWorking;
  const auto archive = InstallPaths(setup_.install_folder).Resolve("Upgrade\\UpData.zip");
  if (!archive) {
    FailChain(FailureReason::kCannotWrite, "The package is missing");
    return;
  }
  pump_.Begin(services_.unpacker.Unpack(*archive, setup_.install_folder, "Version.ini"), true);
  PumpTransfer();
}

void Updater::PumpTransfer() {
  const std::optional<TransferTick> tick = pump_.Poll();
  if (!tick) return;
  const bool unpacking = pump_.Unpacking();
  if (ShowTransferProgress(look_, tick->progress, tick->state, unpacking)) {
    look_.phase = unpacking ? UpdaterPhase::kUnpacking : UpdaterPhase::kDownloading;
    if (!unpacking) look_.message = Text(updater_text::kReceiving);
  }
  if (tick->state == JobState::kRunning) {
    Changed();
    return;
  }
  const bool no_package = !unpacking && tick->not_found;
  services_.timers.Start(kStepTimer, kStepIntervalMs);
  if (no_package) {
    // How the chain normally ends: the server has no package for the newest version.
    EndChain();
    return;
  }
  if (tick->state != JobState::kDone) {
    FailChain(tick->reason, tick->error);
    return;
  }
  if (!unpacking) {
    look_.message = Text(updater_text::kReceived);
    state_ = kUnpack;
    Changed();
    return;
  }
  ++packages_;
  const auto installed = ReadVersion();
  if (installed && fetched_versions_.contains(*installed)) {
    FailChain(FailureReason::kCircle,
              *installed == version_
                  ? "the package of " + version_ + " left the version as it was"
                  : "the package of " + version_ + " leads back to " + *installed +
                        ", which this run has already installed");
    return;
  }
  state_ = kDownload;
  Changed();
}

void Updater::EndChain() {
  look_.message = Text(Updated() ? updater_text::kUpdated : updater_text::kUpToDate);
  look_.phase = UpdaterPhase::kDone;
  state_ = kRelaunch;
  Changed();
}

void Updater::FailChain(FailureReason reason, std::string detail) {
  look_.message = Text(updater_text::kFailed);
  look_.progress = std::string(ReasonInWords(reason, look_.language));
  look_.detail = detail;
  look_.phase = UpdaterPhase::kFailed;
  Report(std::move(detail));
  state_ = kRelaunch;
  // One step's time is too short to read why; the client starts once it can have been read.
  services_.timers.Start(kStepTimer, kFailureShownMs);
  Changed();
}

void Updater::Report(std::string reason) {
  error_ = std::move(reason);
  if (failed_) failed_(error_);
}

void Updater::ReplaceOwnProgram() {
  const auto fresh = InstallPaths(setup_.install_folder).Resolve("Upgrade\\WZAutoUp");
  if (!fresh || setup_.own_program.empty()) return;
  MakeRunnable(*fresh);
  std::error_code ec;
  std::filesystem::rename(*fresh, setup_.own_program, ec);
}

void Updater::RemovePackage() {
  const InstallPaths paths(setup_.install_folder);
  std::error_code ignored;
  if (const auto package = paths.Resolve("Upgrade\\UpData.zip")) {
    std::filesystem::remove(*package, ignored);
  }
  if (const auto upgrade = paths.Resolve("Upgrade")) {
    if (std::filesystem::is_empty(*upgrade, ignored) && !ignored) {
      std::filesystem::remove(*upgrade, ignored);
    }
  }
}

void Updater::StepRelaunch() {
  services_.timers.Stop(kStepTimer);
  state_ = kWorking;
  ReplaceOwnProgram();
  RemovePackage();
  const auto client = InstallPaths(setup_.install_folder).Resolve("WZChat");
  std::string error;
  if (!services_.starter.Start(client.value_or(setup_.install_folder / "WZChat"), setup_.arguments,
                               setup_.install_folder, error)) {
    // The window stays, so the user learns why no client came.
    look_.message = std::string(ReasonInWords(FailureReason::kCannotStart, look_.language));
    look_.progress = error;
    look_.detail = error;
    look_.phase = UpdaterPhase::kNoClient;
    Report(std::move(error));
    Changed();
    return;
  }
  Changed();
  if (close_) close_();
}

void Updater::Changed() {
  if (changed_) changed_();
}

}  // namespace wz::installer
