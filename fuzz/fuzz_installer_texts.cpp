#include <cstddef>
#include <cstdint>
#include <string_view>

#include "installer/host_script.h"
#include "installer/page_parameters.h"
#include "installer/updater_files.h"
#include "platform/net/archive_extraction.h"
#include "protocol/settings_files/option_file.h"
#include "protocol/settings_files/version_file.h"

// What the updater reads from the install folder (ATString.ini, Option.ini, Version.ini), the
// names inside a package, and what a page hands the launcher control.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // A refused text always says why.
  if (const auto texts = wz::installer::ParseUpdaterTexts(text); !texts && texts.Error().empty()) {
    __builtin_trap();
  }
  if (wz::ReadOptionFile(text).options.language.size() > 3) __builtin_trap();
  wz::LastVersionLine(text);
  if (const auto parts = wz::SplitEntryName(text)) {
    for (const auto& part : *parts) {
      if (part.empty() || part == ".." || part.find_first_of("/\\:") != std::string::npos) {
        __builtin_trap();
      }
    }
  }
  if (wz::installer::IsBareFileName(text) && text.find_first_of("/\\") != std::string_view::npos) {
    __builtin_trap();
  }
  wz::installer::SplitCommandLine(text);
  if (const auto script = wz::installer::ParseHostScript(text); !script && script.Error().empty()) {
    __builtin_trap();
  }
  return 0;
}
