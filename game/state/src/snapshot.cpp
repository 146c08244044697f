#include "game/state/snapshot.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry/surface_kind.h"
#include "game/records/game_phase.h"
#include "game/records/record_codec.h"

namespace wz {

namespace {

// Where each field lies in the snapshot. Arrays of four are indexed by player number.
namespace at {
constexpr size_t kWind = 0;
constexpr size_t kShot = 8;
constexpr size_t kPin = 110;
constexpr size_t kGameState = 123;
constexpr size_t kTeamPlay = 127;
constexpr size_t kPlayerCount = 128;
constexpr size_t kCurrentHole = 132;
constexpr size_t kCurrentPlayer = 136;
constexpr size_t kNearestWinner = 140;
constexpr size_t kLongestWinner = 144;
constexpr size_t kMaster = 148;
constexpr size_t kShotCounter = 152;
constexpr size_t kPot = 156;
constexpr size_t kMatchPin = 160;
constexpr size_t kGreenPoint = 172;
constexpr size_t kFirstMarkers = 184;
constexpr size_t kSecondMarkers = 192;
constexpr size_t kTeamOrder = 200;
constexpr size_t kBalls = 202;
constexpr size_t kGolferType = 218;
constexpr size_t kColour = 222;
constexpr size_t kLevel = 226;
constexpr size_t kSex = 230;
constexpr size_t kId = 234;
constexpr size_t kTeeOrder = 286;
constexpr size_t kStrokesThisHole = 290;
constexpr size_t kScoreAgainstPar = 298;
constexpr size_t kTotalStrokes = 314;
constexpr size_t kBall = 330;
constexpr size_t kLastClub = 378;
constexpr size_t kReady = 382;
constexpr size_t kLie = 398;
constexpr size_t kPreviousLie = 402;
constexpr size_t kHoled = 406;
constexpr size_t kGroundNormal = 422;
constexpr size_t kStrokesPerHole = 470;
constexpr size_t kTimeOuts = 542;
constexpr size_t kGiveVote = 546;
}  // namespace at
static_assert(at::kGiveVote + kMaxPlayers == kGameSnapshotBytes);

bool IsPlayerNumber(int32_t n) { return n >= 0 && n < kMaxPlayers; }
bool IsWinner(int32_t n) { return n == -1 || IsPlayerNumber(n); }
// A lie is a surface kind, or none (stored as the byte 255).
bool IsLie(uint8_t lie) { return lie < kSurfaceKindCount || lie == 0xFF; }

struct SharedState {
  WindState wind;
  ShotRecord shot;
  PinRecord pin;
  MatchState match;
  PlayerSlots players;
};

bool IsValid(const SharedState& s, int32_t sky_picture_count) {
  const MatchState& m = s.match;
  bool ok = IsValidWindState(s.wind) && IsValidShotRecord(s.shot) && IsLie(s.shot.lie) &&
            IsLie(s.shot.start_lie) && IsValidPinRecord(s.pin, sky_picture_count) &&
            IsKnownGameState(m.game_state) && m.player_count >= 1 &&
            m.player_count <= kMaxPlayers && m.current_hole >= 0 && m.current_hole < kHoleCount &&
            IsPlayerNumber(m.current_player) && IsPlayerNumber(m.master) &&
            IsWinner(m.nearest_winner) && IsWinner(m.longest_winner) && IsFinite(m.pin) &&
            IsFinite(m.green_point);
  for (uint8_t p : m.team_order) ok = ok && p < kMaxPlayers;
  for (uint8_t p : m.tee_order) ok = ok && p < kMaxPlayers;
  for (const PlayerState& player : s.players) {
    ok = ok && IsFinite(player.ball) && IsFinite(player.ground_normal) &&
         player.last_club < kClubCount && IsLie(player.lie) && IsLie(player.previous_lie);
  }
  return ok;
}

// The snapshot's fields over `match` and `players`, whose other fields stay.
SharedState ReadShared(RecordReader& r, const MatchState& match, const PlayerSlots& players) {
  SharedState s;
  s.wind = ReadWindStateAt(r, at::kWind);
  s.shot = ReadShotRecordAt(r, at::kShot);
  s.pin = ReadPinRecordAt(r, at::kPin);
  s.match = match;
  s.players = players;

  MatchState& m = s.match;
  m.game_state = r.I32At(at::kGameState);
  m.team_play = r.U8At(at::kTeamPlay);
  m.player_count = r.I32At(at::kPlayerCount);
  m.current_hole = r.I32At(at::kCurrentHole);
  m.current_player = r.I32At(at::kCurrentPlayer);
  m.nearest_winner = r.I32At(at::kNearestWinner);
  m.longest_winner = r.I32At(at::kLongestWinner);
  m.master = r.I32At(at::kMaster);
  m.shot_counter = r.I32At(at::kShotCounter);
  m.pot = r.I32At(at::kPot);
  m.pin = r.Vector3At(at::kMatchPin);
  m.green_point = r.Vector3At(at::kGreenPoint);
  for (size_t i = 0; i < 2; ++i) {
    m.first_markers[i] = r.I32At(at::kFirstMarkers + 4 * i);
    m.second_markers[i] = r.I32At(at::kSecondMarkers + 4 * i);
    m.team_order[i] = r.U8At(at::kTeamOrder + i);
  }
  for (size_t i = 0; i < kMaxPlayers; ++i) {
    PlayerState& p = s.players[i];
    m.tee_order[i] = r.U8At(at::kTeeOrder + i);
    p.balls = r.I32At(at::kBalls + 4 * i);
    p.golfer_type = r.U8At(at::kGolferType + i);
    p.colour = r.U8At(at::kColour + i);
    p.level = r.U8At(at::kLevel + i);
    p.sex = r.U8At(at::kSex + i);
    p.id = r.CharsAt<kPlayerIdBytes>(at::kId + kPlayerIdBytes * i);
    p.strokes_this_hole = r.I16At(at::kStrokesThisHole + 2 * i);
    p.score_against_par = r.I32At(at::kScoreAgainstPar + 4 * i);
    p.total_strokes = r.I32At(at::kTotalStrokes + 4 * i);
    p.ball = r.Vector3At(at::kBall + 12 * i);
    p.last_club = r.U8At(at::kLastClub + i);
    p.ready = r.I32At(at::kReady + 4 * i);
    p.lie = r.U8At(at::kLie + i);
    p.previous_lie = r.U8At(at::kPreviousLie + i);
    p.holed = r.I32At(at::kHoled + 4 * i);
    p.ground_normal = r.Vector3At(at::kGroundNormal + 12 * i);
    r.BytesAt(at::kStrokesPerHole + kHoleCount * i, p.strokes_per_hole);
    p.time_outs = r.U8At(at::kTimeOuts + i);
    p.give_vote = r.U8At(at::kGiveVote + i);
  }
  return s;
}

}  // namespace

std::vector<uint8_t> SaveSnapshot(const Game& game) {
  RecordWriter w(kGameSnapshotBytes);
  const MatchState& m = game.match;
  WriteWindStateAt(w, at::kWind, game.wind);
  WriteShotRecordAt(w, at::kShot, game.shot);
  WritePinRecordAt(w, at::kPin, game.pin);
  w.I32At(at::kGameState, m.game_state);
  w.U8At(at::kTeamPlay, m.team_play);
  w.I32At(at::kPlayerCount, m.player_count);
  w.I32At(at::kCurrentHole, m.current_hole);
  w.I32At(at::kCurrentPlayer, m.current_player);
  w.I32At(at::kNearestWinner, m.nearest_winner);
  w.I32At(at::kLongestWinner, m.longest_winner);
  w.I32At(at::kMaster, m.master);
  w.I32At(at::kShotCounter, m.shot_counter);
  w.I32At(at::kPot, m.pot);
  w.Vector3At(at::kMatchPin, m.pin);
  w.Vector3At(at::kGreenPoint, m.green_point);
  for (size_t i = 0; i < 2; ++i) {
    w.I32At(at::kFirstMarkers + 4 * i, m.first_markers[i]);
    w.I32At(at::kSecondMarkers + 4 * i, m.second_markers[i]);
    w.U8At(at::kTeamOrder + i, m.team_order[i]);
  }
  for (size_t i = 0; i < kMaxPlayers; ++i) {
    const PlayerState& p = game.players[i];
    w.U8At(at::kTeeOrder + i, m.tee_order[i]);
    w.I32At(at::kBalls + 4 * i, p.balls);
    w.U8At(at::kGolferType + i, p.golfer_type);
    w.U8At(at::kColour + i, p.colour);
    w.U8At(at::kLevel + i, p.level);
    w.U8At(at::kSex + i, p.sex);
    w.CharsAt(at::kId + kPlayerIdBytes * i, p.id);
    w.I16At(at::kStrokesThisHole + 2 * i, p.strokes_this_hole);
    w.I32At(at::kScoreAgainstPar + 4 * i, p.score_against_par);
    w.I32At(at::kTotalStrokes + 4 * i, p.total_strokes);
    w.Vector3At(at::kBall + 12 * i, p.ball);
    w.U8At(at::kLastClub + i, p.last_club);
    w.I32At(at::kReady + 4 * i, p.ready);
    w.U8At(at::kLie + i, p.lie);
    w.U8At(at::kPreviousLie + i, p.previous_lie);
    w.I32At(at::kHoled + 4 * i, p.holed);
    w.Vector3At(at::kGroundNormal + 12 * i, p.ground_normal);
    w.BytesAt(at::kStrokesPerHole + kHoleCount * i, p.strokes_per_hole);
    w.U8At(at::kTimeOuts + i, p.time_outs);
    w.U8At(at::kGiveVote + i, p.give_vote);
  }
  return w.Take();
}

std::optional<CheckedSnapshot> CheckSnapshot(std::span<const uint8_t> bytes,
                                             int32_t sky_picture_count) {
  if (bytes.size() < kGameSnapshotBytes) return std::nullopt;
  RecordReader reader(bytes.first(kGameSnapshotBytes));
  // Every field the check reads is carried by the snapshot, so any base will do.
  const SharedState shared = ReadShared(reader, MatchState{}, PlayerSlots{});
  if (reader.Failed() || !IsValid(shared, sky_picture_count)) return std::nullopt;
  CheckedSnapshot snapshot;
  std::copy_n(bytes.begin(), kGameSnapshotBytes, snapshot.bytes_.begin());
  snapshot.hole_ = shared.match.current_hole;
  return snapshot;
}

void ApplySnapshot(Game& game, const CheckedSnapshot& snapshot) {
  RecordReader reader(snapshot.bytes_);
  const SharedState shared = ReadShared(reader, game.match, game.players);
  game.wind = shared.wind;
  game.shot = shared.shot;
  game.pin = shared.pin;
  game.match = shared.match;
  game.players = shared.players;
}

bool RestoreSnapshot(Game& game, std::span<const uint8_t> bytes) {
  const std::optional<CheckedSnapshot> snapshot = CheckSnapshot(bytes, game.sky_picture_count);
  if (!snapshot) return false;
  ApplySnapshot(game, *snapshot);
  return true;
}

}  // namespace wz
