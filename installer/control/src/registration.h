#pragma once

#include <filesystem>

#include "platform/registry/registry_store.h"

namespace wz::installer {

// Writes the control class, its ProgID, its type library and its two interfaces under
// HKEY_CLASSES_ROOT, naming `library` as the in-process server. False when a write fails.
bool RegisterControl(RegistryStore& store, const std::filesystem::path& library);
// Removes what RegisterControl wrote.
bool UnregisterControl(RegistryStore& store);

}  // namespace wz::installer
