#include "service_core.h"

#include <ctime>

#include "protocol/frame/packet_codes.h"
#include "user_ids.h"

namespace wz::service {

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
                         CalendarClock calendar, ServiceSettings settings, SlowWork* slow_work)
    : outbox_(outbox),
      settings_(std::move(settings)),
      rooms_(clock, settings_.room_expiry_ms, settings_.courses,
             [this](RoomGame& game) { reports_.CloseGame(game); }),
      social_(accounts, outbox, clock, std::move(calendar), settings_, sessions_),
      reports_(accounts, settings_.commission_percent, rooms_,
               [this](const std::string& user_id) { social_.SendMyInfoTo(user_id); }),
      room_desk_(outbox, clock, settings_, sessions_, rooms_),
      login_(accounts, outbox, clock, settings_, sessions_, rooms_, slow_work) {
  // What the games open at the last stop still hold is paid out or returned before anything else.
  reports_.CloseGamesLeftOpen();
}

void ServiceCore::OnOpened(int32_t conn, std::string address) {
  sessions_.Open(conn, std::move(address));
  social_.Opened(conn);
  room_desk_.Opened(conn);
}

void ServiceCore::OnClosed(int32_t conn) {
  if (!sessions_.Close(conn)) return;
  social_.Closed(conn);
  room_desk_.Closed(conn);
  rooms_.ForgetConnection(conn);
}

void ServiceCore::OnBody(int32_t conn, std::span<const uint8_t> body) {
  if (!BodyFitsPacket(body, Direction::kToService)) return;
  const int32_t code = PacketCodeOf(body);
  if (code == PKT_LOGIN) {
    login_.Login(conn, body);
    return;
  }
  Session* session = sessions_.LoggedIn(conn);
  if (session == nullptr) return;
  switch (code) {
    case PKT_KEEP_ALIVE: login_.KeepAlive(conn, *session, body); break;
    case PKT_MY_INFO: social_.SendMyInfo(conn); break;
    case PKT_USER_INFO: social_.UserInfo(conn, body); break;
    case PKT_USER_LIST: social_.UserList(conn, body); break;
    case PKT_FRIEND_LIST: social_.FriendList(conn, *session); break;
    case PKT_FRIEND_STATUS: social_.FriendStatus(conn, *session, body); break;
    case PKT_FRIEND_GROUP: social_.FriendGroup(*session, body); break;
    case PKT_FRIEND_ADD: social_.FriendAdd(conn, *session, body); break;
    case PKT_FRIEND_DELETE: social_.FriendDelete(*session, body); break;
    case PKT_ROOM_CREATE: room_desk_.CreateRoom(conn, *session, body); break;
    case PKT_ROOM_UPDATE: room_desk_.UpdateRoom(conn, body); break;
    case PKT_ROOM_LIST: room_desk_.ListRooms(conn, body); break;
    case PKT_RELAY: room_desk_.Relay(conn, *session, body); break;
    case PKT_LOBBY_CHAT: social_.LobbyChat(conn, *session, body); break;
    case PKT_MEMO: social_.Memo(conn, *session, body); break;
    case PKT_GAME_RESULT: reports_.GameResult(conn, *session, body); break;
    case PKT_HOLE_SCORE: reports_.HoleScore(conn, *session, body); break;
    case PKT_BALL_TRANSFER: reports_.BallTransfer(conn, *session, body); break;
    default: break;
  }
}

size_t ServiceCore::SendToUsers(const std::vector<uint8_t>& body,
                                std::optional<std::string_view> user_id) {
  if (user_id) {
    const std::optional<int32_t> conn = sessions_.ConnOfUser(NormalizeUserId(*user_id));
    if (!conn) return 0;
    outbox_.Send(*conn, body);
    return 1;
  }
  for (const auto& [id, conn] : sessions_.Online()) outbox_.Send(conn, body);
  return sessions_.Online().size();
}

bool ServiceCore::DisconnectUser(std::string_view user_id) {
  const std::optional<int32_t> conn = sessions_.ConnOfUser(NormalizeUserId(user_id));
  if (!conn) return false;
  outbox_.Close(*conn);
  return true;
}

}  // namespace wz::service
