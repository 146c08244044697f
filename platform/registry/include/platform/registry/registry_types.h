#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wz {

// The roots of the registry, in the order of their names below.
enum class RegistryRoot : uint8_t {
  kClassesRoot,
  kCurrentUser,
  kLocalMachine,
  kUsers,
  kPerformanceData,
  kCurrentConfig,
  kDynData,
};

inline constexpr std::array<std::string_view, 7> kRegistryRootNames = {
    "HKEY_CLASSES_ROOT",     "HKEY_CURRENT_USER",   "HKEY_LOCAL_MACHINE", "HKEY_USERS",
    "HKEY_PERFORMANCE_DATA", "HKEY_CURRENT_CONFIG", "HKEY_DYN_DATA",
};
static_assert(kRegistryRootNames.size() == static_cast<size_t>(RegistryRoot::kDynData) + 1);

// The root of an exact, case-sensitive root name; empty for any other text.
std::optional<RegistryRoot> RegistryRootByName(std::string_view name);
std::string_view RegistryRootName(RegistryRoot root);

enum class RegistryValueType : uint8_t { kString, kExpandString, kDword };

struct RegistryValue {
  RegistryValueType type = RegistryValueType::kString;
  std::string data;  // the text of a string value; the decimal number of a dword

  bool operator==(const RegistryValue&) const = default;
};

enum class RegistryStatus : uint8_t {
  kOk,
  kNotFound,  // the key (or the value) does not exist
  kInvalid,   // a key path or value name the store refuses (empty component, control character)
  kIoError,   // the store's file could not be read, locked or written
};

}  // namespace wz
