#include "platform/display/device3d/raster_threads.h"

#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/display/device3d/device3d.h"

namespace wz {

Result<uint32_t> ParseRasterThreads(const char* value) {
  if (value == nullptr || *value == '\0') return 1u;
  const std::string_view text(value);
  uint32_t threads = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), threads);
  if (failure != std::errc() || end != text.data() + text.size() || threads < 1 ||
      threads > kMaxRasterThreads) {
    return Result<uint32_t>::Failure(std::string(kRasterThreadsVariable) +
                                     " must be a number of threads from 1 to " +
                                     std::to_string(kMaxRasterThreads) + ", not \"" +
                                     std::string(text) + "\"");
  }
  return threads;
}

Result<uint32_t> RasterThreadsFromEnvironment() {
  return ParseRasterThreads(std::getenv(kRasterThreadsVariable));
}

}  // namespace wz
