#include "service_core.h"

#include <algorithm>
#include <ctime>

#include "protocol/frame/packet_codes.h"
#include "protocol/lobby/lobby_records.h"
#include "protocol/lobby/login_records.h"

namespace wz {
double LocalCalendarDays() {
  constexpr double kDaysFrom1899To1970 = 25569.0;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  const double seconds = static_cast<double>(now.tv_sec) + static_cast<double>(local.tm_gmtoff) +
                         static_cast<double>(now.tv_nsec) / 1e9;
  return kDaysFrom1899To1970 + seconds / 86400.0;
}

ServiceCore::ServiceCore(AccountStore& accounts, Outbox& outbox, Clock& clock,
                         CalendarClock calendar, ServiceSettings settings,
                         SlowWork* slow_work)
    : accounts_(accounts),
      outbox_(outbox),
      clock_(clock),
      calendar_(std::move(calendar)),
      settings_(settings),
      slow_work_(slow_work != nullptr ? *slow_work : inline_work_),
      login_limits_(settings.login_limits),
      books_(accounts, settings.commission_percent,
             [this](const std::string& user_id) { SendMyInfoTo(user_id); }),
      rooms_(clock, settings.room_expiry_ms, settings.courses,
             [this](RoomGame& game) { books_.CloseGame(game); }) {
  // What the games open at the last stop still hold is paid out or returned before anything else.
  books_.CloseGamesLeftOpen();
}

void ServiceCore::OnOpened(int32_t conn, std::string address) {
  Session session(settings_, clock_.TimeMs());
  session.address = std::move(address);
  sessions_.insert_or_assign(conn, std::move(session));
}

void ServiceCore::OnClosed(int32_t conn) {
  const auto found = sessions_.find(conn);
  if (found == sessions_.end()) return;
  if (found->second.logged_in) online_.erase(found->second.key.UserID);
  sessions_.erase(found);
  rooms_.ForgetConnection(conn);
}

bool ServiceCore::IsLoggedIn(int32_t conn) const {
  const auto found = sessions_.find(conn);
  return found != sessions_.end() && found->second.logged_in;
}

bool ServiceCore::Waiting(int32_t conn) const {
  const auto found = sessions_.find(conn);
  return found != sessions_.end() && found->second.login_waiting;
}

ServiceCore::Session* ServiceCore::LoggedInSession(int32_t conn) {
  const auto found = sessions_.find(conn);
  return found != sessions_.end() && found->second.logged_in ? &found->second : nullptr;
}

std::optional<int32_t> ServiceCore::ConnOfUser(std::string_view user_id) const {
  const auto found = online_.find(user_id);
  if (found == online_.end()) return std::nullopt;
  return found->second;
}

void ServiceCore::OnBody(int32_t conn, std::span<const uint8_t> body) {
  if (!BodyFitsPacket(body, Direction::kToService)) return;
  const int32_t code = PacketCodeOf(body);
  if (code == PKT_LOGIN) {
    HandleLogin(conn, body);
    return;
  }
  Session* session = LoggedInSession(conn);
  if (session == nullptr) return;
  switch (code) {
    case PKT_KEEP_ALIVE: HandleKeepAlive(conn, *session, body); break;
    case PKT_MY_INFO: SendMyInfo(conn); break;
    case PKT_USER_INFO: HandleUserInfo(conn, body); break;
    case PKT_USER_LIST: HandleUserList(conn, body); break;
    case PKT_FRIEND_LIST: HandleFriendList(conn, *session); break;
    case PKT_FRIEND_STATUS: HandleFriendStatus(conn, *session, body); break;
    case PKT_FRIEND_GROUP: HandleFriendGroup(*session, body); break;
    case PKT_FRIEND_ADD: HandleFriendAdd(conn, *session, body); break;
    case PKT_FRIEND_DELETE: HandleFriendDelete(*session, body); break;
    case PKT_ROOM_CREATE: HandleRoomCreate(conn, *session, body); break;
    case PKT_ROOM_UPDATE: HandleRoomUpdate(conn, body); break;
    case PKT_ROOM_LIST: HandleRoomList(conn, body); break;
    case PKT_RELAY: HandleRelay(conn, *session, body); break;
    case PKT_LOBBY_CHAT: HandleLobbyChat(conn, *session, body); break;
    case PKT_MEMO: HandleMemo(conn, *session, body); break;
    case PKT_GAME_RESULT: HandleGameResult(conn, *session, body); break;
    case PKT_HOLE_SCORE: HandleHoleScore(conn, *session, body); break;
    case PKT_BALL_TRANSFER: HandleBallTransfer(conn, *session, body); break;
    default: break;
  }
}

TUserInfoRec ServiceCore::UserInfo(int32_t code, const Account& account) const {
  TUserInfoRec info;
  info.Code = code;
  info.Key = TUserKey{account.level, account.user_id, 0};
  info.Sex = account.sex;
  info.HardAverage = account.hard_average;
  info.EasyAverage = account.easy_average;
  info.GamesPlayed = account.games;
  info.Balls = account.balls;
  if (const std::optional<int32_t> conn = ConnOfUser(account.user_id)) {
    const Session& session = sessions_.at(*conn);
    info.Key = session.key;
    info.Location = session.location;
    info.RoomNo = static_cast<int32_t>(session.room_no);
  }
  if (code == PKT_MY_INFO) info.CommissionPercent = settings_.commission_percent;
  return info;
}

void ServiceCore::SendMyInfo(int32_t conn) {
  const Session* session = LoggedInSession(conn);
  if (session == nullptr) return;
  if (const std::optional<Account> account = accounts_.Find(session->key.UserID)) {
    outbox_.Send(conn, EncodeUserInfo(UserInfo(PKT_MY_INFO, *account)));
  }
}

void ServiceCore::SendMyInfoTo(std::string_view user_id) {
  if (const std::optional<int32_t> conn = ConnOfUser(user_id)) SendMyInfo(*conn);
}

void ServiceCore::HandleKeepAlive(int32_t conn, Session& session, std::span<const uint8_t> body) {
  const std::optional<KeepAlive> keep_alive = DecodeKeepAlive(body);
  if (!keep_alive || keep_alive->location < LOC_LOBBY || keep_alive->location > LOC_OBSERVING) {
    return;
  }
  session.location = keep_alive->location;
  session.room_no = keep_alive->room_no;
  if (RoomRegistry::Room* room = rooms_.RoomOf(conn)) {
    room->game.Whereabouts(session.key.UserID, session.location);
    rooms_.CheckGameOver(*room);
  }
}

void ServiceCore::HandleUserInfo(int32_t conn, std::span<const uint8_t> body) {
  const std::optional<TUserKey> key = DecodeKeyRequest(body);
  if (!key) return;
  const std::string user_id = NormalizeUserId(key->UserID);
  if (user_id.empty()) return;
  if (const std::optional<Account> account = accounts_.Find(user_id)) {
    outbox_.Send(conn, EncodeUserInfo(UserInfo(PKT_USER_INFO, *account)));
  }
}

void ServiceCore::HandleUserList(int32_t conn, std::span<const uint8_t> body) {
  const std::optional<PageRequest> request = DecodePageRequest(body);
  if (!request || request->kind < LOC_LOBBY || request->kind > LOC_OBSERVING) return;
  std::vector<const TUserKey*> listed;
  for (const auto& [number, session] : sessions_) {
    if (session.logged_in && session.location == request->kind) listed.push_back(&session.key);
  }
  UserListAnswer answer;
  answer.kind = request->kind;
  // The client keeps page numbers as 0..255.
  const size_t pages = std::min<size_t>((listed.size() + kPageRows - 1) / kPageRows, 255);
  answer.page_count = static_cast<uint16_t>(pages);
  answer.page = static_cast<uint16_t>(std::min<size_t>(request->page, pages == 0 ? 0 : pages - 1));
  const size_t first = size_t{answer.page} * kPageRows;
  for (size_t i = 0; i < kPageRows && first + i < listed.size(); ++i) {
    answer.users[i] = *listed[first + i];
  }
  outbox_.Send(conn, EncodeUserListAnswer(answer));
}

size_t ServiceCore::SendToUsers(const std::vector<uint8_t>& body,
                                std::optional<std::string_view> user_id) {
  if (user_id) {
    const std::optional<int32_t> conn = ConnOfUser(NormalizeUserId(*user_id));
    if (!conn) return 0;
    outbox_.Send(*conn, body);
    return 1;
  }
  for (const auto& [id, conn] : online_) outbox_.Send(conn, body);
  return online_.size();
}

bool ServiceCore::DisconnectUser(std::string_view user_id) {
  const std::optional<int32_t> conn = ConnOfUser(NormalizeUserId(user_id));
  if (!conn) return false;
  outbox_.Close(*conn);
  return true;
}

}  // namespace wz
