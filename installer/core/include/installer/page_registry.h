#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "installer/control_identity.h"
#include "platform/registry/registry_store.h"

namespace wz::installer {

// A key below which pages may read and write ("HKEY_CURRENT_USER", "Software\Tarvel").
struct RegistryScope {
  RegistryRoot root = RegistryRoot::kCurrentUser;
  std::string key;
};

// The scopes a host gives when it names none.
std::vector<RegistryScope> DefaultRegistryScopes();
// "ROOT\key\path"; empty optional for a text without a known root.
std::optional<RegistryScope> ParseRegistryScope(std::string_view text);

struct RegistryAnswer {
  HResult result = kSOk;
  std::string value;  // GetRegist's value
  std::string error;  // the error information of a failing result
};

// GetRegist and SetRegist as a page calls them: the root by its exact name (anything else is
// HKEY_CURRENT_USER), and only keys inside the scopes. Reading never writes; a write that fails
// is an error, never a silent success.
class PageRegistry {
 public:
  PageRegistry(RegistryStore& store, std::vector<RegistryScope> scopes)
      : store_(store), scopes_(std::move(scopes)) {}

  void SetScopes(std::vector<RegistryScope> scopes) { scopes_ = std::move(scopes); }

  RegistryAnswer Get(std::string_view root, std::string_view key, std::string_view name) const;
  RegistryAnswer Set(std::string_view root, std::string_view key, std::string_view name,
                     std::string_view value);

 private:
  bool InScope(RegistryRoot root, const std::string& key) const;

  RegistryStore& store_;
  std::vector<RegistryScope> scopes_;
};

}  // namespace wz::installer
