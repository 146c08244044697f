// installerscreens INSTALL OUT_DIR
//
// Draws, without a window, every state of the install frame (its texts are English) and of the
// updater's window in each language whose texts INSTALL holds (Info/<LANGUAGE>/ATString.ini):
// starting, downloading, unpacking, done, failed, and the frame after a cancel. The windows are
// driven through their real state machines, with transfers whose progress and end this program
// decides. Each state is written as OUT_DIR/installer/NN-name.png, all of them on the contact
// sheet OUT_DIR/installer.png. It draws offscreen unless QT_QPA_PLATFORM names another platform.

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "installer/install_frame.h"
#include "installer/updater.h"
#include "installer/views/install_frame_widget.h"
#include "installer/views/installer_style.h"
#include "installer/views/updater_window.h"

namespace wz::installer {
namespace {

// A transfer whose progress and end this program sets.
class ScriptedJob final : public Job {
 public:
  JobState Poll() override { return state; }
  JobProgress Progress() const override { return progress; }
  const std::string& Error() const override { return error; }
  JobFailure Failure() const override { return failure; }
  void Cancel() override {
    state = JobState::kCancelled;
    failure = JobFailure::kCancelled;
  }

  JobState state = JobState::kRunning;
  JobProgress progress;
  std::string error;
  JobFailure failure = JobFailure::kNone;
};

// Hands out the next transfer; the windows own a forwarding handle, this program the job.
class ScriptedTransfers final : public Downloader, public Unpacker {
 public:
  std::unique_ptr<Job> Download(const std::string&, const std::filesystem::path&) override {
    return Next();
  }
  std::unique_ptr<Job> Unpack(const std::filesystem::path&, const std::filesystem::path&,
                                  const std::string&) override {
    return Next();
  }
  ScriptedJob& Last() { return *jobs_.back(); }

 private:
  struct Handle final : Job {
    explicit Handle(std::shared_ptr<ScriptedJob> job) : job(std::move(job)) {}
    JobState Poll() override { return job->Poll(); }
    JobProgress Progress() const override { return job->Progress(); }
    const std::string& Error() const override { return job->Error(); }
    JobFailure Failure() const override { return job->Failure(); }
    void Cancel() override { job->Cancel(); }
    std::shared_ptr<ScriptedJob> job;
  };
  std::unique_ptr<Job> Next() {
    jobs_.push_back(std::make_shared<ScriptedJob>());
    return std::make_unique<Handle>(jobs_.back());
  }
  std::vector<std::shared_ptr<ScriptedJob>> jobs_;
};

// Starts nothing; the program is "started" when asked.
class NoStarter final : public ProgramStarter {
 public:
  bool Start(const std::filesystem::path&, const std::vector<std::string>&,
             const std::filesystem::path&, std::string&) override {
    return true;
  }
};

// Timers that tick only when this program says so.
class QuietTimers final : public WindowTimers {
 public:
  void Start(int, uint32_t) override {}
  void Stop(int) override {}
};

struct Shot {
  std::string name;
  QImage image;
};

QImage Grab(QWidget& widget) {
  widget.show();
  QApplication::processEvents();
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

constexpr const char* kConnectError =
    "Failed to connect to 127.0.0.1 port 1 after 20 ms: Couldn't connect to server";

// The page's panel behind the frame: the installer's ground and the page's caption.
class PagePanel final : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    installer_style::PaintPagePanel(painter, rect(), "Tarvel");
  }
};

void ShootInstallFrame(const std::filesystem::path& work, std::vector<Shot>& shots) {
  ScriptedTransfers transfers;
  NoStarter starter;
  QuietTimers timers;
  auto busy = std::make_shared<InstallBusy>();
  PagePanel panel;
  panel.resize(466, 104);
  InstallFrameWidget widget(&panel, [] {});
  InstallFrame frame({transfers, transfers, starter, timers}, busy, nullptr);
  InstallOrder order;
  order.name = "Tarvel";
  order.file_name = "Tarvel.zip";
  order.source = "http://127.0.0.1:27103/Tarvel.zip";
  order.folder = work / "Tarvel";
  order.program = order.folder / "WZChat";
  const auto shoot = [&](const char* name) {
    widget.ShowLook(frame.Look());
    shots.push_back({std::string("frame-") + name, Grab(panel)});
  };
  const auto begin = [&] {
    frame.Fill(order);
    busy->busy = true;
    frame.BeginInstall();
    frame.OnTimer(kStepTimer);
    frame.OnTimer(kStepTimer);
  };
  const auto pump = [&] { frame.OnTimer(kTransferTimer); };

  begin();
  shoot("starting");
  transfers.Last().progress = {9'437'184, 28'311'552};
  pump();
  shoot("downloading");
  std::filesystem::create_directories(order.folder);
  std::ofstream(order.program) << "#!/bin/sh\n";
  transfers.Last().state = JobState::kDone;
  pump();
  frame.OnTimer(kStepTimer);
  transfers.Last().progress = {45, 100};
  pump();
  shoot("unpacking");
  transfers.Last().state = JobState::kDone;
  pump();
  shoot("done");
  std::filesystem::remove_all(order.folder);

  begin();
  transfers.Last().state = JobState::kFailed;
  transfers.Last().failure = JobFailure::kNoServer;
  transfers.Last().error = kConnectError;
  pump();
  shoot("failed");

  begin();
  transfers.Last().progress = {3'145'728, 28'311'552};
  pump();
  frame.Cancel();
  shoot("cancelled");
}

// The updater of one language, over the install's texts of that language.
bool ShootUpdater(const std::filesystem::path& install, const std::filesystem::path& work,
                  const std::string& language, std::vector<Shot>& shots) {
  const std::filesystem::path texts = install / "Info" / language / "ATString.ini";
  if (!std::filesystem::exists(texts)) return false;
  const std::filesystem::path folder = work / ("updater-" + language);
  std::filesystem::create_directories(folder / "Info" / language);
  std::filesystem::copy_file(texts, folder / "Info" / language / "ATString.ini",
                             std::filesystem::copy_options::overwrite_existing);
  std::ofstream(folder / "Option.ini") << "LANGUAGE " << language << "\r\n";
  std::ofstream(folder / "Version.ini") << "1.0.0\r\n";

  ScriptedTransfers transfers;
  NoStarter starter;
  QuietTimers timers;
  UpdaterWindow window;
  Updater updater({transfers, transfers, starter, timers}, {folder, {}, {}}, nullptr, nullptr,
                      nullptr);
  const std::string prefix = "updater-" + language + "-";
  const auto shoot = [&](const char* name) {
    window.ShowLook(updater.Look());
    shots.push_back({prefix + name, Grab(window)});
  };
  const auto step = [&] { updater.OnTimer(kStepTimer); };
  const auto pump = [&] { updater.OnTimer(kTransferTimer); };

  updater.Start();
  shoot("starting");
  step();
  transfers.Last().progress = {1'258'291, 4'194'304};
  pump();
  shoot("downloading");
  std::filesystem::create_directories(folder / "Upgrade");
  std::ofstream(folder / "Upgrade" / "UpData.zip") << "PK";
  transfers.Last().state = JobState::kDone;
  pump();
  step();
  transfers.Last().progress = {62, 100};
  pump();
  shoot("unpacking");
  std::ofstream(folder / "Version.ini") << "1.0.1\r\n";
  transfers.Last().state = JobState::kDone;
  pump();
  step();
  transfers.Last().state = JobState::kFailed;
  transfers.Last().failure = JobFailure::kNotFound;
  pump();
  shoot("done");

  std::ofstream(folder / "Version.ini") << "1.0.0\r\n";
  updater.Start();
  step();
  transfers.Last().state = JobState::kFailed;
  transfers.Last().failure = JobFailure::kNoServer;
  transfers.Last().error = kConnectError;
  pump();
  shoot("failed");
  return true;
}

// All shots on one sheet, each under its name.
QImage ContactSheet(const std::vector<Shot>& shots) {
  constexpr int kColumns = 3;
  constexpr int kCaption = 18;
  constexpr int kGap = 12;
  int cell_width = 0;
  int cell_height = 0;
  for (const Shot& shot : shots) {
    cell_width = std::max(cell_width, shot.image.width());
    cell_height = std::max(cell_height, shot.image.height());
  }
  const int rows = (static_cast<int>(shots.size()) + kColumns - 1) / kColumns;
  QImage sheet(kGap + kColumns * (cell_width + kGap), kGap + rows * (cell_height + kCaption + kGap),
               QImage::Format_RGB32);
  sheet.fill(QColor(0x30, 0x30, 0x30));
  QPainter painter(&sheet);
  painter.setPen(Qt::white);
  painter.setFont(installer_style::Face("ENG", 12));
  for (size_t i = 0; i < shots.size(); ++i) {
    const int x = kGap + static_cast<int>(i % kColumns) * (cell_width + kGap);
    const int y = kGap + static_cast<int>(i / kColumns) * (cell_height + kCaption + kGap);
    painter.drawText(QRect(x, y, cell_width, kCaption), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromStdString(shots[i].name));
    painter.drawImage(x, y + kCaption, shots[i].image);
  }
  return sheet;
}

int Run(const std::filesystem::path& install, const std::filesystem::path& out) {
  const std::filesystem::path folder = out / "installer";
  const std::filesystem::path work = out / "installer-work";
  std::error_code error;
  std::filesystem::remove_all(work, error);
  std::filesystem::create_directories(folder, error);
  std::filesystem::create_directories(work, error);
  std::vector<Shot> shots;
  ShootInstallFrame(work, shots);
  int languages = 0;
  for (const char* language : {"KOR", "JPN", "ENG"}) {
    languages += ShootUpdater(install, work, language, shots) ? 1 : 0;
  }
  std::filesystem::remove_all(work, error);
  if (languages == 0) {
    std::fprintf(stderr, "installerscreens: %s holds no Info/<LANGUAGE>/ATString.ini\n",
                 install.c_str());
    return 1;
  }
  bool written = true;
  for (size_t i = 0; i < shots.size(); ++i) {
    char name[96];
    std::snprintf(name, sizeof name, "%02zu-%s.png", i + 1, shots[i].name.c_str());
    const std::filesystem::path file = folder / name;
    written = shots[i].image.save(QString::fromStdString(file.string()), "PNG") && written;
    std::printf("%s\n", file.c_str());
  }
  const std::filesystem::path sheet = out / "installer.png";
  written = ContactSheet(shots).save(QString::fromStdString(sheet.string()), "PNG") && written;
  std::printf("%s\n", sheet.c_str());
  if (!written) std::fprintf(stderr, "installerscreens: cannot write into %s\n", out.c_str());
  return written ? 0 : 1;
}

int InstallerScreensMain(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: installerscreens INSTALL OUT_DIR\n");
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  return Run(argv[1], argv[2]);
}

}  // namespace
}  // namespace wz::installer

int main(int argc, char** argv) { return wz::installer::InstallerScreensMain(argc, argv); }
