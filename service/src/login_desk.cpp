#include "login_desk.h"

#include <sodium.h>

#include "protocol/frame/packet_codes.h"
#include "protocol/lobby/lobby_records.h"
#include "protocol/lobby/login_records.h"
#include "service/login_result.h"
#include "user_ids.h"

namespace wz::service {
namespace {

constexpr char kOrdinaryClass = 'N';

}  // namespace

// One login whose password is being checked away from the loop: what the loop read of the
// account before, and what the check found.
struct LoginDesk::LoginAttempt {
  LoginAttempt(std::string id, std::string typed)
      : user_id(std::move(id)), password(std::move(typed)) {}
  ~LoginAttempt() { sodium_memzero(password.data(), password.size()); }
  LoginAttempt(const LoginAttempt&) = delete;
  LoginAttempt& operator=(const LoginAttempt&) = delete;

  // Runs on the slow work: checks the password against the stored hash, or hashes it for a new
  // account.
  void Run(HashCost cost) {
    if (stored_hash) {
      right = PasswordMatches(*stored_hash, password);
    } else {
      new_hash = HashPassword(password, cost);
    }
  }

  const std::string user_id;
  std::string password;
  // A new account's first password is no guess: it is admitted uncharged.
  LoginLimits::Admission admission{true, false};
  std::optional<std::string> stored_hash;  // empty: the ID has no account yet
  bool right = false;
  std::optional<std::string> new_hash;
};

LoginDesk::LoginDesk(AccountStore& accounts, Outbox& outbox, Clock& clock,
                     const ServiceSettings& settings, SessionRegistry& sessions,
                     RoomRegistry& rooms, SlowWork* slow_work)
    : accounts_(accounts),
      outbox_(outbox),
      clock_(clock),
      settings_(settings),
      sessions_(sessions),
      rooms_(rooms),
      slow_work_(slow_work != nullptr ? *slow_work : inline_work_),
      login_limits_(settings.login_limits) {}

void LoginDesk::AnswerLogin(int32_t conn, const std::string& user_id, uint16_t result) {
  LoginAnswer answer;
  answer.server_index = settings_.server_index;
  answer.result = result;
  answer.key = TUserKey{0, user_id, 0};
  outbox_.Send(conn, EncodeLoginAnswer(answer));
}

void LoginDesk::Login(int32_t conn, std::span<const uint8_t> body) {
  Session* found = sessions_.Find(conn);
  if (found == nullptr || found->logged_in || found->login_waiting) return;
  Session& session = *found;
  const std::optional<LoginRequest> request = DecodeLoginRequest(body);
  if (!request) return;

  const std::string user_id = NormalizeUserId(request->key.UserID);
  // The client seeds the scramble with the first character of the ID exactly as it sent it.
  std::optional<std::string> password =
      user_id.empty() ? std::nullopt : UnscramblePassword(request->password, request->key.UserID);
  if (!password || password->empty()) {
    AnswerLogin(conn, user_id, LOGIN_BAD_ID_OR_PASSWORD);
    return;
  }
  if (IsReservedUserId(user_id)) {
    AnswerLogin(conn, user_id, LOGIN_REFUSED);
    return;
  }
  const AccountStore::StoredHash stored = accounts_.PasswordHashOf(user_id);
  if (!stored.read) {
    AnswerLogin(conn, user_id, LOGIN_SERVICE_FAILURE);
    return;
  }
  auto attempt = std::make_shared<LoginAttempt>(user_id, std::move(*password));
  attempt->stored_hash = stored.hash;
  // A guesser is told to come back later, without his password being looked at.
  if (stored.hash && !Admit(session, *attempt)) {
    AnswerLogin(conn, user_id, LOGIN_TRY_LATER);
    return;
  }
  if (!CheckPassword(conn, attempt)) {
    login_limits_.Dropped(user_id, session.address, attempt->admission, clock_.TimeMs());
    AnswerLogin(conn, user_id, LOGIN_SERVER_BUSY);
  }
}

bool LoginDesk::Admit(const Session& session, LoginAttempt& attempt) {
  attempt.admission = login_limits_.Admit(attempt.user_id, session.address, clock_.TimeMs());
  return attempt.admission.check;
}

bool LoginDesk::CheckPassword(int32_t conn, const std::shared_ptr<LoginAttempt>& attempt) {
  Session& session = *sessions_.Find(conn);
  session.login_waiting = true;
  const HashCost cost = accounts_.Cost();
  const bool taken = slow_work_.Submit(
      session.address, [attempt, cost] { attempt->Run(cost); },
      [this, conn, attempt] { PasswordChecked(conn, attempt); });
  // Inline work has answered already and may have closed the session.
  if (!taken) session.login_waiting = false;
  return taken;
}

void LoginDesk::PasswordChecked(int32_t conn, const std::shared_ptr<LoginAttempt>& attempt) {
  Session* found = sessions_.Find(conn);
  const std::string address = found != nullptr ? found->address : std::string();
  const TimeStamp now = clock_.TimeMs();
  uint16_t result = LOGIN_SERVICE_FAILURE;
  if (attempt->stored_hash) {
    result = attempt->right ? LOGIN_ACCEPTED : LOGIN_BAD_ID_OR_PASSWORD;
  } else if (attempt->new_hash) {
    // The account is made even when its first client has gone meanwhile, as it would have been
    // at once; a login of the same new ID that came first made it already, and this password is
    // then checked against that one's.
    if (accounts_.CreateAccount(attempt->user_id, *attempt->new_hash) == LoginCheck::kCreated) {
      result = LOGIN_ACCEPTED;
    } else if (const AccountStore::StoredHash stored = accounts_.PasswordHashOf(attempt->user_id);
               stored.hash && found != nullptr) {
      attempt->stored_hash = stored.hash;
      attempt->new_hash.reset();
      found->login_waiting = false;
      if (!Admit(*found, *attempt)) {
        result = LOGIN_TRY_LATER;
      } else if (CheckPassword(conn, attempt)) {
        return;
      } else {
        result = LOGIN_SERVER_BUSY;
      }
    }
  }
  // What the check found counts even when the guesser has closed his connection meanwhile.
  if (result == LOGIN_ACCEPTED || result == LOGIN_BAD_ID_OR_PASSWORD) {
    login_limits_.Checked(attempt->user_id, address, attempt->admission,
                          result == LOGIN_ACCEPTED, now);
  } else {
    login_limits_.Dropped(attempt->user_id, address, attempt->admission, now);
  }
  if (found == nullptr) return;
  found->login_waiting = false;

  const std::string& user_id = attempt->user_id;
  const std::optional<Account> account =
      result == LOGIN_ACCEPTED ? accounts_.Find(user_id) : std::nullopt;
  if (result == LOGIN_ACCEPTED && !account) result = LOGIN_SERVICE_FAILURE;
  if (result != LOGIN_ACCEPTED) {
    AnswerLogin(conn, user_id, result);
    outbox_.Resume(conn);
    return;
  }
  // A second login with the right password takes over: the player whose old connection hangs
  // (a crashed client, a lost network) must not be locked out until it times out.
  if (const std::optional<int32_t> old_conn = sessions_.ConnOfUser(user_id)) {
    sessions_.LogOut(*old_conn);
    rooms_.ForgetConnection(*old_conn);
    outbox_.Send(*old_conn, EncodeNotice(NOTICE_DISCONNECT));
    outbox_.Close(*old_conn);
  }
  sessions_.LogIn(conn, TUserKey{account->level, user_id, conn});
  const Session& session = *found;
  LoginAnswer answer;
  answer.server_index = settings_.server_index;
  answer.result = LOGIN_ACCEPTED;
  answer.key = session.key;
  // Every account is an ordinary one: no guest, premium or restricted classes here.
  answer.account_class.assign(1, kOrdinaryClass);
  answer.member_class.assign(1, kOrdinaryClass);
  outbox_.Send(conn, EncodeLoginAnswer(answer));
  outbox_.Resume(conn);
}

void LoginDesk::KeepAlive(int32_t conn, Session& session, std::span<const uint8_t> body) {
  const std::optional<wz::KeepAlive> keep_alive = DecodeKeepAlive(body);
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

}  // namespace wz::service
