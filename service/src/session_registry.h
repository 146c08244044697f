#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/lobby/user_records.h"

namespace wz::service {

// What the service knows of one open connection, whichever desk it speaks to.
struct Session {
  std::string address;         // its sender, for the limits that stand per address
  bool login_waiting = false;  // its password is being checked
  bool logged_in = false;
  TUserKey key;
  uint8_t location = LOC_NONE;
  uint32_t room_no = 0;
};

// Who is connected and who is logged in on which connection: the state every desk of the service
// shares.
class SessionRegistry {
 public:
  using Sessions = std::map<int32_t, Session>;

  // A new connection, or one whose number comes again, starts with no login.
  void Open(int32_t conn, std::string address);
  // Forgets the connection; its user is no longer online. False when it was not open.
  bool Close(int32_t conn);

  Session* Find(int32_t conn);
  const Session* Find(int32_t conn) const;
  Session* LoggedIn(int32_t conn);
  const Session* LoggedIn(int32_t conn) const;
  std::optional<int32_t> ConnOfUser(std::string_view user_id) const;

  // The connection's user logs in; a connection the user was logged in on before is no longer
  // its own, though it stays open until it closes.
  void LogIn(int32_t conn, const TUserKey& key);
  // The connection is no longer the user's: what it sends is no longer read as theirs.
  void LogOut(int32_t conn);

  // Every open connection, by number.
  const Sessions& All() const { return sessions_; }
  // Every logged-in user's connection, by user ID.
  const std::map<std::string, int32_t, std::less<>>& Online() const { return online_; }

 private:
  Sessions sessions_;
  std::map<std::string, int32_t, std::less<>> online_;
};

}  // namespace wz::service
