#include "client/core/screens/login_screen.h"

#include "client/core/settings/client_text.h"
#include "protocol/frame/packet_codes.h"
#include "protocol/lobby/social_records.h"

namespace wz::client {
namespace {

// What a refused login shows: up to two lines, whether the payment page opens, where the user goes
// and when the program ends.
struct Refusal {
  uint16_t result;
  size_t first;
  size_t second;  // 0: one line
  bool payment_url;
  bool back_to_servers;
  enum Quit { kNever, kAlways, kWhenWebStart } quit;
};

constexpr Refusal kRefusals[] = {
    {10, 6, 7, false, false, Refusal::kAlways},
    {11, 8, 0, false, false, Refusal::kWhenWebStart},
    {12, 9, 0, false, false, Refusal::kWhenWebStart},
    {13, 10, 0, false, false, Refusal::kWhenWebStart},
    {14, 11, 0, false, false, Refusal::kWhenWebStart},
    {15, 13, 0, false, false, Refusal::kWhenWebStart},
    {16, 12, 0, false, false, Refusal::kAlways},
    {17, 14, 16, true, false, Refusal::kWhenWebStart},
    {18, 15, 16, true, false, Refusal::kWhenWebStart},
    {20, 99, 0, false, false, Refusal::kWhenWebStart},
    {21, 105, 106, true, true, Refusal::kWhenWebStart},
    {22, 123, 0, false, true, Refusal::kNever},
    {23, 124, 0, false, true, Refusal::kNever},
    {30, 130, 0, false, false, Refusal::kAlways},
    {31, 131, 0, false, false, Refusal::kAlways},
    {32, 132, 0, false, false, Refusal::kAlways},
    {90, 12, 0, false, false, Refusal::kAlways},
};

// A result the table does not know still tells the user, so a web start never leaves them stuck.
constexpr Refusal kUnknownRefusal = {0, text::kLoginRefused, 0, false, false,
                                     Refusal::kWhenWebStart};

const Refusal& RefusalOf(uint16_t result) {
  for (const Refusal& refusal : kRefusals) {
    if (refusal.result == result) return refusal;
  }
  return kUnknownRefusal;
}

bool OnlySpacesAndTabs(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

LoginScreen::LoginScreen(const ScreenContext& ctx, FriendCenter& friends)
    : ctx_(ctx),
      friends_(friends),
      step_timer_(ctx.MakeTimer("login step", [this] { OnLoginTimer(); })) {
  user_id_text_ = ctx_.My().UserKey.UserID;
  password_text_ = ctx_.My().Password;
  ctx_.GameConnection().SetOnConnect([this] { OnGameConnected(); });
}

void LoginScreen::Opened() {
  if (ctx_.My().LaunchMode != "NORMAL") OkClick();
}

LoginScreen::~LoginScreen() {
  ctx_.GameConnection().SetOnConnect(nullptr);
  step_timer_.Stop();
  if (ctx_.Session().Router().CurrentHandler() == this) ctx_.Session().Router().SetPacketHandler(nullptr);
}

const std::string& LoginScreen::NoticeUrl() const { return ctx_.Config().urls.notice; }

bool LoginScreen::TakeFocusRequest() {
  const bool request = focus_request_;
  focus_request_ = false;
  return request;
}

void LoginScreen::SetMessage(std::string line) {
  message_line_ = std::move(line);
  ctx_.ScreenChanged(ScreenId::kLogin);
}

void LoginScreen::EnableControls() {
  controls_enabled_ = true;
  focus_request_ = true;
  ctx_.ScreenChanged(ScreenId::kLogin);
}

void LoginScreen::RestartStepTimer() { step_timer_.Start(kStepTimeoutMs); }

void LoginScreen::OkClick() {
  ctx_.PlayUISound(UiSound::kButton);
  TMyInfo& my = ctx_.My();
  const CodePage cp = ctx_.Config().Cp();
  if (OnlySpacesAndTabs(user_id_text_)) {
    focus_request_ = true;
    SetMessage(ctx_.String(text::kEnterLoginId));
    return;
  }
  // Web starts hand over the password in upper case; typed ones are taken the same way, so both
  // meet one stored form.
  const std::string password = UpperAsciiLetters(cp, password_text_);
  if (password.size() > kMaxPasswordLength) {
    focus_request_ = true;
    SetMessage(ctx_.String(text::kPasswordTooLong));
    if (IsWebStart(my.LaunchMode))
      ctx_.ShowMsg({ctx_.String(text::kPasswordTooLong)}, {}, {}, true);
    return;
  }
  const std::vector<TServerInfo>& servers = ctx_.Config().game_info.servers;
  if (my.ServerIndex >= servers.size()) {
    SetMessage(ctx_.String(text::kNoAnswer));
    return;
  }

  RestartStepTimer();
  controls_enabled_ = false;
  my.UserKey.UserID = NormalizeUserId(cp, user_id_text_);
  my.Password = password;
  std::string line = ctx_.String(text::kConnecting);
  if (retry_count_ > 0) {
    line += " (" + ctx_.String(text::kRetry) + ":" + std::to_string(retry_count_) + ")";
  }
  SetMessage(std::move(line));

  const TServerInfo& server = servers[my.ServerIndex];
  step_ = Step::kDispatch;
  ctx_.Session().Router().SetPacketHandler(this);
  if (server.port <= 0 || server.port > 65535 || server.host.empty()) return;  // the timer retries
  ctx_.Session().Dispatch().Close();
  ctx_.Session().Dispatch().Connect(server.host, static_cast<uint16_t>(server.port));
}

void LoginScreen::CancelClick() {
  ctx_.PlayUISound(UiSound::kButton);
  ctx_.Nav().Quit();
}

void LoginScreen::HandleDispatch(std::span<const uint8_t> body) {
  if (step_ != Step::kDispatch) return;
  const std::optional<DispatchAnswer> answer = DecodeDispatch(body);
  // A game server without a host or port cannot be reached; the attempt then runs out.
  if (!answer || answer->host.empty() || answer->port <= 0) return;
  ctx_.Session().Dispatch().Close();
  step_ = Step::kGameConnect;
  ctx_.GameConnection().Close();
  ctx_.GameConnection().Connect(answer->host, static_cast<uint16_t>(answer->port));
}

void LoginScreen::OnGameConnected() {
  if (step_ != Step::kGameConnect) return;
  TMyInfo& my = ctx_.My();
  LoginRequest request;
  request.key = my.UserKey;
  request.password = *ScramblePassword(my.Password, my.UserKey.UserID);
  request.web = IsWebStart(my.LaunchMode) ? 1 : 0;
  request.version = std::string(CutToBytes(ctx_.Config().Cp(), ctx_.Config().version, 10));
  request.site_code = my.SiteCode;
  step_ = Step::kLoginAnswer;
  RestartStepTimer();
  ctx_.GameConnection().SendFrame(EncodeLoginRequest(request));
  SetMessage(ctx_.String(text::kLoggingIn));
  ctx_.Session().StartKeepAlive();
}

void LoginScreen::HandleLoginAnswer(const LoginAnswer& answer) {
  TMyInfo& my = ctx_.My();
  const bool web_start = IsWebStart(my.LaunchMode);
  my.Closing = 1;
  message_line_.clear();
  if (answer.result != 0) {
    step_timer_.Stop();
    ctx_.Session().StopKeepAlive();
    step_ = Step::kIdle;
    if (!web_start) EnableControls();
    ctx_.GameConnection().Close();
    const Refusal& refusal = RefusalOf(answer.result);
    std::vector<std::string> lines{ctx_.String(refusal.first)};
    if (refusal.second != 0) lines.push_back(ctx_.String(refusal.second));
    const bool quit = refusal.quit == Refusal::kAlways ||
                      (refusal.quit == Refusal::kWhenWebStart && web_start);
    ctx_.ShowMsg(std::move(lines),
                    refusal.back_to_servers ? std::optional(ScreenId::kServerSel) : std::nullopt,
                    refusal.payment_url ? ctx_.Config().urls.payment : std::string(), quit);
    ctx_.ScreenChanged(ScreenId::kLogin);
    return;
  }

  my.LoggedIn = 1;
  my.Closing = 0;
  my.Location = LOC_LOBBY;
  my.UserKey = answer.key;
  my.MyPlayer.Key = answer.key;
  // The service names the server the user is on; an index outside the table keeps the chosen one.
  if (answer.server_index < ctx_.Config().game_info.servers.size()) {
    my.ServerIndex = static_cast<uint8_t>(answer.server_index);
  }
  my.AccountClass = answer.account_class.substr(0, 1);
  if (my.AccountClass == "S") my.AccountClass = "E";
  if (my.AccountClass == "G") my.Guest = 1;
  my.MemberClass = answer.member_class.substr(0, 1);
  my.Restricted = answer.restricted == 1 ? 1 : 0;
  ctx_.Session().StartKeepAlive();
  step_ = Step::kMyInfo;
  RestartStepTimer();
  ctx_.GameConnection().SendFrame(EncodeKeyRequest(PKT_MY_INFO, my.UserKey));
  SetMessage(ctx_.String(text::kReadingRecord));
}

bool LoginScreen::HandlePacket(int32_t code, std::span<const uint8_t> body) {
  switch (code) {
    case PKT_DISPATCH:
      HandleDispatch(body);
      return true;
    case PKT_LOGIN:
      if (step_ == Step::kLoginAnswer) {
        if (const std::optional<LoginAnswer> answer = DecodeLoginAnswer(body)) {
          HandleLoginAnswer(*answer);
        }
      }
      return true;
    case PKT_MY_INFO: {
      if (step_ != Step::kMyInfo) return false;
      const std::optional<TUserInfoRec> info = DecodeUserInfo(body);
      if (!info) return true;
      ctx_.Session().StoreMyInfo(*info);
      step_ = Step::kFriendList;
      RestartStepTimer();
      ctx_.GameConnection().SendFrame(EncodeKeyRequest(PKT_FRIEND_LIST, ctx_.My().UserKey));
      SetMessage(ctx_.String(text::kReadingFriends));
      return true;
    }
    case PKT_FRIEND_LIST: {
      if (step_ != Step::kFriendList) return true;
      std::optional<std::vector<FriendListItem>> friends = DecodeFriendList(body);
      if (!friends) return true;
      friends_.StoreFriendList(std::move(*friends));
      step_timer_.Stop();
      step_ = Step::kDone;
      EnableControls();
      ctx_.Nav().Show(ScreenId::kLobby);
      ctx_.Nav().Close(ScreenId::kLogin);
      return true;
    }
    default:
      return false;
  }
}

void LoginScreen::CloseConnectionInUse() {
  if (step_ == Step::kDispatch) {
    ctx_.Session().Dispatch().Close();
    return;
  }
  // A step past the dispatch answer: the game connection goes, and with it the login made on it.
  TMyInfo& my = ctx_.My();
  my.Closing = 1;
  my.LoggedIn = 0;
  ctx_.Session().StopKeepAlive();
  ctx_.GameConnection().Close();
}

void LoginScreen::OnLoginTimer() {
  if (step_ == Step::kIdle || step_ == Step::kDone) {
    step_timer_.Stop();
    return;
  }
  FailedAttempt();
}

void LoginScreen::FailedAttempt() {
  ++retry_count_;
  CloseConnectionInUse();
  step_ = Step::kIdle;
  if (retry_count_ < kMaxAttempts) {
    OkClick();
    return;
  }
  const bool quit = ctx_.My().LaunchMode != "MULTI";
  retry_count_ = 0;
  step_timer_.Stop();
  EnableControls();
  ctx_.ShowMsg({ctx_.String(text::kNoAnswer)}, std::nullopt, {}, quit);
}

}  // namespace wz::client
