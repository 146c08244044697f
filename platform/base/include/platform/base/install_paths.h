#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wz {

// Looks up files of the install folder by the names the programs use. Names are written with '\'
// as on the original platform and data from there is mixed-case, so:
//  - '\' and '/' both separate components;
//  - each component matches an existing entry without regard to ASCII letter case (an exact match
//    wins when several entries differ only in case);
//  - a name that is absolute, holds a ".." component, or resolves (through links) outside the
//    install folder is refused.
class InstallPaths {
 public:
  explicit InstallPaths(std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }

  // The existing file or folder that `relative` names; empty when there is none or it is refused.
  std::optional<std::filesystem::path> Resolve(std::string_view relative) const;

  // The path under which `relative` can be created: existing components are matched as in Resolve,
  // missing ones keep the spelling given. Empty when refused.
  std::optional<std::filesystem::path> ResolveForWrite(std::string_view relative) const;

  // The names of the files in the folder part of `pattern` whose name matches its last component,
  // where '*' stands for any run of characters and '?' for one, without regard to letter case.
  // Sorted by name. Example: "Sky\sky*.qli".
  std::vector<std::string> Glob(std::string_view pattern) const;

 private:
  std::optional<std::filesystem::path> Walk(std::string_view relative, bool allow_missing) const;
  bool IsInside(const std::filesystem::path& path) const;

  std::filesystem::path root_;
};

// Splits a name of the install at '\' and '/', dropping empty and "." components. Empty optional
// when the name is absolute or holds a ".." component.
std::optional<std::vector<std::string>> SplitInstallName(std::string_view relative);

// A name of the install as a user of this system writes it: '/' between its components.
std::string ShownInstallName(std::string_view relative);
bool MatchesWildcard(std::string_view pattern, std::string_view name);

}  // namespace wz
