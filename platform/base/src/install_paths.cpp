#include "platform/base/install_paths.h"

#include <algorithm>
#include <system_error>

#include "platform/base/ascii_case.h"

namespace wz {

namespace fs = std::filesystem;

namespace {

// The entry of `dir` whose name equals `component`, exactly or else without regard to case.
std::optional<std::string> FindEntry(const fs::path& dir, const std::string& component) {
  std::error_code ec;
  if (fs::exists(dir / component, ec)) {
    // An exact name may still differ in case on a case-insensitive file system; that is fine.
    return component;
  }
  std::optional<std::string> found;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (EqualsIgnoringAsciiCase(name, component)) {
      // Several candidates: take the smallest name, so the choice does not depend on the
      // order in which the directory lists them.
      if (!found || name < *found) found = name;
    }
  }
  return found;
}

}  // namespace

std::string ShownInstallName(std::string_view relative) {
  std::string shown(relative);
  for (char& c : shown) {
    if (c == '\\') c = '/';
  }
  return shown;
}

bool MatchesWildcard(std::string_view pattern, std::string_view name) {
  // Iterative match with back-tracking to the last '*': linear in practice, no recursion.
  size_t p = 0, n = 0, star = std::string_view::npos, star_n = 0;
  while (n < name.size()) {
    if (p < pattern.size() &&
        (pattern[p] == '?' || LowerAscii(pattern[p]) == LowerAscii(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      star_n = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++star_n;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::optional<std::vector<std::string>> SplitInstallName(std::string_view relative) {
  if (relative.empty()) return std::vector<std::string>{};
  if (relative.front() == '/' || relative.front() == '\\') return std::nullopt;
  // A drive letter ("C:") never names something inside the install folder.
  if (relative.size() >= 2 && relative[1] == ':') return std::nullopt;
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= relative.size()) {
    size_t end = relative.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = relative.size();
    const std::string_view part = relative.substr(start, end - start);
    if (part == "..") return std::nullopt;
    if (!part.empty() && part != ".") parts.emplace_back(part);
    start = end + 1;
  }
  return parts;
}

InstallPaths::InstallPaths(fs::path root) {
  std::error_code ec;
  fs::path canonical = fs::weakly_canonical(root, ec);
  root_ = ec ? root.lexically_normal() : canonical;
}

bool InstallPaths::IsInside(const fs::path& path) const {
  std::error_code ec;
  const fs::path real = fs::weakly_canonical(path, ec);
  if (ec) return false;
  auto root_it = root_.begin();
  auto path_it = real.begin();
  for (; root_it != root_.end(); ++root_it, ++path_it) {
    if (root_it->empty()) continue;  // a trailing separator of the root
    if (path_it == real.end() || *path_it != *root_it) return false;
  }
  return true;
}

std::optional<fs::path> InstallPaths::Walk(std::string_view relative, bool allow_missing) const {
  const auto parts = SplitInstallName(relative);
  if (!parts) return std::nullopt;
  fs::path current = root_;
  bool missing = false;
  for (const std::string& part : *parts) {
    if (!missing) {
      if (auto entry = FindEntry(current, part)) {
        current /= *entry;
        continue;
      }
      if (!allow_missing) return std::nullopt;
      missing = true;
    }
    current /= part;
  }
  if (!IsInside(current)) return std::nullopt;
  return current;
}

std::optional<fs::path> InstallPaths::Resolve(std::string_view relative) const {
  return Walk(relative, false);
}

std::optional<fs::path> InstallPaths::ResolveForWrite(std::string_view relative) const {
  return Walk(relative, true);
}

std::vector<std::string> InstallPaths::Glob(std::string_view pattern) const {
  std::vector<std::string> names;
  const size_t cut = pattern.find_last_of("\\/");
  const std::string_view folder = cut == std::string_view::npos ? std::string_view{}
                                                                 : pattern.substr(0, cut);
  const std::string_view name_pattern =
      cut == std::string_view::npos ? pattern : pattern.substr(cut + 1);
  const auto dir = Resolve(folder);
  if (!dir) return names;
  std::error_code ec;
  for (fs::directory_iterator it(*dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string name = it->path().filename().string();
    if (MatchesWildcard(name_pattern, name)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace wz
