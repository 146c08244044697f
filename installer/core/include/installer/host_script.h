#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"

namespace wz::installer {

// One line of a qvhost script: what a page would do with the control.
//   set NAME VALUE        put a property (Caption text, Font "face,height", else a number,
//                         true or false)
//   get NAME              print a property
//   call METHOD ARG...    call a method with text arguments
//   resize WIDTH HEIGHT   resize the control's panel
//   click | dblclick      click the panel
//   cancel-button         press the install frame's Cancel
//   wait-idle [SECONDS]   let the control work until Status is 0 (default 60 s)
//   sleep MILLISECONDS    let the control work for a while
//   screenshot FILE       write the page window as PNG
//   register | unregister the control's registration
//   quit                  close the page
// Words split at blanks, double quotes group; '#' starts a comment line.
struct HostCommand {
  std::string verb;
  std::vector<std::string> args;
  int line = 0;
};

struct HostScript {
  std::vector<HostCommand> commands;
};

// The script's commands, or the first line it cannot do.
Result<HostScript> ParseHostScript(std::string_view text);

}  // namespace wz::installer
