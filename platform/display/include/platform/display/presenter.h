#pragma once

#include <filesystem>
#include <optional>

#include "platform/display/surface.h"

namespace wz {

// Shows the primary surface (800 x 600, 565) to the player. A frame capture can be asked for:
// the next presented frame is then also written as a PNG file.
class Presenter {
 public:
  virtual ~Presenter() = default;

  // Shows the frame, and writes it as a PNG when a capture was requested. Returns false when the
  // frame could not be shown.
  bool Present(const Surface& primary);

  void RequestFrameCapture(std::filesystem::path path) { capture_path_ = std::move(path); }
  // Result of the last capture: empty when none was written yet.
  std::optional<bool> LastCaptureResult() const { return last_capture_; }
  uint64_t PresentedFrames() const { return presented_frames_; }

 protected:
  virtual bool Show(const Surface& primary) = 0;

 private:
  std::optional<std::filesystem::path> capture_path_;
  std::optional<bool> last_capture_;
  uint64_t presented_frames_ = 0;
};

// Shows nothing; frames reach the outside only as captures.
class HeadlessPresenter final : public Presenter {
 protected:
  bool Show(const Surface&) override { return true; }
};

}  // namespace wz
