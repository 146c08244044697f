#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "test_support/temp_folder.h"

namespace wz::client::testing_client {

// A scratch install folder for one test, removed with everything in it when the test ends.
class TempFolder {
 public:
  const std::filesystem::path& Root() const { return folder_.Path(); }

  // `name` uses '/' between folders.
  void Write(std::string_view name, std::string_view bytes) const {
    const std::filesystem::path path = Root() / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::string Read(std::string_view name) const {
    std::ifstream in(Root() / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool Exists(std::string_view name) const { return std::filesystem::exists(Root() / name); }

 private:
  test::TempFolder folder_{"wz-client"};
};

}  // namespace wz::client::testing_client
