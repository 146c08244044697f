#include "room_desk.h"

#include "platform/base/byte_codec.h"
#include "platform/text/code_page.h"
#include "protocol/frame/packet_codes.h"
#include "protocol/frame/relay.h"
#include "protocol/link/game_message_codes.h"
#include "protocol/lobby/lobby_records.h"
#include "protocol/link/link_envelope.h"
#include "protocol/room/bet_caps.h"
#include "protocol/room/game_payloads.h"
#include "protocol/room/room_members.h"
#include "protocol/start_ini/start_settings.h"
#include "relay_rules.h"

namespace wz::service {
namespace {

// A member whose ring neighbour has had no heartbeat from it for a minute reports it gone.
constexpr uint32_t kRingSilenceMs = 60000;
// Lines a user types are black; lines the program writes (joins, leaves, the start's countdown)
// come from the host's client in colour.
constexpr int32_t kTypedColor = 0;
constexpr std::string_view kJoinsDropped = "[ADMIN] Too many join requests: please wait a moment.";

// A key naming the user of the connection that sends it.
bool IsOwnKey(const TUserKey& key, const TUserKey& own) {
  return key.UserID == own.UserID && key.ConnNo == own.ConnNo;
}

bool ListsJoiner(const TJoinAnswer& answer, const std::string& user_id) {
  return answer.Observer != 0 ? ObserverEntryOf(answer.Room, user_id).has_value()
                              : PlayerSlotOf(answer.Room, user_id).has_value();
}

}  // namespace

RoomDesk::RoomDesk(Outbox& outbox, Clock& clock, const ServiceSettings& settings,
                   const SessionRegistry& sessions, RoomRegistry& rooms)
    : outbox_(outbox), clock_(clock), settings_(settings), sessions_(sessions), rooms_(rooms) {}

void RoomDesk::Opened(int32_t conn) {
  join_limits_.insert_or_assign(
      conn,
      SendLimit(settings_.join_request_burst, settings_.join_requests_per_minute, clock_.TimeMs()));
}

void RoomDesk::CreateRoom(int32_t conn, const Session& session,
                          std::span<const uint8_t> body) {
  const std::optional<RoomCreateRequest> request = DecodeRoomCreateRequest(body);
  if (!request) return;
  // A room that cannot be numbered gets no answer; the client's wait for it runs out.
  if (const std::optional<uint16_t> number = rooms_.Create(session.key, *request)) {
    outbox_.Send(conn, EncodeRoomCreateAnswer(*number));
  }
}

void RoomDesk::UpdateRoom(int32_t conn, std::span<const uint8_t> body) {
  // Only the room's host reports it, and the players it lists are those who joined, whatever
  // the report names.
  if (const std::optional<RoomUpdate> update = DecodeRoomUpdate(body)) rooms_.Update(conn, *update);
}

void RoomDesk::ListRooms(int32_t conn, std::span<const uint8_t> body) {
  const std::optional<PageRequest> request = DecodePageRequest(body);
  if (!request) return;
  outbox_.Send(conn, EncodeRoomListAnswer(rooms_.Page(request->kind, request->page)));
}

bool RoomDesk::WithinBetCaps(const RoomTerms& terms) const {
  return terms.bet <= ServerBetCap(settings_.server_index, terms.mode);
}

void RoomDesk::Relay(int32_t conn, const Session& session, std::span<const uint8_t> body) {
  const std::optional<RelayView> relay = DecodeRelay(body);
  if (!relay) return;
  const Session* target = sessions_.LoggedIn(relay->target);
  if (target == nullptr) return;
  const std::optional<TRoomRelayHeader> head = ReadRoomHeader(relay->payload);
  if (!head || !MayCarry(conn, session, *target, *head, relay->payload)) return;
  // The receiver learns who sent it from the target field, which now names the sender.
  ByteWriter out(TRelayHeader::kSize + relay->payload.size());
  out.I32(PKT_RELAY).I32(conn).I32(static_cast<int32_t>(relay->payload.size())).Bytes(relay->payload);
  outbox_.Send(relay->target, out.Take());
}

bool RoomDesk::MayCarry(int32_t conn, const Session& sender, const Session& target,
                        const TRoomRelayHeader& head, std::span<const uint8_t> payload) {
  const int32_t to = target.key.ConnNo;
  if (head.SubCode == ROOM_JOIN_REQUEST) return CarryJoinRequest(conn, sender, to, payload);
  if (head.SubCode == ROOM_JOIN_ANSWER) return CarryJoinAnswer(conn, target, payload);
  RoomRegistry::Room* room = rooms_.Find(head.RoomNumber);
  const std::optional<RelayKind> kind = RelayKindOf(head.SubCode);
  if (room == nullptr || !kind || (PartyOf(room->members, conn) & kind->senders) == 0 ||
      (PartyOf(room->members, to) & kind->receivers) == 0) {
    return false;
  }
  switch (head.SubCode) {
    case ROOM_LEAVE: return CarryLeave(*room, conn, sender, payload);
    case ROOM_USER_REMOVED: return CarryRemoval(*room, conn, payload);
    case ROOM_REMOVED: return CarryKick(*room, target, payload);
    case ROOM_STATE: {
      const std::optional<TRoomState> state = DecodeRoomStatePayload(payload);
      if (!state || !WithinBetCaps(TermsOf(*state))) return false;
      rooms_.Told(*room, to, *state);
      return true;
    }
    case ROOM_PLAYER_STATE: {
      // Each player speaks for its own slot.
      const std::optional<TPlayerSlot> slot = DecodePlayerStatePayload(payload);
      return slot && slot->Key.UserID == sender.key.UserID;
    }
    case ROOM_CHAT: return CarryChat(*room, conn, sender, payload);
    case ROOM_START_GAME: return CarryStart(*room, target, payload);
    case ROOM_GAME_MESSAGE: return CarryGameMessage(*room, conn, sender, to, payload);
    case ROOM_HEARTBEAT: {
      const std::optional<TUserKey> key = DecodeKeyPayload(payload);
      if (!key || !IsOwnKey(*key, sender.key)) return false;
      room->members.Heard(conn, clock_.TimeMs());
      return true;
    }
    default: return true;  // ROOM_CLOSED, the host's alone
  }
}

// A join request goes from the joiner's own connection, in its own name, to a player of the room
// it asks for; the service keeps it until the answer. Each one makes the host's client answer, so
// a joiner may send them only at a bounded rate, as lobby lines.
bool RoomDesk::CarryJoinRequest(int32_t conn, const Session& sender, int32_t to,
                                std::span<const uint8_t> payload) {
  const std::optional<TJoinRequest> request = DecodeJoinRequest(payload);
  if (!request || !IsOwnKey(request->Joiner, sender.key)) return false;
  const RoomRegistry::Room* room = rooms_.Find(request->RoomNumber);
  const std::optional<RelayKind> kind = RelayKindOf(ROOM_JOIN_REQUEST);
  if (room == nullptr || (PartyOf(room->members, conn) & kind->senders) == 0 ||
      (PartyOf(room->members, to) & kind->receivers) == 0) {
    return false;
  }
  const auto limit = join_limits_.find(conn);
  if (limit == join_limits_.end()) return false;
  switch (limit->second.Take(clock_.TimeMs())) {
    case SendLimit::Verdict::kPassed: break;
    case SendLimit::Verdict::kDroppedTell:
      // The joiner waits in the lobby, where the service's line reaches it once.
      outbox_.Send(conn, EncodeLobbyChat(kJoinsDropped));
      return false;
    case SendLimit::Verdict::kDropped: return false;
  }
  rooms_.AskToJoin(conn, {room->number, request->Observer != 0});
  return true;
}

// An answer goes only to a user who asked, from a player of the room it asked for. A refusal may
// come from any of them (a player who is not the host refuses); an acceptance only from the host,
// as the role asked for, and it makes the asker a member.
bool RoomDesk::CarryJoinAnswer(int32_t conn, const Session& target,
                               std::span<const uint8_t> payload) {
  const int32_t to = target.key.ConnNo;
  const std::optional<TJoinAnswer> answer = DecodeJoinAnswer(payload);
  const RoomRegistry::JoinAsk* ask = rooms_.JoinAskOf(to);
  if (!answer || ask == nullptr) return false;
  const RoomRegistry::JoinAsk asked = *ask;
  RoomRegistry::Room* room = rooms_.Find(asked.room);
  if (room == nullptr || (PartyOf(room->members, conn) & kPartyPlayer) == 0) return false;
  if (answer->Result != JOIN_ACCEPTED) {
    rooms_.TakeJoinAsk(to);
    return true;
  }
  if (!room->IsHost(conn) || answer->RoomNumber != asked.room ||
      (answer->Observer != 0) != asked.observer || !ListsJoiner(*answer, target.key.UserID) ||
      !WithinBetCaps(TermsOf(answer->Room))) {
    return false;
  }
  rooms_.TakeJoinAsk(to);
  const RoomMembers::Role role = asked.observer ? RoomMembers::Role::kObserver
                                                : RoomMembers::Role::kPlayer;
  if (!rooms_.Admit(asked.room, target.key, role)) return false;
  rooms_.Told(*rooms_.Find(asked.room), to, answer->Room);
  return true;
}

// A player leaves only for itself; its first leave takes it out of the room (the next player
// becomes host when it was host), the rest of the same leave still reach the other members.
bool RoomDesk::CarryLeave(RoomRegistry::Room& room, int32_t conn, const Session& sender,
                          std::span<const uint8_t> payload) {
  const std::optional<TUserKey> key = DecodeKeyPayload(payload);
  if (!key || !IsOwnKey(*key, sender.key)) return false;
  if (room.members.RoleOf(conn)) rooms_.Drop(room.number, conn, true);
  return true;
}

// A removal names a member the host removes, the sender itself (an observer leaving) or a member
// silent past the ring's limit; one naming somebody no longer a member only tidies the players'
// lists.
bool RoomDesk::CarryRemoval(RoomRegistry::Room& room, int32_t conn,
                            std::span<const uint8_t> payload) {
  const std::optional<TUserKey> key = DecodeKeyPayload(payload);
  if (!key) return false;
  const RoomMember* named = room.members.FindById(key->UserID);
  if (named == nullptr) return true;
  const int32_t named_conn = named->key.ConnNo;
  if (named_conn == conn) {
    rooms_.Drop(room.number, conn, true);
    return true;
  }
  if (!room.members.RoleOf(conn)) return false;
  if (!room.IsHost(conn) && !room.members.SilentFor(named_conn, clock_.TimeMs(), kRingSilenceMs)) {
    return false;
  }
  rooms_.Drop(room.number, named_conn, false);
  return true;
}

// The host removes the member it sends the removal to: a kick, or the confirmation of a leave.
bool RoomDesk::CarryKick(RoomRegistry::Room& room, const Session& target,
                         std::span<const uint8_t> payload) {
  const std::optional<std::pair<TUserKey, uint8_t>> removed = DecodeRemoved(payload);
  if (!removed || removed->first.UserID != target.key.UserID) return false;
  rooms_.Drop(room.number, target.key.ConnNo, false);
  return true;
}

// A typed line carries its writer's own ID first, as lobby lines do; the program's coloured
// lines come from the host.
bool RoomDesk::CarryChat(const RoomRegistry::Room& room, int32_t conn, const Session& sender,
                         std::span<const uint8_t> payload) {
  const std::optional<TRoomChat> chat = DecodeRoomChat(payload);
  if (!chat) return false;
  if (chat->Color != kTypedColor) return room.IsHost(conn);
  return chat->Text.starts_with("[" + sender.key.UserID + "] ");
}

// What the Start.ini the host sends a member bets is what that member's game settles with, so a
// member may lose no more than the lesser of it and the room he was shown. A text no game reads,
// or one betting beyond the server's caps, goes nowhere.
bool RoomDesk::CarryStart(RoomRegistry::Room& room, const Session& target,
                          std::span<const uint8_t> payload) {
  const std::optional<std::string> text = ReadStartGameText(payload);
  if (!text) return false;
  const StartParseResult parsed = ParseStartFile(*text, CodePage::kCp949);
  if (parsed.error != StartFileError::kNone) return false;
  const StartSettings& start = parsed.settings;
  // A bet the game cannot hold, or beyond the server's caps, starts no game.
  if (start.game_mode < 0 || start.game_mode > 255 || start.betting < 0 || start.betting > 65535) {
    return false;
  }
  const RoomTerms terms{static_cast<uint8_t>(start.game_mode), static_cast<uint16_t>(start.betting),
                        start.team_play, start.opt_near || start.opt_longist};
  if (!WithinBetCaps(terms)) return false;
  rooms_.Started(room, target.key, terms);
  return true;
}

// A game message carries the message as its sender's game built it: named by the sender's own ID
// (a player's game sends an observer's snapshot unnamed), never a code only a client writes into
// its own game or answers itself. An observer's game sends chat alone, and observers receive game
// messages while the room allows them.
bool RoomDesk::CarryGameMessage(const RoomRegistry::Room& room, int32_t conn,
                                const Session& sender, int32_t to,
                                std::span<const uint8_t> payload) {
  const std::optional<GameMessagePayload> message = ReadGameMessagePayload(payload);
  const std::optional<LinkEnvelope> envelope =
      message ? DecodeEnvelope(message->envelope) : std::nullopt;
  if (!envelope) return false;
  const GameMessageCode code = envelope->Code();
  if (IsClientAnsweredCode(code) || IsClientMadeCode(code)) return false;
  const std::string_view named = envelope->SenderText();
  if (named != sender.key.UserID && !(named.empty() && code == GM_SNAPSHOT)) return false;
  const uint8_t from = PartyOf(room.members, conn);
  if ((from & kPartyObserver) != 0 && code != GM_CHAT) return false;
  const uint8_t receiver = PartyOf(room.members, to);
  return (receiver & kPartyObserver) == 0 || room.summary.ObserversAllowed != 0;
}

}  // namespace wz::service
