#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "course_holes.h"
#include "platform/base/clock.h"
#include "protocol/lobby/lobby_records.h"
#include "protocol/room/room_records.h"
#include "room_game.h"
#include "room_members.h"
#include "room_terms.h"

namespace wz::service {

// The rooms of the game server. The service numbers a room when it is created and learns its
// members from the join exchange it carries; only the room's host reports it, and a room whose
// reports stop expires.
class RoomRegistry {
 public:
  struct Room {
    uint16_t number = 0;
    TRoomSummary summary;  // as the host reports it, with the players the service knows
    RoomMembers members;
    // The mode and bet the host last told each member, in a room state or a join answer.
    std::map<int32_t, RoomTerms> told;
    // Those of the Start.ini the host sent a member ahead of its report that the room plays.
    std::map<int32_t, RoomTerms> started;
    RoomGame game;  // the room's current or last game
    TimeStamp last_report = 0;

    bool IsHost(int32_t conn) const { return members.IsHost(conn); }
    // The room plays a game its host has started and not yet ended.
    bool Playing() const { return summary.State == ROOMSTATE_PLAYING && game.Begun(); }
  };

  // A user's request to join a room, carried to its host and waiting for the answer.
  struct JoinAsk {
    uint16_t room = 0;
    bool observer = false;
  };

  enum class UpdateResult { kApplied, kClosed, kUnknownRoom, kNotHost };
  enum ListKind : uint8_t { kListAll = 0, kListWaiting = 1, kListObservable = 2 };

  // Called once for every game that is over for good: its result is in and no player's game may
  // report any more, its room has begun the next game, or its room is gone.
  using GameOver = std::function<void(RoomGame&)>;

  RoomRegistry(Clock& clock, uint32_t expiry_ms, CourseHoles courses, GameOver game_over = {})
      : clock_(clock),
        expiry_ms_(expiry_ms),
        courses_(std::move(courses)),
        game_over_(std::move(game_over)) {}
  RoomRegistry(const RoomRegistry&) = delete;
  RoomRegistry& operator=(const RoomRegistry&) = delete;

  // The room's game is closed once it is over for good.
  void CheckGameOver(Room& room);

  // Numbers a new room with the lowest free 16-bit number; empty when every number is taken.
  // The creator leaves any room it was a member of.
  std::optional<uint16_t> Create(const TUserKey& creator, const RoomCreateRequest& request);

  // Applies the host's report; its players are those the service knows, whatever it lists. A
  // game begins when the room turns to playing.
  UpdateResult Update(int32_t sender, const RoomUpdate& update);

  // The join exchange: a request carried to the host, then the host's acceptance, which makes the
  // asker a member (leaving any other room). False when the room has no place.
  void AskToJoin(int32_t conn, const JoinAsk& ask) { join_asks_[conn] = ask; }
  std::optional<JoinAsk> TakeJoinAsk(int32_t conn);
  const JoinAsk* JoinAskOf(int32_t conn) const;
  bool Admit(uint16_t number, const TUserKey& key, RoomMembers::Role role);

  // The host told a member the room's state.
  void Told(Room& room, int32_t member, const TRoomState& state);
  // The host sent a member the Start.ini of the room's game, with these terms.
  void Started(Room& room, const TUserKey& member, const RoomTerms& terms);

  // A member leaves the room or is removed from it; a player who leaves a running game leaves the
  // game. A room without players is gone. `departing`: it left by its own word.
  void Drop(uint16_t number, int32_t conn, bool departing);
  // A connection that closed or logged in elsewhere leaves every room.
  void ForgetConnection(int32_t conn);
  void ExpireStale();

  const Room* Find(uint16_t number) const;
  Room* Find(uint16_t number);
  // The room a connection is a member of, if any.
  const Room* RoomOf(int32_t conn) const;
  Room* RoomOf(int32_t conn);
  RoomListAnswer Page(uint8_t kind, uint16_t page) const;
  size_t Count() const { return rooms_.size(); }

 private:
  // The connection leaves every room but the one kept.
  void LeaveAllBut(std::optional<uint16_t> kept, int32_t conn);
  void ListMembers(Room& room) const;
  void BeginGame(Room& room);
  void EndGame(Room& room);
  void Erase(std::map<uint16_t, Room>::iterator room);

  Clock& clock_;
  uint32_t expiry_ms_;
  CourseHoles courses_;
  std::map<uint16_t, Room> rooms_;
  std::map<int32_t, JoinAsk> join_asks_;
  GameOver game_over_;
};

}  // namespace wz::service
