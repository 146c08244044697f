#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <unistd.h>

#include "platform/base/install_paths.h"

namespace wz::testing {

// A scratch install folder for one test, removed with everything in it when the test ends.
class TempInstall {
 public:
  TempInstall() {
    static std::atomic<int> counter{0};
    root_ = std::filesystem::temp_directory_path() /
            ("wz_install_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  ~TempInstall() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  TempInstall(const TempInstall&) = delete;
  TempInstall& operator=(const TempInstall&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  InstallPaths Paths() const { return InstallPaths(root_); }

  // `name` uses '\' as the data files do.
  std::filesystem::path PathOf(std::string_view name) const {
    std::string relative(name);
    for (char& c : relative) {
      if (c == '\\') c = '/';
    }
    return root_ / relative;
  }

  void Write(std::string_view name, std::string_view text) const {
    const auto path = PathOf(name);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  void Write(std::string_view name, std::span<const uint8_t> bytes) const {
    Write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }

  bool Exists(std::string_view name) const { return std::filesystem::exists(PathOf(name)); }

 private:
  std::filesystem::path root_;
};

}  // namespace wz::testing
