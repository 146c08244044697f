#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wz::installer {

// Checks of what a web page hands the launcher control. The page names folders as on the original
// platform ("C:\" + InsPath, or a registry value such as "C:\Games\Tarvel"); here they lie below
// the control's drive root, a folder the host chooses.

// True for a plain file name: not empty, not "." or "..", no '/', '\', ':' or control character.
bool IsBareFileName(std::string_view name);

// The folder that `name` names below the drive root: an optional drive letter ("C:") and leading
// separators are dropped, components match existing ones without regard to case, and a name that
// climbs out ("..") or leads out through a link is refused. An empty name is refused too.
std::optional<std::filesystem::path> FolderBelowDriveRoot(const std::filesystem::path& drive_root,
                                                          std::string_view name);

// True for an http:// or https:// address without control characters or blanks.
bool IsPageDownloadUrl(std::string_view url);

}  // namespace wz::installer

namespace wz::installer {

// The words of a command line the way the started program's own parser takes them: split at
// blanks and tabs, with double quotes grouping (the quotes themselves are dropped). No shell
// takes part: nothing is expanded or substituted.
std::vector<std::string> SplitCommandLine(std::string_view line);

}  // namespace wz::installer
