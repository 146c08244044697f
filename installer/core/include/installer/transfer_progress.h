#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/net/job.h"

namespace wz::installer {

// How far a download or an unpacking has come, as the installer's windows show it.
struct TransferBar {
  std::string text;  // "37 %", "12 KByte / 40 KByte"
  int64_t position = 0;
  int64_t maximum = 100;
};

// An unpacking in percent of the archive on a bar of 101 steps, full once it is done.
TransferBar UnpackingBar(const JobProgress& progress, bool done);
// A download in KBytes; while the size is unknown it grows with what came.
TransferBar DownloadBar(const JobProgress& progress);

// Shows a transfer's progress in a window's look (its progress text and bar): an unpacking always,
// a download once its first bytes came. False when nothing was shown.
template <typename Look>
bool ShowTransferProgress(Look& look, const JobProgress& progress, JobState state,
                          bool unpacking) {
  if (!unpacking && progress.done == 0) return false;
  TransferBar bar =
      unpacking ? UnpackingBar(progress, state == JobState::kDone) : DownloadBar(progress);
  look.progress = std::move(bar.text);
  look.bar_position = bar.position;
  look.bar_maximum = bar.maximum;
  return true;
}

}  // namespace wz::installer
