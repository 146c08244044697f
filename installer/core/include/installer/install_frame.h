#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "installer/transfer_pump.h"
#include "installer/window_timers.h"
#include "platform/net/job.h"

namespace wz::installer {

// "An install is under way": one flag for every control of a loaded library.
struct InstallBusy {
  bool busy = false;
};

// What FreeInsExe hands the frame (its ins_ arguments), already checked and resolved.
struct InstallOrder {
  std::string name;               // shown in the progress messages
  std::string description;        // kept, shown nowhere
  std::string file_name;          // the downloaded file's name in the folder
  std::string source;             // the address to fetch
  std::filesystem::path folder;   // "C:\" + ins_path
  std::filesystem::path program;  // the program to start once installed
  std::vector<std::string> arguments;
};

// Where an install stands, for the frame's button and for its host.
enum class InstallPhase : int32_t {
  kIdle = 0,         // no install asked for yet
  kStarting = 1,     // asked for, no byte has come yet
  kDownloading = 2,
  kUnpacking = 3,
  kComplete = 4,     // installed; the program starts at the next step
  kStarted = 5,      // the program was started (the frame is hidden)
  kFailed = 6,       // the install ended with its reason shown
  kCancelled = 7,    // the user or the page cancelled it (the frame is hidden)
};

// What the frame shows. The view draws it and nothing else.
struct InstallFrameLook {
  std::string message;   // the upper line: what is under way, or what failed
  std::string progress;  // the lower line: the amount, or the reason of a failure in words
  std::string detail;    // a failure's particulars (the library's words), for a tool tip
  int64_t bar_position = 0;
  int64_t bar_maximum = 100;
  bool visible = true;
  InstallPhase phase = InstallPhase::kIdle;
  int width = 466;
  int height = 104;
};

// The button's caption: "Cancel" while an install can be stopped, "Close" once it has failed.
const char* InstallFrameButtonCaption(InstallPhase phase);

struct ControlRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const ControlRect&) const = default;
};

// Where the frame's four controls sit for a frame width.
struct InstallFrameLayout {
  ControlRect message;
  ControlRect progress;
  ControlRect bar;
  ControlRect cancel;
};
InstallFrameLayout LayoutInstallFrame(int width);

// The install progress frame: downloads the page's file into the install folder, unpacks it there
// when it is a zip archive and starts the program, one step per tick of a 500 ms timer, while a
// short timer drives the running transfer. A failed download or unpacking, or an install that
// did not bring the program, ends the install with the reason shown and starts nothing. What an
// install leaves behind is the program's folder: an unpacked archive is removed once its files
// are in place, and a failed or cancelled install removes the file it fetched and the folder it
// made when that stayed empty.
class InstallFrame {
 public:
  enum State : int32_t { kPrepare = 0, kDownload = 1, kUnpack = 2, kRun = 9, kWorking = 99 };

  struct Services {
    Downloader& downloader;
    Unpacker& unpacker;
    ProgramStarter& starter;
    WindowTimers& timers;
  };

  // `changed` is called whenever the look changes.
  InstallFrame(Services services, std::shared_ptr<InstallBusy> busy, std::function<void()> changed);

  void Fill(InstallOrder order) { order_ = std::move(order); }
  const InstallOrder& Order() const { return order_; }
  void BeginInstall();
  // Starts the order's program (already in place), hiding the frame; a program that cannot be
  // started is shown with the reason.
  void StartProgram();
  void OnTimer(int id);
  // The frame's button and the control's Cancel: stops the transfer and removes its half-made
  // files, stops the timers, clears Busy and hides the frame.
  void Cancel();
  void Hide();
  void Resize(int width, int height);

  const InstallFrameLook& Look() const { return look_; }
  int32_t State() const { return state_; }

 private:
  void StepDownload();
  void StepUnpack();
  void StepRun();
  void PumpTransfer();
  // Ends a failed install: the message and its reason stay shown, nothing is started, Busy is
  // cleared and the step timer stops.
  void EndInstall(std::string message, std::string reason, std::string detail);
  // Removes what a failed or cancelled install fetched and made.
  void RemoveLeftovers();
  bool ProgramPlaced() const;
  void Changed();

  Services services_;
  std::shared_ptr<InstallBusy> busy_;
  std::function<void()> changed_;
  InstallOrder order_;
  InstallFrameLook look_;
  int32_t state_ = kPrepare;
  TransferPump pump_{services_.timers};
  bool made_folder_ = false;    // the install folder did not exist before this install
  bool fetched_file_ = false;   // the downloaded file is this install's
  // The downloaded file's device and inode, to tell it from a file of the same name unpacked
  // over it.
  uint64_t fetched_device_ = 0;
  uint64_t fetched_inode_ = 0;
};

}  // namespace wz::installer
