// What an X screen shows while a room's games start: each top-level window that maps, and whether
// the screen shows a game's frame, black, or something else (the desktop with the lobby client),
// marked as it changes (WZ_STAGES format, program "X"), with a picture of the whole screen at each
// change, so that a black game window shows up in the timeline and can be looked at.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace wz {

class ScreenWatch {
 public:
  // Watches the X display DISPLAY names on a thread of its own, marking into `marks_file` and
  // writing the pictures into `picture_folder`; null with the reason when there is no display.
  static std::unique_ptr<ScreenWatch> Start(const std::filesystem::path& marks_file,
                                            const std::filesystem::path& picture_folder,
                                            std::string& error);
  ~ScreenWatch();
  ScreenWatch(const ScreenWatch&) = delete;
  ScreenWatch& operator=(const ScreenWatch&) = delete;

 private:
  ScreenWatch() = default;
  void Watch(void* display, std::filesystem::path marks_file,
             std::filesystem::path picture_folder);

  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace wz
