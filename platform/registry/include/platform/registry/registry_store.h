#pragma once

#include <filesystem>
#include <string_view>

#include "platform/registry/registry_types.h"

namespace wz {

// The registry of this system: one file per root in a folder of the user's configuration
// ($XDG_CONFIG_HOME/tarvel/registry/). Every call reads the root's file afresh under a shared lock;
// every change is a read-modify-write under an exclusive lock, written through a temporary file
// and a rename, so other processes see the old or the new file, never a part.
class RegistryStore {
 public:
  explicit RegistryStore(std::filesystem::path folder);

  // $XDG_CONFIG_HOME/tarvel/registry, else $HOME/.config/tarvel/registry.
  static std::filesystem::path DefaultFolder();

  const std::filesystem::path& Folder() const { return folder_; }

  RegistryStatus KeyExists(RegistryRoot root, std::string_view key) const;
  // kNotFound when the key or the value is missing.
  RegistryStatus ReadValue(RegistryRoot root, std::string_view key, std::string_view name,
                           RegistryValue& out) const;
  // Creates the key with all its missing levels.
  RegistryStatus CreateKey(RegistryRoot root, std::string_view key);
  // kNotFound when the key does not exist (it is not created).
  RegistryStatus WriteValue(RegistryRoot root, std::string_view key, std::string_view name,
                            const RegistryValue& value);
  // Removes the key and everything below it; kOk when it was not there.
  RegistryStatus DeleteKey(RegistryRoot root, std::string_view key);

 private:
  std::filesystem::path FileOf(RegistryRoot root) const;

  std::filesystem::path folder_;
};

}  // namespace wz
