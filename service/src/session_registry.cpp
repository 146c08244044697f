#include "session_registry.h"

namespace wz::service {

void SessionRegistry::Open(int32_t conn, std::string address) {
  Session session;
  session.address = std::move(address);
  sessions_.insert_or_assign(conn, std::move(session));
}

bool SessionRegistry::Close(int32_t conn) {
  const auto found = sessions_.find(conn);
  if (found == sessions_.end()) return false;
  if (found->second.logged_in) online_.erase(found->second.key.UserID);
  sessions_.erase(found);
  return true;
}

Session* SessionRegistry::Find(int32_t conn) {
  const auto found = sessions_.find(conn);
  return found != sessions_.end() ? &found->second : nullptr;
}

const Session* SessionRegistry::Find(int32_t conn) const {
  const auto found = sessions_.find(conn);
  return found != sessions_.end() ? &found->second : nullptr;
}

Session* SessionRegistry::LoggedIn(int32_t conn) {
  const auto found = sessions_.find(conn);
  return found != sessions_.end() && found->second.logged_in ? &found->second : nullptr;
}

const Session* SessionRegistry::LoggedIn(int32_t conn) const {
  const auto found = sessions_.find(conn);
  return found != sessions_.end() && found->second.logged_in ? &found->second : nullptr;
}

std::optional<int32_t> SessionRegistry::ConnOfUser(std::string_view user_id) const {
  const auto found = online_.find(user_id);
  if (found == online_.end()) return std::nullopt;
  return found->second;
}

void SessionRegistry::LogIn(int32_t conn, const TUserKey& key) {
  Session& session = sessions_.at(conn);
  session.logged_in = true;
  session.key = key;
  session.location = LOC_LOBBY;
  online_[key.UserID] = conn;
}

void SessionRegistry::LogOut(int32_t conn) {
  if (Session* session = Find(conn)) session->logged_in = false;
}

}  // namespace wz::service
