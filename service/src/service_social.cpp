#include "protocol/frame/packet_codes.h"
#include "protocol/lobby/lobby_records.h"
#include "protocol/lobby/social_records.h"
#include "service_core.h"

namespace wz {
namespace {

// The service speaks in its own name, one the client privileges and no account may carry.
constexpr std::string_view kServiceName = "ADMIN";
constexpr std::string_view kLinesDropped = "[ADMIN] Too many lines: please wait a moment.";
constexpr std::string_view kMemosDropped =
    "You sent too many memos in a short time: your last memo was not delivered. "
    "Please wait a moment before you send another.";

}  // namespace

void ServiceCore::HandleLobbyChat(int32_t conn, Session& session, std::span<const uint8_t> body) {
  const std::optional<std::string> line = DecodeLobbyChat(body);
  // A line names its writer in its "[ID] " prefix; one naming anybody else is dropped.
  if (!line || !line->starts_with("[" + session.key.UserID + "] ")) return;
  if (!session.lobby_lines.Take(clock_.TimeMs())) {
    // The writer sees a line only when it comes back, so it is told on that line once.
    if (!session.told_lines_dropped) outbox_.Send(conn, EncodeLobbyChat(kLinesDropped));
    session.told_lines_dropped = true;
    return;
  }
  session.told_lines_dropped = false;
  const std::vector<uint8_t> echo = EncodeLobbyChat(*line);
  for (const auto& [number, other] : sessions_) {
    if (other.logged_in && (other.location == LOC_LOBBY || number == conn)) {
      outbox_.Send(number, echo);
    }
  }
}

void ServiceCore::HandleMemo(int32_t conn, Session& session, std::span<const uint8_t> body) {
  std::optional<TMemoRec> memo = DecodeMemo(body);
  if (!memo) return;
  const std::optional<int32_t> addressee = ConnOfUser(NormalizeUserId(memo->addressee.UserID));
  if (!addressee) return;
  if (!session.memos.Take(clock_.TimeMs())) {
    // A memo from the service's own name, which the client shows even to users refusing memos.
    if (!session.told_memos_dropped) {
      TMemoRec notice;
      notice.addressee = session.key;
      notice.sender = TUserKey{0, std::string(kServiceName), 0};
      notice.text = std::string(kMemosDropped);
      notice.time = calendar_();
      outbox_.Send(conn, EncodeMemo(notice));
    }
    session.told_memos_dropped = true;
    return;
  }
  session.told_memos_dropped = false;
  memo->addressee = sessions_.at(*addressee).key;
  memo->sender = session.key;
  memo->time = calendar_();
  outbox_.Send(*addressee, EncodeMemo(*memo));
}

void ServiceCore::HandleFriendList(int32_t conn, const Session& session) {
  std::vector<FriendListItem> items;
  for (FriendRow& row : accounts_.Friends(session.key.UserID)) {
    items.push_back({std::move(row.group), std::move(row.user_id), row.level});
  }
  outbox_.Send(conn, EncodeFriendList(items));
}

void ServiceCore::HandleFriendStatus(int32_t conn, const Session& session,
                                     std::span<const uint8_t> body) {
  const auto keys = DecodeFriendStatusRequest(body);
  if (!keys) return;
  std::array<TFriendStatus, kFriendStatusRows> rows{};
  for (size_t i = 0; i < kFriendStatusRows; ++i) {
    const std::string user_id = NormalizeUserId((*keys)[i].UserID);
    // Whereabouts are told only about the asker's own friends.
    if (user_id.empty() || !accounts_.IsFriend(session.key.UserID, user_id)) continue;
    rows[i].key = TUserKey{(*keys)[i].Level, user_id, 0};
    if (const std::optional<int32_t> friend_conn = ConnOfUser(user_id)) {
      const Session& other = sessions_.at(*friend_conn);
      rows[i].key = other.key;
      rows[i].status = other.location;
      rows[i].room_number = static_cast<uint16_t>(other.room_no);
      rows[i].server_index = static_cast<int16_t>(settings_.server_index);
    }
  }
  outbox_.Send(conn, EncodeFriendStatusAnswer(rows));
}

void ServiceCore::HandleFriendGroup(const Session& session, std::span<const uint8_t> body) {
  const std::optional<FriendGroupRequest> request = DecodeFriendGroupRequest(body);
  if (!request) return;
  const std::string user_id = NormalizeUserId(request->key.UserID);
  if (!user_id.empty()) accounts_.SetFriendGroup(session.key.UserID, user_id, request->group);
}

void ServiceCore::HandleFriendAdd(int32_t conn, const Session& session,
                                  std::span<const uint8_t> body) {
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

void ServiceCore::HandleFriendDelete(const Session& session, std::span<const uint8_t> body) {
  const std::optional<std::string> friend_id = DecodeFriendDelete(body);
  if (!friend_id) return;
  const std::string user_id = NormalizeUserId(*friend_id);
  if (!user_id.empty()) accounts_.DeleteFriend(session.key.UserID, user_id);
}

}  // namespace wz
