#include "platform/display/presenter.h"

#include "platform/display/png_writer.h"

namespace wz {

bool Presenter::Present(const Surface& primary) {
  const bool shown = Show(primary);
  if (shown) ++presented_frames_;
  if (capture_path_) {
    last_capture_ = WriteSurfacePng(primary, *capture_path_);
    capture_path_.reset();
  }
  return shown;
}

}  // namespace wz
