#include "installer/transfer_progress.h"

#include <algorithm>

namespace wz::installer {

TransferBar UnpackingBar(const JobProgress& progress, bool done) {
  const uint64_t percent = progress.total > 0 ? progress.done * 100 / progress.total : 0;
  TransferBar bar;
  bar.maximum = 101;
  bar.position = static_cast<int64_t>(done ? 100 : percent);
  bar.text = std::to_string(bar.position) + " %";
  return bar;
}

TransferBar DownloadBar(const JobProgress& progress) {
  const uint64_t total = std::max(progress.total, progress.done);
  TransferBar bar;
  bar.maximum = static_cast<int64_t>(total);
  bar.position = static_cast<int64_t>(progress.done);
  bar.text = std::to_string(progress.done / 1024) + " KByte / " + std::to_string(total / 1024) +
             " KByte";
  return bar;
}

}  // namespace wz::installer
