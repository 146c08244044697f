#pragma once

#include <QImage>
#include <QRect>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/base/result.h"

namespace wz::client {

// One view of the tour: the desktop as the player sees it (the main frame and every window of the
// client over it) and where the main frame stands on it.
struct ClientShot {
  std::string name;
  QImage desktop;
  QRect frame;

  QImage Frame() const { return desktop.copy(frame); }
};

// Walks the lobby client of an install, in the language its Option.ini names, through every screen
// and dialog with representative data: the server selection and the login; the lobby with its
// beginner dialog, without rooms and with rooms, users, chat lines and a room's details; the
// message box, the password prompt, the new-room dialog and the club choice; a room of four players
// and a watcher as its host sees it (with the course list, the watcher list and the user list
// open), the same room as a player sees it and a team game; the options, hot keys, memo, memo box,
// friend, friend-group, user popup and user information windows. The clients talk to a stand-in
// service in this process; the other users make and join rooms through it as players would. Each
// view goes to `shoot` as it shows. A failure names the view that could not be reached.
Status TourClientScreens(const std::filesystem::path& install,
                         const std::function<void(const ClientShot&)>& shoot);

}  // namespace wz::client
