#pragma once

#include <cstdint>

#include "platform/base/result.h"

namespace wz {

// The setting that names how many threads the 3D device rasterizes with.
inline constexpr const char* kRasterThreadsVariable = "WZ_RENDER_THREADS";

// The thread count a value of the setting names: unset or empty is 1 (the default, and the
// right choice where the machine has few cores to spare); otherwise a whole number from 1 to
// kMaxRasterThreads. Anything else is a failure that says why.
Result<uint32_t> ParseRasterThreads(const char* value);

// ParseRasterThreads of the process environment's WZ_RENDER_THREADS.
Result<uint32_t> RasterThreadsFromEnvironment();

}  // namespace wz
