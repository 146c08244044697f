#pragma once

#include <string>
#include <string_view>

namespace wz {

// Version.ini in the install folder: the installed version on its last line. The kit and the
// update packages write it; the lobby client (which sends it with the login, trimmed) and the
// updater (which fetches the package of that version, exactly as read) read it.

// The last line as written ("" for an empty file or one ending in a blank line); the line's end
// is not part of it.
std::string_view LastVersionLine(std::string_view text);

// One line, CR LF.
std::string WriteVersionFile(std::string_view version);

}  // namespace wz
