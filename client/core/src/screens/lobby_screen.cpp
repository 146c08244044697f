#include "client/core/screens/lobby_screen.h"

#include <algorithm>

#include "client/core/screens/room_creation.h"
#include "client/core/settings/client_text.h"
#include "platform/text/code_page.h"
#include "protocol/frame/packet_codes.h"
#include "protocol/frame/relay.h"
#include "protocol/room/room_members.h"

namespace wz::client {
namespace {

constexpr int kDetailOffsetLeft = 156;
constexpr int kDetailOffsetTop = 23;

}  // namespace

LobbyScreen::LobbyScreen(const ScreenContext& ctx, ScreenMemory& memory, ClientSocial& social)
    : ctx_(ctx),
      memory_(memory),
      social_(social),
      users_(
          memory.users,
          [ctx](std::span<const uint8_t> body) { ctx.GameConnection().SendFrame(body); },
          [ctx](UiSound sound) { ctx.PlayUISound(sound); }),
      refresh_(ctx.MakeTimer("lobby refresh", [this] { RefreshTick(); })),
      detail_hide_(ctx.MakeTimer("room detail", [this] { DetailHideTick(); })),
      chat_lock_(ctx_.MakeTimer("lobby chat lock", [this] { chat_lock_.Stop(); })) {}

LobbyScreen::~LobbyScreen() {
  if (ctx_.Session().Router().CurrentHandler() == this) ctx_.Session().Router().SetPacketHandler(nullptr);
}

bool LobbyScreen::ListKindEnabled(uint8_t kind) const {
  return kind != memory_.lobby.RoomListKind;
}
LobbyState& LobbyScreen::state() { return memory_.lobby; }

void LobbyScreen::Opened() {
  TMyInfo& my = ctx_.My();
  my.Location = LOC_LOBBY;
  my.QuickStart = 0;
  my.InRoom = 0;
  my.IsHost = 0;
  asked_joins_.clear();
  ctx_.Session().Router().SetPacketHandler(this);
  ctx_.SendKeepAlive();
  refresh_.Start(kFirstRefreshMs);
  ShowRoomPage();
}

// The first refresh comes early, the others at the refresh interval.
void LobbyScreen::RefreshTick() {
  if (refresh_.IsRunning()) refresh_.Start(kRefreshMs);
  RequestRoomPage();
  users_.RequestUserPage();
}

void LobbyScreen::DetailHideTick() {
  if (!detail_.visible) return;
  // Asked afresh at each tick: a window that came up in front of the lobby in between would keep
  // a remembered "over" from ever changing.
  const std::optional<FramePoint> cursor = cursor_probe_ ? cursor_probe_() : std::nullopt;
  if (cursor && CursorOverDetail(*cursor)) return;
  detail_.visible = false;
  ctx_.ScreenChanged(ScreenId::kLobby);
}

bool LobbyScreen::CursorOverDetail(FramePoint cursor) const {
  constexpr int kRowAbove = 22;
  return detail_.top - kRowAbove < cursor.y && cursor.y < detail_.top + kDetailHeight &&
         detail_.left < cursor.x && cursor.x < detail_.left + kDetailWidth;
}

bool LobbyScreen::HandlePacket(int32_t code, std::span<const uint8_t> body) {
  switch (code) {
    case PKT_USER_LIST:
      if (const std::optional<UserPageAnswer> answer = DecodeUserPageAnswer(body)) {
        users_.ReceiveUserPage(*answer);
        ctx_.ScreenChanged(ScreenId::kLobby);
      }
      return true;
    case PKT_ROOM_CREATE:
      HandleCreateAnswer(body);  // may close the lobby
      return true;
    case PKT_ROOM_LIST:
      HandleRoomList(body);
      return true;
    case PKT_RELAY:
      if (const std::optional<RelayView> relay = DecodeRelay(body)) {
        const std::optional<TRoomRelayHeader> head = ReadRoomHeader(relay->payload);
        if (head && head->SubCode == ROOM_JOIN_ANSWER) {
          HandleJoinAnswer(relay->target, relay->payload);  // may close the lobby
        }
      }
      return true;
    case PKT_LOBBY_CHAT:
      if (const std::optional<std::string> line = DecodeLobbyChat(body)) {
        if (chat_lines_.size() >= kChatLinesKept) chat_lines_.pop_front();
        chat_lines_.push_back(*line);
        ctx_.ScreenChanged(ScreenId::kLobby);
      }
      return true;
    default:
      return false;
  }
}

// ---- Room list --------------------------------------------------------------------------------

void LobbyScreen::RequestRoomPage() {
  const LobbyState& lists = state();
  ctx_.GameConnection().SendFrame(EncodePageRequest(
      PKT_ROOM_LIST, PageRequest{lists.RoomListKind, static_cast<uint16_t>(lists.RoomPage)}));
}

void LobbyScreen::HandleRoomList(std::span<const uint8_t> body) {
  // The count of rooms must fit the page; an answer with a room out of range is dropped whole.
  if (body.size() < RoomListAnswer::kSize || body[9] > kPageRows) return;
  const std::optional<RoomListAnswer> answer = DecodeRoomListAnswer(body);
  if (!answer) return;
  for (const TRoomSummary& room : answer->rooms) {
    if (!ValidRoomSummary(room)) return;
  }
  LobbyState& lists = state();
  lists.RoomPageCount = answer->page_count;
  if (lists.RoomPage > lists.RoomPageCount - 1) lists.RoomPage = std::max(lists.RoomPageCount - 1, 0);
  for (size_t i = 0; i < kPageRows; ++i) {
    if (i < answer->rooms.size()) {
      lists.RoomList[i] = answer->rooms[i];
    } else {
      lists.RoomList[i].State = ROOMSTATE_NONE;
    }
  }
  ShowRoomPage();
}

void LobbyScreen::ShowRoomPage() {
  const LobbyState& lists = state();
  // A list without rooms still shows its one empty page: "1 / 1", not "1 / 0".
  page_label_ = std::to_string(lists.RoomPage + 1) + " / " + std::to_string(std::max(lists.RoomPageCount, 1));
  const std::vector<TClubInfo>& clubs = ctx_.Config().game_info.clubs;
  for (size_t i = 0; i < kPageRows; ++i) {
    const TRoomSummary& room = lists.RoomList[i];
    RoomListRowView row;
    if (room.State != ROOMSTATE_NONE) {
      row.visible = true;
      row.number = std::to_string(room.RoomNumber + 1);
      row.name = WithoutLineBreaks(room.RoomName);
      row.user_count = std::to_string(room.PlayerCount) + "/" + std::to_string(room.MaxPlayers);
      row.join_enabled = room.State == ROOMSTATE_WAITING;
      row.observe_visible = room.ObserversAllowed != 0;
      row.host_id = room.PlayerKeys[0].UserID;
      row.level = room.GameLevel;
      row.level_picture = room.GameLevel < kGameLevelCount;
      row.premium = room.Club < clubs.size() && clubs[room.Club].premium;
      row.secret = room.Secret != 0;
      row.grey = i % 2 == 1;
    }
    rows_[i] = row;
  }
  ctx_.ScreenChanged(ScreenId::kLobby);
}

void LobbyScreen::ListKindClick(uint8_t kind) {
  if (kind > 2) return;
  ctx_.PlayUISound(UiSound::kButton);
  state().RoomListKind = kind;
  RequestRoomPage();
  ctx_.ScreenChanged(ScreenId::kLobby);
}

void LobbyScreen::NextClick() {
  ctx_.PlayUISound(UiSound::kPaging);
  ++state().RoomPage;
  RequestRoomPage();
}

void LobbyScreen::Next5Click() {
  ctx_.PlayUISound(UiSound::kPaging);
  state().RoomPage += 5;
  RequestRoomPage();
}

void LobbyScreen::PrevClick() {
  ctx_.PlayUISound(UiSound::kPaging);
  if (state().RoomPage <= 0) return;
  --state().RoomPage;
  RequestRoomPage();
}

void LobbyScreen::Prev5Click() {
  ctx_.PlayUISound(UiSound::kPaging);
  if (state().RoomPage <= 0) return;
  state().RoomPage = std::max(state().RoomPage - 5, 0);
  RequestRoomPage();
}

void LobbyScreen::RowClick(size_t row) {
  if (row >= kPageRows || !rows_[row].visible) return;
  const TRoomSummary& room = state().RoomList[row];
  RoomDetailView detail;
  for (size_t k = 0; k < kRoomPlayers; ++k) {
    if (k < room.PlayerCount) detail.players[k] = room.PlayerKeys[k];
  }
  const std::vector<TClubInfo>& clubs = ctx_.Config().game_info.clubs;
  if (room.Club < clubs.size()) {
    const TClubInfo& club = clubs[room.Club];
    detail.club = club.name;
    if (room.Course < club.course_count && room.Course < kCoursesPerClub) {
      detail.club += " (" + club.courses[room.Course].name + ")";
    }
  }
  detail.left = kRowLeft + kDetailOffsetLeft;
  detail.top = kRowTop + kRowStep * static_cast<int>(row) + kDetailOffsetTop;
  detail.visible = true;
  detail_ = std::move(detail);
  detail_hide_.Start(kDetailHideMs);
  ctx_.ScreenChanged(ScreenId::kLobby);
}

// ---- Joining ----------------------------------------------------------------------------------

bool LobbyScreen::PremiumRefused(size_t string_for_r) {
  const TMyInfo& my = ctx_.My();
  std::optional<size_t> refusal;
  if (my.MemberClass == "R") {
    refusal = string_for_r;
  } else if (my.MemberClass == "P" && my.Restricted != 0) {
    refusal = text::kPremiumRestrictedP;
  } else if (my.MemberClass == "T" && my.Restricted != 0) {
    refusal = text::kPremiumRestrictedT;
  }
  if (refusal) ctx_.ShowMsg({ctx_.String(*refusal)});
  return refusal.has_value();
}

void LobbyScreen::JoinClick(size_t row) {
  if (row >= kPageRows || !rows_[row].visible || !rows_[row].join_enabled) return;
  ctx_.PlayUISound(UiSound::kButton);
  if (rows_[row].premium && PremiumRefused(text::kPremiumJoinR)) return;
  StartJoin(row, false);
}

void LobbyScreen::ObserveClick(size_t row) {
  if (row >= kPageRows || !rows_[row].visible || !rows_[row].observe_visible) return;
  ctx_.PlayUISound(UiSound::kButton);
  if (ctx_.My().Guest != 0) {
    ctx_.ShowMsg({ctx_.String(text::kGuestMayNotObserve)});
    return;
  }
  StartJoin(row, true);
}

void LobbyScreen::StartJoin(size_t row, bool observer) {
  ctx_.Room().RoomPassword.clear();
  if (rows_[row].secret) {
    pending_join_ = PendingJoin{row, observer};
    ctx_.Nav().ShowAnew(ScreenId::kRoomPass);
    return;
  }
  SendJoinRequest(row, observer);
}

std::string LobbyScreen::EmptyListNote() const {
  const bool any = std::any_of(rows_.begin(), rows_.end(), [](const RoomListRowView& row) { return row.visible; });
  return any ? std::string() : ctx_.String(text::kNoRooms);
}

std::string LobbyScreen::PendingJoinLabel() const {
  if (!pending_join_ || pending_join_->row >= rows_.size()) return {};
  const RoomListRowView& row = rows_[pending_join_->row];
  return RoomNumberText(ctx_, int64_t{memory_.lobby.RoomList[pending_join_->row].RoomNumber} + 1) + "  " + row.name;
}

void LobbyScreen::PasswordAnswered(bool ok) {
  const std::optional<PendingJoin> pending = pending_join_;
  pending_join_.reset();
  if (ok && pending) SendJoinRequest(pending->row, pending->observer);
}

void LobbyScreen::SendJoinRequest(size_t row, bool observer) {
  TMyInfo& my = ctx_.My();
  const TRoomSummary& room = state().RoomList[row];
  TJoinRequest request;
  request.RoomNumber = static_cast<uint16_t>(room.RoomNumber);
  request.Joiner = my.UserKey;
  request.Observer = observer ? 1 : 0;
  request.Password = ctx_.Room().RoomPassword;
  my.MyPlayer.Ready = 0;
  my.MyPlayer.Team = 0;
  request.Slot = my.MyPlayer;
  my.IsObserver = observer ? 1 : 0;
  ctx_.Session().WaitForAnswer();
  const int32_t host = room.PlayerKeys[0].ConnNo;
  asked_joins_.emplace(request.RoomNumber, host);
  ctx_.GameConnection().SendRelay(host, EncodeJoinRequest(request));
}

void LobbyScreen::HandleJoinAnswer(int32_t sender, std::span<const uint8_t> payload) {
  const std::optional<TJoinAnswer> answer = DecodeJoinAnswer(payload);
  if (!answer) return;
  // Only the host of a room this lobby asked to join and that has not answered yet answers, and an
  // acceptance names that room. A refusal names no room: it answers the request sent to its host.
  const auto from_sender = [sender](const auto& entry) { return entry.second == sender; };
  auto asked = asked_joins_.end();
  if (answer->Result == JOIN_ACCEPTED) {
    const auto [first, last] = asked_joins_.equal_range(answer->RoomNumber);
    const auto found = std::find_if(first, last, from_sender);
    if (found != last) asked = found;
  } else {
    asked = std::find_if(asked_joins_.begin(), asked_joins_.end(), from_sender);
  }
  if (asked == asked_joins_.end()) return;
  TMyInfo& my = ctx_.My();
  std::optional<size_t> refusal;
  switch (answer->Result) {
    case JOIN_ACCEPTED: break;
    case JOIN_REFUSED: refusal = text::kJoinRefused; break;
    case JOIN_BAD_PASSWORD: refusal = text::kJoinBadPassword; break;
    case JOIN_FULL: refusal = text::kJoinFull; break;
    case JOIN_PLAYING: refusal = text::kJoinPlaying; break;
    default: return;
  }
  if (refusal) {
    asked_joins_.erase(asked);
    ctx_.Session().AnswerArrived();
    ctx_.ShowMsg({ctx_.String(*refusal)});
    return;
  }
  const TRoomState& room = answer->Room;
  const RoomTables tables = RoomTables::Of(ctx_.Config().game_info);
  const bool observer = answer->Observer != 0;
  const bool listed = observer ? ObserverEntryOf(room, my.UserKey.UserID).has_value()
                                : PlayerSlotOf(room, my.UserKey.UserID).has_value();
  if (!ValidRoomState(room, tables) || room.RoomNumber != answer->RoomNumber ||
      room.Players[0].Key.ConnNo != sender || !listed ||
      (!observer && answer->GolferType >= std::max<uint16_t>(tables.golfer_count, 1))) {
    return;
  }
  asked_joins_.erase(asked);
  ctx_.Session().AnswerArrived();
  ctx_.Room() = room;
  my.RoomNo = answer->RoomNumber;
  my.IsHost = 0;
  my.IsObserver = observer ? 1 : 0;
  my.Location = observer ? LOC_OBSERVING : LOC_ROOM;
  my.MyPlayer.GolferType = observer ? 0 : answer->GolferType;
  my.InRoom = 1;
  my.GameRunning = room.State == ROOMSTATE_PLAYING ? 1 : 0;
  my.MyPlayer.Ready = 0;
  my.MyPlayer.Team = 0;
  ctx_.Nav().Show(ScreenId::kRoom);
  ctx_.Nav().Close(ScreenId::kLobby);
}

// ---- Creating ---------------------------------------------------------------------------------

void LobbyScreen::NewClick() { BeginNewRoom(ctx_); }

void LobbyScreen::QuickStartClick() { BeginQuickStart(ctx_); }

void LobbyScreen::SendCreateRoom() { SendRoomCreateRequest(ctx_.Session()); }

void LobbyScreen::HandleCreateAnswer(std::span<const uint8_t> body) {
  ByteReader in(body);
  in.Skip(4);
  const uint16_t number = in.U16();
  if (!in.Ok()) return;
  TMyInfo& my = ctx_.My();
  TRoomState& room = ctx_.Room();
  ctx_.Session().AnswerArrived();
  my.RoomNo = number;
  my.IsHost = 1;
  my.Location = LOC_ROOM;
  my.IsObserver = 0;
  my.InRoom = 1;
  my.GameRunning = 0;
  room.RoomNumber = number;
  room.PlayerCount = 1;
  room.State = ROOMSTATE_WAITING;
  my.MyPlayer.Ready = 1;
  my.MyPlayer.Team = 0;
  my.MyPlayer.GolferType = 0;
  room.Players = {};
  room.Players[0] = my.MyPlayer;
  room.ObserverCount = 0;
  room.Observers = {};
  ctx_.Nav().Show(ScreenId::kRoom);
  ctx_.Nav().Close(ScreenId::kLobby);
}

// ---- Chat and the rest ------------------------------------------------------------------------

void LobbyScreen::ChatEnter() {
  if (TrimBlanks(chat_input_).empty() || chat_lock_.IsRunning()) return;
  if (HasForbiddenWord(ctx_.Config(), chat_input_)) {
    ctx_.ShowMsg({ctx_.String(text::kForbiddenWord)});
  } else {
    SendLobbyChat(chat_input_);
  }
  chat_input_.clear();
  chat_lock_.Start(kChatLockMs);
}

void LobbyScreen::SendLobbyChat(const std::string& text) {
  const std::string line = "[" + ctx_.My().UserKey.UserID + "] " + text;
  ctx_.GameConnection().SendFrame(
      EncodeLobbyChat(CutToBytes(ctx_.Config().Cp(), line, kChatLineBytes)));
}

bool LobbyScreen::ReportKey() {
  LobbyState& lists = state();
  if (lists.LobbyReportCount >= kMaxReports) return false;
  // Only a report that went out counts, and only that one is thanked for.
  const ReportOutcome outcome = social_.ReportLobbyChat({chat_lines_.begin(), chat_lines_.end()});
  if (outcome == ReportOutcome::kSent) ++lists.LobbyReportCount;
  social_.AnswerReport(outcome);
  return true;
}

bool LobbyScreen::ServerChangeVisible() const { return ctx_.My().Guest == 0; }

const std::string& LobbyScreen::NoticeUrl() const { return ctx_.Config().urls.lobby_notice; }

std::string LobbyScreen::ServerName() const {
  const std::vector<TServerInfo>& servers = ctx_.Config().game_info.servers;
  const size_t index = ctx_.My().ServerIndex;
  return index < servers.size() ? servers[index].name : std::string();
}

void LobbyScreen::ServerChangeClick() {
  if (!ServerChangeVisible()) return;
  const HandlerScope handling(&ctx_.Nav());
  ctx_.PlayUISound(UiSound::kButton);
  ctx_.Nav().Close(ScreenId::kLobby);
  TMyInfo& my = ctx_.My();
  if (my.LoggedIn != 0) {
    if (my.LaunchMode == "NORMAL") my.LaunchMode = "MULTI";
    my.LoggedIn = 0;
    my.Closing = 1;
    ctx_.Session().StopKeepAlive();
    ctx_.GameConnection().Close();
  }
  ctx_.Nav().Show(ScreenId::kServerSel);
}

}  // namespace wz::client
