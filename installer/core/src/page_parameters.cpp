#include "installer/page_parameters.h"

#include <algorithm>

#include "platform/base/install_paths.h"
#include "platform/net/http_download.h"

namespace wz::installer {

namespace {

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

}  // namespace

bool IsBareFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(),
                      [](char c) { return c == '/' || c == '\\' || c == ':' || IsControl(c); });
}

std::optional<std::filesystem::path> FolderBelowDriveRoot(const std::filesystem::path& drive_root,
                                                          std::string_view name) {
  if (name.size() >= 2 && name[1] == ':' &&
      ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'))) {
    name.remove_prefix(2);
  }
  while (!name.empty() && (name.front() == '\\' || name.front() == '/')) name.remove_prefix(1);
  if (name.empty() ||
      std::any_of(name.begin(), name.end(), [](char c) { return c == ':' || IsControl(c); })) {
    return std::nullopt;
  }
  return InstallPaths(drive_root).ResolveForWrite(name);
}

bool IsPageDownloadUrl(std::string_view url) {
  if (std::any_of(url.begin(), url.end(), [](char c) { return c == ' ' || IsControl(c); })) {
    return false;
  }
  const std::string text(url);
  return IsHttpUrl(text) && text.find("://") + 3 < text.size();
}

}  // namespace wz::installer

namespace wz::installer {

std::vector<std::string> SplitCommandLine(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false;
  bool quoted = false;
  for (const char c : line) {
    if (c == '"') {
      quoted = !quoted;
      in_word = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (in_word) words.push_back(word);
      word.clear();
      in_word = false;
    } else {
      word += c;
      in_word = true;
    }
  }
  if (in_word) words.push_back(word);
  return words;
}

}  // namespace wz::installer
