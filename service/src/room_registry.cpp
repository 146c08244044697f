#include "room_registry.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace wz::service {
namespace {

uint8_t PlayerPlaces(uint8_t max_players) {
  return std::clamp<uint8_t>(max_players, 1, TRoomSummary::kMaxPlayers);
}

}  // namespace

void RoomRegistry::EndGame(Room& room) {
  if (!room.game.Begun() || room.game.Closed()) return;
  room.game.MarkClosed();
  if (game_over_) game_over_(room.game);
}

void RoomRegistry::CheckGameOver(Room& room) {
  if (room.game.Finished()) EndGame(room);
}

void RoomRegistry::Erase(std::map<uint16_t, Room>::iterator room) {
  EndGame(room->second);
  rooms_.erase(room);
}

std::optional<uint16_t> RoomRegistry::Create(const TUserKey& creator,
                                             const RoomCreateRequest& request) {
  ForgetConnection(creator.ConnNo);
  uint32_t number = 0;
  for (const auto& [taken, room] : rooms_) {
    if (taken != number) break;
    ++number;
  }
  if (number > UINT16_MAX) return std::nullopt;

  Room room{.number = static_cast<uint16_t>(number),
            .summary = request.room,
            .members = RoomMembers(creator, PlayerPlaces(request.room.MaxPlayers), clock_.TimeMs()),
            .told = {},
            .started = {},
            .game = {},
            .last_report = clock_.TimeMs()};
  room.summary.RoomNumber = room.number;
  room.summary.MaxPlayers = PlayerPlaces(request.room.MaxPlayers);
  room.summary.State = ROOMSTATE_WAITING;
  room.summary.ObserversAllowed = request.observers_allowed != 0 ? 1 : 0;
  ListMembers(room);
  rooms_.emplace(room.number, std::move(room));
  return static_cast<uint16_t>(number);
}

void RoomRegistry::ListMembers(Room& room) const {
  room.summary.PlayerKeys = {};
  const std::vector<RoomMember>& players = room.members.Players();
  for (size_t i = 0; i < players.size() && i < TRoomSummary::kMaxPlayers; ++i) {
    room.summary.PlayerKeys[i] = players[i].key;
  }
  room.summary.PlayerCount = static_cast<uint8_t>(players.size());
}

void RoomRegistry::BeginGame(Room& room) {
  RoomGame::Course course;
  course.level = room.summary.GameLevel;
  course.club = room.summary.Club;
  course.course = room.summary.Course;
  course.holes = courses_.Of(course.club, course.course);
  course.holes_known = courses_.Knows(course.club, course.course);
  course.room = room.number;
  EndGame(room);
  std::vector<RoomGame::Entrant> entrants;
  for (const RoomMember& player : room.members.Players()) {
    const auto told = room.told.find(player.key.ConnNo);
    entrants.push_back({player.key, told == room.told.end() ? RoomTerms{} : told->second});
  }
  const auto host_terms = room.told.find(room.members.HostConn());
  room.game = RoomGame(course, entrants,
                       host_terms == room.told.end() ? RoomTerms{} : host_terms->second);
  for (const RoomMember& player : room.members.Players()) {
    const auto started = room.started.find(player.key.ConnNo);
    if (started != room.started.end()) room.game.StartTerms(player.key.UserID, started->second);
  }
  room.started.clear();
}

RoomRegistry::UpdateResult RoomRegistry::Update(int32_t sender, const RoomUpdate& update) {
  const auto found = rooms_.find(update.room_number);
  if (found == rooms_.end()) return UpdateResult::kUnknownRoom;
  Room& room = found->second;
  if (!room.IsHost(sender)) return UpdateResult::kNotHost;
  if (update.state == ROOMSTATE_NONE) {
    Erase(found);
    return UpdateResult::kClosed;
  }
  const uint8_t was = room.summary.State;
  room.summary = update.room;
  room.summary.RoomNumber = room.number;
  room.summary.State = update.state == ROOMSTATE_PLAYING ? ROOMSTATE_PLAYING : ROOMSTATE_WAITING;
  room.summary.ObserversAllowed = update.observers_allowed != 0 ? 1 : 0;
  // The places are the room's from its creation.
  room.summary.MaxPlayers = room.members.PlayerPlaces();
  ListMembers(room);
  if (room.summary.State == ROOMSTATE_PLAYING && was != ROOMSTATE_PLAYING) BeginGame(room);
  if (room.summary.State == ROOMSTATE_WAITING && was == ROOMSTATE_PLAYING && room.game.Begun()) {
    room.game.HostBack(room.members.Players()[0].key.UserID);
  }
  CheckGameOver(room);
  room.last_report = clock_.TimeMs();
  return UpdateResult::kApplied;
}

std::optional<RoomRegistry::JoinAsk> RoomRegistry::TakeJoinAsk(int32_t conn) {
  const auto found = join_asks_.find(conn);
  if (found == join_asks_.end()) return std::nullopt;
  const JoinAsk ask = found->second;
  join_asks_.erase(found);
  return ask;
}

const RoomRegistry::JoinAsk* RoomRegistry::JoinAskOf(int32_t conn) const {
  const auto found = join_asks_.find(conn);
  return found == join_asks_.end() ? nullptr : &found->second;
}

bool RoomRegistry::Admit(uint16_t number, const TUserKey& key, RoomMembers::Role role) {
  LeaveAllBut(number, key.ConnNo);
  Room* room = Find(number);
  if (room == nullptr || !room->members.Add(role, key, clock_.TimeMs())) return false;
  ListMembers(*room);
  return true;
}

void RoomRegistry::Told(Room& room, int32_t member, const TRoomState& state) {
  const RoomTerms terms = TermsOf(state);
  room.told[member] = terms;
  // What the host tells the room is the room as the host keeps it.
  room.told[room.members.HostConn()] = terms;
  room.summary.ObserversAllowed = state.ObserversAllowed != 0 ? 1 : 0;
}

void RoomRegistry::Started(Room& room, const TUserKey& member, const RoomTerms& terms) {
  // The room's texts may go out before or after its host reports that it plays.
  if (room.Playing()) {
    room.game.StartTerms(member.UserID, terms);
  } else {
    room.started[member.ConnNo] = terms;
  }
}

void RoomRegistry::Drop(uint16_t number, int32_t conn, bool departing) {
  const auto found = rooms_.find(number);
  if (found == rooms_.end()) return;
  Room& room = found->second;
  const RoomMember* member = room.members.Find(conn);
  const std::string user_id = member != nullptr ? member->key.UserID : std::string();
  const std::optional<RoomMembers::Role> role = room.members.Remove(conn, departing);
  if (!departing) room.members.ForgetDeparted(conn);
  room.told.erase(conn);
  room.started.erase(conn);
  if (role == RoomMembers::Role::kPlayer && room.game.Begun()) room.game.PlayerLeft(user_id);
  if (room.members.Players().empty()) {
    Erase(found);
    return;
  }
  ListMembers(room);
  CheckGameOver(room);
}

void RoomRegistry::ForgetConnection(int32_t conn) {
  join_asks_.erase(conn);
  LeaveAllBut(std::nullopt, conn);
}

void RoomRegistry::LeaveAllBut(std::optional<uint16_t> kept, int32_t conn) {
  std::vector<uint16_t> numbers;
  for (const auto& [number, room] : rooms_) {
    if (number != kept && (room.members.RoleOf(conn) || room.members.IsDeparted(conn))) {
      numbers.push_back(number);
    }
  }
  for (const uint16_t number : numbers) Drop(number, conn, false);
}

void RoomRegistry::ExpireStale() {
  const TimeStamp now = clock_.TimeMs();
  for (auto it = rooms_.begin(); it != rooms_.end();) {
    const auto next = std::next(it);
    if (HasElapsed(now, it->second.last_report, expiry_ms_)) Erase(it);
    it = next;
  }
}

const RoomRegistry::Room* RoomRegistry::Find(uint16_t number) const {
  const auto found = rooms_.find(number);
  return found == rooms_.end() ? nullptr : &found->second;
}

RoomRegistry::Room* RoomRegistry::Find(uint16_t number) {
  return const_cast<Room*>(std::as_const(*this).Find(number));
}

const RoomRegistry::Room* RoomRegistry::RoomOf(int32_t conn) const {
  for (const auto& [number, room] : rooms_) {
    if (room.members.RoleOf(conn)) return &room;
  }
  return nullptr;
}

RoomRegistry::Room* RoomRegistry::RoomOf(int32_t conn) {
  return const_cast<Room*>(std::as_const(*this).RoomOf(conn));
}

RoomListAnswer RoomRegistry::Page(uint8_t kind, uint16_t page) const {
  std::vector<const Room*> listed;
  for (const auto& [number, room] : rooms_) {
    const bool wanted = kind == kListWaiting      ? room.summary.State == ROOMSTATE_WAITING
                        : kind == kListObservable ? room.summary.ObserversAllowed != 0
                                                  : true;
    if (wanted) listed.push_back(&room);
  }
  RoomListAnswer answer;
  answer.page_count = static_cast<uint16_t>((listed.size() + kPageRows - 1) / kPageRows);
  const size_t first = size_t{page} * kPageRows;
  for (size_t i = first; i < listed.size() && i < first + kPageRows; ++i) {
    answer.rooms.push_back(listed[i]->summary);
  }
  return answer;
}

}  // namespace wz::service
