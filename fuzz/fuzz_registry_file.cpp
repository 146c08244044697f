#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/registry/registry_file.h"

// A registry file from the user's configuration folder: whatever parses writes back to a file that
// parses to the same text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto tree = wz::ParseRegistryFile(text);
  if (!tree) return 0;
  const std::string written = wz::WriteRegistryFile(*tree);
  const auto again = wz::ParseRegistryFile(written);
  if (!again || wz::WriteRegistryFile(*again) != written) __builtin_trap();
  return 0;
}
