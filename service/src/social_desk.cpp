#include "social_desk.h"

#include <algorithm>

#include "protocol/frame/packet_codes.h"
#include "protocol/lobby/lobby_records.h"
#include "protocol/lobby/login_records.h"
#include "protocol/lobby/social_records.h"
#include "user_ids.h"

namespace wz::service {
namespace {

// The service speaks in its own name, one the client privileges and no account may carry.
constexpr std::string_view kServiceName = "ADMIN";
constexpr std::string_view kLinesDropped = "[ADMIN] Too many lines: please wait a moment.";
constexpr std::string_view kMemosDropped =
    "You sent too many memos in a short time: your last memo was not delivered. "
    "Please wait a moment before you send another.";

}  // namespace

SocialDesk::SocialDesk(AccountStore& accounts, Outbox& outbox, Clock& clock,
                       CalendarClock calendar, const ServiceSettings& settings,
                       const SessionRegistry& sessions)
    : accounts_(accounts),
      outbox_(outbox),
      clock_(clock),
      calendar_(std::move(calendar)),
      settings_(settings),
      sessions_(sessions) {}

void SocialDesk::Opened(int32_t conn) {
  const TimeStamp now = clock_.TimeMs();
  limits_.insert_or_assign(
      conn, Limits{SendLimit(settings_.lobby_line_burst, settings_.lobby_lines_per_minute, now),
                   SendLimit(settings_.memo_burst, settings_.memos_per_minute, now)});
}

SocialDesk::Limits* SocialDesk::LimitsOf(int32_t conn) {
  const auto found = limits_.find(conn);
  return found != limits_.end() ? &found->second : nullptr;
}

TUserInfoRec SocialDesk::InfoOf(int32_t code, const Account& account) const {
  TUserInfoRec info;
  info.Code = code;
  info.Key = TUserKey{account.level, account.user_id, 0};
  info.Sex = account.sex;
  info.HardAverage = account.hard_average;
  info.EasyAverage = account.easy_average;
  info.GamesPlayed = account.games;
  info.Balls = account.balls;
  if (const std::optional<int32_t> conn = sessions_.ConnOfUser(account.user_id)) {
    const Session& session = sessions_.All().at(*conn);
    info.Key = session.key;
    info.Location = session.location;
    info.RoomNo = static_cast<int32_t>(session.room_no);
  }
  if (code == PKT_MY_INFO) info.CommissionPercent = settings_.commission_percent;
  return info;
}

void SocialDesk::SendMyInfo(int32_t conn) {
  const Session* session = sessions_.LoggedIn(conn);
  if (session == nullptr) return;
  if (const std::optional<Account> account = accounts_.Find(session->key.UserID)) {
    outbox_.Send(conn, EncodeUserInfo(InfoOf(PKT_MY_INFO, *account)));
  }
}

void SocialDesk::SendMyInfoTo(std::string_view user_id) {
  if (const std::optional<int32_t> conn = sessions_.ConnOfUser(user_id)) SendMyInfo(*conn);
}

void SocialDesk::UserInfo(int32_t conn, std::span<const uint8_t> body) {
  const std::optional<TUserKey> key = DecodeKeyRequest(body);
  if (!key) return;
  const std::string user_id = NormalizeUserId(key->UserID);
  if (user_id.empty()) return;
  if (const std::optional<Account> account = accounts_.Find(user_id)) {
    outbox_.Send(conn, EncodeUserInfo(InfoOf(PKT_USER_INFO, *account)));
  }
}

void SocialDesk::UserList(int32_t conn, std::span<const uint8_t> body) {
  const std::optional<PageRequest> request = DecodePageRequest(body);
  if (!request || request->kind < LOC_LOBBY || request->kind > LOC_OBSERVING) return;
  std::vector<const TUserKey*> listed;
  for (const auto& [number, session] : sessions_.All()) {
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

void SocialDesk::LobbyChat(int32_t conn, const Session& session, std::span<const uint8_t> body) {
  const std::optional<std::string> line = DecodeLobbyChat(body);
  // A line names its writer in its "[ID] " prefix; one naming anybody else is dropped.
  if (!line || !line->starts_with("[" + session.key.UserID + "] ")) return;
  Limits* limits = LimitsOf(conn);
  if (limits == nullptr) return;
  switch (limits->lobby_lines.Take(clock_.TimeMs())) {
    case SendLimit::Verdict::kPassed: break;
    case SendLimit::Verdict::kDroppedTell:
      // The writer sees a line only when it comes back, so it is told on that line once.
      outbox_.Send(conn, EncodeLobbyChat(kLinesDropped));
      return;
    case SendLimit::Verdict::kDropped: return;
  }
  const std::vector<uint8_t> echo = EncodeLobbyChat(*line);
  for (const auto& [number, other] : sessions_.All()) {
    if (other.logged_in && (other.location == LOC_LOBBY || number == conn)) {
      outbox_.Send(number, echo);
    }
  }
}

void SocialDesk::Memo(int32_t conn, const Session& session, std::span<const uint8_t> body) {
  std::optional<TMemoRec> memo = DecodeMemo(body);
  if (!memo) return;
  const std::optional<int32_t> addressee =
      sessions_.ConnOfUser(NormalizeUserId(memo->addressee.UserID));
  Limits* limits = LimitsOf(conn);
  if (!addressee || limits == nullptr) return;
  switch (limits->memos.Take(clock_.TimeMs())) {
    case SendLimit::Verdict::kPassed: break;
    case SendLimit::Verdict::kDroppedTell: {
      // A memo from the service's own name, which the client shows even to users refusing memos.
      TMemoRec notice;
      notice.addressee = session.key;
      notice.sender = TUserKey{0, std::string(kServiceName), 0};
      notice.text = std::string(kMemosDropped);
      notice.time = calendar_();
      outbox_.Send(conn, EncodeMemo(notice));
      return;
    }
    case SendLimit::Verdict::kDropped: return;
  }
  memo->addressee = sessions_.All().at(*addressee).key;
  memo->sender = session.key;
  memo->time = calendar_();
  outbox_.Send(*addressee, EncodeMemo(*memo));
}

void SocialDesk::FriendList(int32_t conn, const Session& session) {
  std::vector<FriendListItem> items;
  for (FriendRow& row : accounts_.Friends(session.key.UserID)) {
    items.push_back({std::move(row.group), std::move(row.user_id), row.level});
  }
  outbox_.Send(conn, EncodeFriendList(items));
}

void SocialDesk::FriendStatus(int32_t conn, const Session& session,
                              std::span<const uint8_t> body) {
  const auto keys = DecodeFriendStatusRequest(body);
  if (!keys) return;
  std::array<TFriendStatus, kFriendStatusRows> rows{};
  for (size_t i = 0; i < kFriendStatusRows; ++i) {
    const std::string user_id = NormalizeUserId((*keys)[i].UserID);
    // Whereabouts are told only about the asker's own friends.
    if (user_id.empty() || !accounts_.IsFriend(session.key.UserID, user_id)) continue;
    rows[i].key = TUserKey{(*keys)[i].Level, user_id, 0};
    if (const std::optional<int32_t> friend_conn = sessions_.ConnOfUser(user_id)) {
      const Session& other = sessions_.All().at(*friend_conn);
      rows[i].key = other.key;
      rows[i].status = other.location;
      rows[i].room_number = static_cast<uint16_t>(other.room_no);
      rows[i].server_index = static_cast<int16_t>(settings_.server_index);
    }
  }
  outbox_.Send(conn, EncodeFriendStatusAnswer(rows));
}

void SocialDesk::FriendGroup(const Session& session, std::span<const uint8_t> body) {
  const std::optional<FriendGroupRequest> request = DecodeFriendGroupRequest(body);
  if (!request) return;
  const std::string user_id = NormalizeUserId(request->key.UserID);
  if (!user_id.empty()) accounts_.SetFriendGroup(session.key.UserID, user_id, request->group);
}

void SocialDesk::FriendAdd(int32_t conn, const Session& session, std::span<const uint8_t> body) {
  const std::optional<FriendGroupRequest> request = DecodeFriendGroupRequest(body);
  if (!request) return;
  constexpr uint16_t kAdded = 0;
  constexpr uint16_t kRefused = 1;
  const std::string user_id = NormalizeUserId(request->key.UserID);
  const bool allowed = !user_id.empty() && user_id != session.key.UserID &&
                       accounts_.Find(user_id).has_value() &&
                       accounts_.FriendCount(session.key.UserID) < kMaxFriendsPerList &&
                       accounts_.AddFriend(session.key.UserID, user_id, request->group);
  outbox_.Send(conn, EncodeFriendAddAnswer(body.first(FriendGroupRequest::kSize),
                                           allowed ? kAdded : kRefused));
}

void SocialDesk::FriendDelete(const Session& session, std::span<const uint8_t> body) {
  const std::optional<std::string> friend_id = DecodeFriendDelete(body);
  if (!friend_id) return;
  const std::string user_id = NormalizeUserId(*friend_id);
  if (!user_id.empty()) accounts_.DeleteFriend(session.key.UserID, user_id);
}

}  // namespace wz::service
