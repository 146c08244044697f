#pragma once

#include "platform/base/clock.h"
#include "platform/base/install_paths.h"

namespace wz::client {

enum class UpdaterCopyResult { kNothingToCopy, kCopied, kKeptExisting, kFailed };

// Installs a new updater brought by a package: copies Upgrade\WZAutoUp to WZAutoUp in the install
// folder, never over an existing file, in up to 21 attempts 100 ms apart, and deletes the new file
// once copied. An existing WZAutoUp stays and so does the new file.
UpdaterCopyResult CopyNewUpdater(const InstallPaths& install, Clock& clock);

}  // namespace wz::client
