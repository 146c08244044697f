#include "client/core/room/room_session.h"

#include <utility>

#include "client/core/settings/client_text.h"
#include "platform/text/code_page.h"
#include "protocol/frame/packet_codes.h"
#include "protocol/frame/relay.h"
#include "protocol/game_setup/game_level.h"
#include "protocol/room/room_members.h"

namespace wz::client {
RoomSession::RoomSession(const ClientConfig& config, TMyInfo& my, TRoomState& room)
    : config_(config), my_(my), room_(room), tables_(RoomTables::Of(config.game_info)) {}

RoomEvents RoomSession::Take() { return std::exchange(events_, {}); }

void RoomSession::Opened(uint32_t now) {
  leaving_ = false;
  Emit(room_event::StartTimer{RoomTimer::kRing, kConCheckMs});
  heartbeat_time_ = now;
  heartbeat_sender_.clear();
  ring_predecessor_.clear();
}

void RoomSession::Changed() {
  ApplyHostClamps();
  Emit(room_event::Refresh{});
}

void RoomSession::AddLine(int32_t color, std::string text) {
  Emit(room_event::Line{color, std::move(text)});
}

void RoomSession::ApplyHostClamps() {
  if (!IsHost()) return;
  if (room_.GameLevel == GameLevel::kBeginner) {
    room_.GameMode = 0;
    room_.Betting = 0;
  }
  if (my_.Guest != 0) {
    room_.GameLevel = LevelNumber(GameLevel::kBeginner);
    room_.GameMode = 0;
    room_.Betting = 0;
  }
  if (my_.AccountClass == "E" && room_.GameLevel == GameLevel::kHard) {
    room_.GameLevel = LevelNumber(GameLevel::kEasy);
  }
}

// ---- Identity and receivers -------------------------------------------------------------------

std::optional<size_t> RoomSession::FindPlayer(const std::string& id) const {
  return PlayerSlotOf(room_, id);
}

std::optional<size_t> RoomSession::FindObserver(const std::string& id) const {
  return ObserverEntryOf(room_, id);
}

const TUserKey* RoomSession::MemberOnConnection(int32_t conn) const {
  return wz::MemberOnConnection(room_, conn);
}

bool RoomSession::MayRemove(int32_t sender, int32_t sub_code, const std::string& id) const {
  const TRoomState& room = room_;
  const TUserKey* named = nullptr;
  const TUserKey* successor = nullptr;
  if (const std::optional<size_t> slot = FindPlayer(id)) {
    named = &room.Players[*slot].Key;
    successor = &room.Players[(*slot + 1) % room.PlayerCount].Key;
  } else if (const std::optional<size_t> entry = FindObserver(id)) {
    named = &room.Observers[*entry];
    successor = &room.Observers[(*entry + 1) % room.ObserverCount];
  }
  if (named == nullptr) return false;
  // A player leaves only for itself. A removal comes from the member itself (an observer
  // leaving), the host, or the member after it in its ring, which found it silent.
  if (sub_code == ROOM_LEAVE) return named->ConnNo == sender;
  return named->ConnNo == sender || sender == HostConn() || successor->ConnNo == sender;
}

std::vector<int32_t> RoomSession::Receivers(const TUserKey& key, RelayScope scope,
                                           bool include_sender) const {
  const TRoomState& room = room_;
  std::vector<int32_t> conns;
  if (scope == SCOPE_ONE) return {key.ConnNo};
  if (scope == SCOPE_ALL || scope == SCOPE_PLAYERS) {
    for (size_t i = 0; i < room.PlayerCount && i < kRoomPlayers; ++i) {
      if (include_sender || room.Players[i].Key.UserID != OwnId()) {
        conns.push_back(room.Players[i].Key.ConnNo);
      }
    }
  }
  if (scope == SCOPE_ALL || scope == SCOPE_OBSERVERS) {
    for (size_t i = 0; i < room.ObserverCount && i < kRoomObservers; ++i) {
      conns.push_back(room.Observers[i].ConnNo);
    }
  }
  return conns;
}

void RoomSession::Relay(int32_t conn, std::vector<uint8_t> payload) {
  Emit(room_event::Relay{conn, std::move(payload)});
}

// ---- Senders ----------------------------------------------------------------------------------

void RoomSession::SendRoomUpdate() {
  const TRoomState& room = room_;
  RoomUpdate update;
  update.room_number = RoomNo16();
  update.state = room.State;
  update.observers_allowed = room.ObserversAllowed;
  update.room = SummaryOf(room);
  Emit(room_event::ToService{EncodeRoomUpdate(update)});
}

void RoomSession::SendLeave(const TUserKey& key) {
  if (!FindPlayer(OwnId())) return;
  const std::vector<uint8_t> payload = EncodeKeyPayload(ROOM_LEAVE, RoomNo16(), key);
  for (int32_t conn : Receivers(key, SCOPE_ALL, false)) Relay(conn, payload);
}

void RoomSession::SendUserRemoved(const TUserKey& key) {
  const std::vector<uint8_t> payload = EncodeKeyPayload(ROOM_USER_REMOVED, RoomNo16(), key);
  for (int32_t conn : Receivers(key, SCOPE_PLAYERS, true)) Relay(conn, payload);
}

void RoomSession::RemoveUser(const TUserKey& key, uint8_t show_message) {
  if (!IsHost()) return;
  Relay(key.ConnNo, EncodeRemoved(RoomNo16(), key, show_message));
  SendUserRemoved(key);
}

void RoomSession::SendRoomState(const TUserKey& key, RelayScope scope) {
  if (!FindPlayer(OwnId())) return;
  const std::vector<uint8_t> payload = EncodeRoomStatePayload(RoomNo16(), room_);
  for (int32_t conn : Receivers(key, scope, false)) Relay(conn, payload);
}

void RoomSession::SendPlayerState(const TUserKey& key, RelayScope scope) {
  const std::optional<size_t> own = FindPlayer(OwnId());
  if (!own) return;
  TPlayerSlot& slot = room_.Players[*own];
  slot = my_.MyPlayer;
  const std::vector<uint8_t> payload = EncodePlayerStatePayload(RoomNo16(), slot);
  for (int32_t conn : Receivers(key, scope, false)) Relay(conn, payload);
}

void RoomSession::SendRoomChat(const TUserKey& key, int32_t color, uint8_t game_flag,
                              bool own_id_prefix, RelayScope scope, const std::string& text) {
  const std::string line = own_id_prefix ? "[" + OwnId() + "] " + text : text;
  TRoomChat chat;
  chat.RoomNumber = RoomNo16();
  chat.Color = color;
  chat.Text = std::string(CutToBytes(config_.Cp(), line, kChatTextMax));
  chat.GameFlag = game_flag;
  const std::vector<uint8_t> payload = EncodeRoomChat(chat);
  for (int32_t conn : Receivers(key, scope, true)) Relay(conn, payload);
}

void RoomSession::SendRoomClosed() {
  const std::vector<uint8_t> payload = EncodeRoomClosed(RoomNo16());
  for (int32_t conn : Receivers({}, SCOPE_OBSERVERS, false)) Relay(conn, payload);
}

void RoomSession::SendHeartbeat() {
  const TRoomState& room = room_;
  const TMyInfo& my = my_;
  int32_t target = -1;
  if (const std::optional<size_t> k = FindPlayer(OwnId())) {
    target = room.Players[(*k + 1) % room.PlayerCount].Key.ConnNo;
  } else if (const std::optional<size_t> e = FindObserver(OwnId())) {
    target = room.Observers[(*e + 1) % room.ObserverCount].ConnNo;
  }
  if (target >= 0) Relay(target, EncodeKeyPayload(ROOM_HEARTBEAT, RoomNo16(), my.UserKey));
}

// ---- Receiver ---------------------------------------------------------------------------------

void RoomSession::Receive(std::span<const uint8_t> relay_body, uint32_t now) {
  const std::optional<RelayView> relay = DecodeRelay(relay_body);
  if (!relay) return;
  const std::optional<TRoomRelayHeader> head = ReadRoomHeader(relay->payload);
  if (!head || head->RoomNumber != RoomNo16() || my_.InRoom == 0) return;
  // The service writes the sender's connection where the sender put the target.
  const int32_t sender = relay->target;
  switch (head->SubCode) {
    case ROOM_JOIN_REQUEST: HandleJoinRequest(sender, relay->payload); break;
    case ROOM_LEAVE:
    case ROOM_USER_REMOVED: HandleUserLeft(sender, head->SubCode, relay->payload); break;
    case ROOM_REMOVED: HandleRemoved(sender, relay->payload); break;
    case ROOM_STATE: HandleRoomState(sender, relay->payload); break;
    case ROOM_PLAYER_STATE: HandlePlayerState(sender, relay->payload); break;
    case ROOM_CHAT: HandleRoomChat(sender, relay->payload); break;
    case ROOM_CLOSED: HandleRoomClosed(sender); break;
    case ROOM_HEARTBEAT: HandleHeartbeat(sender, relay->payload, now); break;
    case ROOM_START_GAME:
      Emit(room_event::StartFromHost{sender, HostConn(),
                                     {relay->payload.begin(), relay->payload.end()}});
      break;
    case ROOM_GAME_MESSAGE:
      if (MemberOnConnection(sender) != nullptr) {
        Emit(room_event::GameMessage{sender, {relay->payload.begin(), relay->payload.end()}});
      }
      break;
    default: break;
  }
}

void RoomSession::HandleJoinRequest(int32_t sender, std::span<const uint8_t> payload) {
  std::optional<TJoinRequest> request = DecodeJoinRequest(payload);
  if (!request) return;
  // The answer goes to the connection that asked, whatever connection the request names.
  request->Joiner.ConnNo = sender;
  const TRoomState& room = room_;
  const std::string& id = request->Joiner.UserID;
  TJoinAnswer answer;
  const bool observer = request->Observer != 0;
  if (id.empty() || FindPlayer(id) || FindObserver(id) || !IsHost() ||
      request->RoomNumber != RoomNo16()) {
    answer.Result = JOIN_REFUSED;
  } else if (room.Secret != 0 && room.RoomPassword != request->Password) {
    answer.Result = JOIN_BAD_PASSWORD;
  } else if (!observer && room.PlayerCount >= room.MaxPlayers) {
    answer.Result = JOIN_FULL;
  } else if (observer && (room.ObserverCount >= room.MaxObservers ||
                          room.ObserverCount >= kRoomObservers)) {
    answer.Result = JOIN_FULL;
  } else if (!observer && room.State == ROOMSTATE_PLAYING) {
    answer.Result = JOIN_PLAYING;
  } else if (observer && room.ObserversAllowed == 0) {
    answer.Result = JOIN_REFUSED;
  }
  if (answer.Result != 0) {
    Relay(sender, EncodeJoinAnswer(answer));
    return;
  }
  if (observer) {
    AcceptObserver(*request);
  } else {
    AcceptPlayer(*request);
  }
}

void RoomSession::AcceptPlayer(const TJoinRequest& request) {
  TRoomState& room = room_;
  TPlayerSlot slot = request.Slot;
  slot.Key = request.Joiner;
  slot.Ready = 0;
  slot.Team = 0;
  if (slot.GolferType >= tables_.golfer_count) slot.GolferType = 0;
  if (slot.Balls < 0) slot.Balls = 0;
  room.Players[room.PlayerCount] = slot;
  // The first golfer that the slot of its own number does not show, within the golfers there are.
  uint16_t golfer = 0;
  if (my_.AccountClass != "E") {
    while (golfer + 1 < room.MaxPlayers && room.Players[golfer].GolferType == golfer) ++golfer;
    if (golfer + 1 > tables_.golfer_count) golfer = 0;
  }
  room.Players[room.PlayerCount].GolferType = golfer;
  ++room.PlayerCount;

  TJoinAnswer answer;
  answer.RoomNumber = RoomNo16();
  answer.Observer = 0;
  answer.Room = room;
  answer.GolferType = static_cast<uint8_t>(golfer);
  answer.Result = JOIN_ACCEPTED;
  SendRoomUpdate();
  Relay(request.Joiner.ConnNo, EncodeJoinAnswer(answer));

  const std::string line =
      "[" + request.Joiner.UserID + "] " + config_.String(text::kJoinedLine);
  for (size_t i = 1; i + 1 < room.PlayerCount; ++i) {
    SendRoomState(room.Players[i].Key, SCOPE_ONE);
    SendRoomChat(room.Players[i].Key, kColorBlue, 0, false, SCOPE_ONE, line);
  }
  SendRoomState({}, SCOPE_OBSERVERS);
  SendRoomChat({}, kColorBlue, 0, false, SCOPE_OBSERVERS, line);
  Changed();
  AddLine(kColorBlue, line);
}

void RoomSession::AcceptObserver(const TJoinRequest& request) {
  TRoomState& room = room_;
  room.Observers[room.ObserverCount] = request.Joiner;
  ++room.ObserverCount;
  TJoinAnswer answer;
  answer.RoomNumber = RoomNo16();
  answer.Observer = 1;
  answer.Room = room;
  answer.Result = JOIN_ACCEPTED;
  Relay(request.Joiner.ConnNo, EncodeJoinAnswer(answer));
  SendRoomState({}, SCOPE_ALL);
  SendRoomChat(
      {}, kColorBlue, my_.GameRunning, false, SCOPE_ALL,
      "[" + request.Joiner.UserID + "] " + config_.String(text::kObserverJoinedLine));
  Changed();
  if (my_.GameRunning != 0) Emit(room_event::ObserverJoinedToGame{request.Joiner.UserID});
}

void RoomSession::HandleUserLeft(int32_t sender, int32_t sub_code,
                                std::span<const uint8_t> payload) {
  const std::optional<TUserKey> key = DecodeKeyPayload(payload);
  if (!key || !MayRemove(sender, sub_code, key->UserID)) return;
  TRoomState& room = room_;
  TMyInfo& my = my_;
  const std::string& id = key->UserID;
  if (const std::optional<size_t> entry = FindObserver(id)) {
    for (size_t i = *entry; i + 1 < room.ObserverCount; ++i) room.Observers[i] = room.Observers[i + 1];
    --room.ObserverCount;
    room.Observers[room.ObserverCount] = {};
    const std::string line = config_.String(text::kObserverPrefix) + " [" + id + "] " +
                             config_.String(text::kLeftLine);
    AddLine(kColorBlue, line);
    if (IsHost()) {
      SendRoomState({}, SCOPE_OBSERVERS);
      if (my.GameRunning != 0) {
        SendRoomChat({}, kColorBlue, 1, false, SCOPE_ALL, line);
      } else {
        SendRoomChat({}, kColorBlue, 0, false, SCOPE_OBSERVERS, line);
      }
    }
    Changed();
    return;
  }
  const std::optional<size_t> slot = FindPlayer(id);
  if (!slot) return;
  for (size_t i = *slot; i + 1 < room.PlayerCount; ++i) room.Players[i] = room.Players[i + 1];
  --room.PlayerCount;
  room.Players[room.PlayerCount] = {};
  // Every copy drops the same slot, so exactly the player now in slot 0 takes the room over. A
  // player on its way out never does.
  if (!leaving_ && room.PlayerCount > 0 && room.Players[0].Key.UserID == OwnId() &&
      my.IsObserver == 0 && my.IsHost == 0) {
    my.IsHost = 1;
    Emit(room_event::StartTimer{RoomTimer::kKeepup, kKeepupMs});
  }
  if (my.GameRunning != 0) Emit(room_event::PlayerLeftToGame{id});
  if (room.PlayerCount > 0) {
    AddLine(kColorBlue, "[" + id + "] " + config_.String(text::kLeftLine));
    Changed();
    if (IsHost()) {
      SendRoomUpdate();
      RemoveUser(*key, 0);
    }
  }
}

void RoomSession::HandleRemoved(int32_t sender, std::span<const uint8_t> payload) {
  const std::optional<std::pair<TUserKey, uint8_t>> removed = DecodeRemoved(payload);
  if (!removed) return;
  const std::string& id = removed->first.UserID;
  if (id != OwnId() || (!FindPlayer(id) && !FindObserver(id))) return;
  // Only the host removes. A player on its way out still lists itself first, so for it the host is
  // the first other player, which took the room over.
  int32_t host = HostConn();
  if (leaving_) {
    const TRoomState& room = room_;
    for (size_t i = 0; i < room.PlayerCount; ++i) {
      if (room.Players[i].Key.UserID != OwnId()) {
        host = room.Players[i].Key.ConnNo;
        break;
      }
    }
  }
  if (sender != host) return;
  if (IsHost() && !leaving_) CloseRoomAsHost();
  LeaveToLobby(removed->second == 1 ? std::optional<size_t>(text::kKicked) : std::nullopt);
}

void RoomSession::HandleRoomState(int32_t sender, std::span<const uint8_t> payload) {
  if (sender != HostConn() || IsHost()) return;
  std::optional<TRoomState> state = DecodeRoomStatePayload(payload);
  if (!state || !ValidRoomState(*state, tables_) || state->RoomNumber != my_.RoomNo ||
      state->Players[0].Key.ConnNo != sender) {
    return;
  }
  TRoomState& room = room_;
  room = std::move(*state);
  if (const std::optional<size_t> own = FindPlayer(OwnId())) room.Players[*own] = my_.MyPlayer;
  Changed();
}

void RoomSession::HandlePlayerState(int32_t sender, std::span<const uint8_t> payload) {
  const std::optional<TPlayerSlot> slot = DecodePlayerStatePayload(payload);
  if (!slot || !ValidPlayerSlot(*slot, tables_)) return;
  const std::optional<size_t> index = FindPlayer(slot->Key.UserID);
  TRoomState& room = room_;
  // Each player speaks only for its own slot.
  if (!index || room.Players[*index].Key.ConnNo != sender || slot->Key.UserID == OwnId()) return;
  const TUserKey key = room.Players[*index].Key;
  room.Players[*index] = *slot;
  room.Players[*index].Key = key;
  Changed();
}

void RoomSession::HandleRoomChat(int32_t sender, std::span<const uint8_t> payload) {
  const TUserKey* writer = MemberOnConnection(sender);
  if (writer == nullptr) return;
  const std::optional<TRoomChat> chat = DecodeRoomChat(payload);
  if (!chat) return;
  // A line names its writer in its "[ID] " prefix; only the host writes the room's own coloured
  // notices without one. Any other line is shown as its writer's.
  const std::string own_prefix = "[" + writer->UserID + "] ";
  std::string text = chat->Text;
  if (!text.starts_with(own_prefix) && (sender != HostConn() || chat->Color == kColorBlack)) {
    text = std::string(CutToBytes(config_.Cp(), own_prefix + text, kChatTextMax));
  }
  // While the game runs, the room's notices go into the game.
  if (my_.GameRunning != 0) {
    if (chat->GameFlag != 0) Emit(room_event::NoticeToGame{text});
    return;
  }
  AddLine(chat->Color, text);
}

void RoomSession::HandleRoomClosed(int32_t sender) {
  if (sender != HostConn() || IsHost()) return;
  // An observer's game has nothing left to show.
  if (my_.GameRunning != 0) Emit(room_event::CloseGame{});
  LeaveToLobby(text::kRoomClosed);
}

void RoomSession::HandleHeartbeat(int32_t sender, std::span<const uint8_t> payload,
                                  uint32_t now) {
  const std::optional<TUserKey> key = DecodeKeyPayload(payload);
  const TUserKey* member = MemberOnConnection(sender);
  if (!key || member == nullptr || key->UserID != member->UserID) return;
  heartbeat_time_ = now;
  heartbeat_sender_ = key->UserID;
}

// ---- Liveness ring and leaving ----------------------------------------------------------------

void RoomSession::KeepupTick() {
  if (IsHost()) {
    SendRoomUpdate();
  } else {
    Emit(room_event::StopTimer{RoomTimer::kKeepup});
  }
}

void RoomSession::RingTick(uint32_t now) {
  const TRoomState& room = room_;
  if (room.PlayerCount <= 1) return;
  SendHeartbeat();
  std::optional<TUserKey> predecessor;
  if (const std::optional<size_t> k = FindPlayer(OwnId())) {
    predecessor = room.Players[*k == 0 ? room.PlayerCount - 1 : *k - 1].Key;
  } else if (const std::optional<size_t> e = FindObserver(OwnId())) {
    predecessor = room.Observers[*e == 0 ? room.ObserverCount - 1 : *e - 1];
  }
  if (!predecessor || predecessor->UserID == OwnId()) return;
  // A new predecessor gets its full time from now: one that dies before its first heartbeat is
  // then found as well.
  if (predecessor->UserID != ring_predecessor_) {
    ring_predecessor_ = predecessor->UserID;
    heartbeat_time_ = now;
    heartbeat_sender_ = predecessor->UserID;
    return;
  }
  if (now - heartbeat_time_ > kSilentPredecessorMs && heartbeat_sender_ == predecessor->UserID) {
    SendUserRemoved(*predecessor);
    heartbeat_time_ = now;
  }
}

// The leave was not taken in time: this client goes alone and leaves the room to the others.
void RoomSession::LeaveWaitOver() {
  Emit(room_event::StopTimer{RoomTimer::kLeaveWait});
  LeaveToLobby(std::nullopt);
}

bool RoomSession::Leave() {
  TMyInfo& my = my_;
  TRoomState& room = room_;
  if (my.InRoom == 0) {
    LeaveToLobby(std::nullopt);
    return true;
  }
  if (my.IsObserver != 0) {
    SendUserRemoved(my.UserKey);
    LeaveToLobby(std::nullopt);
    return true;
  }
  if (leaving_) return false;
  if (!IsHost() || room.PlayerCount > 1) {
    my.IsHost = 0;
    Emit(room_event::StopTimer{RoomTimer::kKeepup});
    leaving_ = true;
    Emit(room_event::StartTimer{RoomTimer::kLeaveWait, kOutWaitMs});
    SendLeave(my.UserKey);
    Emit(room_event::Leaving{});
    return false;
  }
  CloseRoomAsHost();
  LeaveToLobby(std::nullopt);
  return true;
}

void RoomSession::Kick(const TUserKey& key) {
  if (!IsHost() || key.UserID == OwnId()) return;
  if (const std::optional<size_t> slot = FindPlayer(key.UserID)) {
    RemoveUser(room_.Players[*slot].Key, 1);
  } else if (const std::optional<size_t> entry = FindObserver(key.UserID)) {
    RemoveUser(room_.Observers[*entry], 1);
  }
}

void RoomSession::CloseRoomAsHost() {
  room_.State = ROOMSTATE_NONE;
  SendRoomClosed();
  SendRoomUpdate();
}

void RoomSession::LeaveToLobby(std::optional<size_t> message) {
  my_.InRoom = 0;
  my_.IsHost = 0;
  Emit(room_event::Left{message});
}

}  // namespace wz::client
