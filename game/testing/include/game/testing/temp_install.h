#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/install_paths.h"
#include "test_support/temp_folder.h"

namespace wz::game::testing {

// A scratch install folder for one test, removed with everything in it when the test ends.
class TempInstall {
 public:
  const std::filesystem::path& Root() const { return folder_.Path(); }
  InstallPaths Paths() const { return InstallPaths(Root()); }

  // `name` uses '\' as the data files do.
  std::filesystem::path PathOf(std::string_view name) const {
    std::string relative(name);
    for (char& c : relative) {
      if (c == '\\') c = '/';
    }
    return Root() / relative;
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
  test::TempFolder folder_{"wz-install"};
};

}  // namespace wz::game::testing
