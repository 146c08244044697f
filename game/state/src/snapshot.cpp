#include "game/state/snapshot.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry/surface_kind.h"
#include "game/records/game_phase.h"
#include "game/records/record_codec.h"

namespace wz::game {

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
  MapMarkers markers;
  bool known_state = false;  // the game state names a phase
};

bool IsValid(const SharedState& s, int32_t sky_picture_count) {
  const MatchState& m = s.match;
  bool ok = IsValidWindState(s.wind) && IsValidShotRecord(s.shot) && IsLie(s.shot.lie) &&
            IsLie(s.shot.start_lie) && IsValidPinRecord(s.pin, sky_picture_count) &&
            s.known_state && m.player_count >= 1 &&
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
SharedState ReadShared(ByteReader& r, const MatchState& match, const PlayerSlots& players) {
  SharedState s;
  s.wind = ReadWindStateAt(r, at::kWind);
  s.shot = ReadShotRecordAt(r, at::kShot);
  s.pin = ReadPinRecordAt(r, at::kPin);
  s.match = match;
  s.players = players;

  MatchState& m = s.match;
  const int32_t state = r.At(at::kGameState).I32();
  s.known_state = IsKnownGameState(state);
  m.game_state = s.known_state ? static_cast<GameState>(state) : STATE_STARTUP;
  m.team_play = r.At(at::kTeamPlay).U8();
  m.player_count = r.At(at::kPlayerCount).I32();
  m.current_hole = r.At(at::kCurrentHole).I32();
  m.current_player = r.At(at::kCurrentPlayer).I32();
  m.nearest_winner = r.At(at::kNearestWinner).I32();
  m.longest_winner = r.At(at::kLongestWinner).I32();
  m.master = r.At(at::kMaster).I32();
  m.shot_counter = r.At(at::kShotCounter).I32();
  m.pot = r.At(at::kPot).I32();
  m.pin = ReadVector3(r.At(at::kMatchPin));
  m.green_point = ReadVector3(r.At(at::kGreenPoint));
  for (size_t i = 0; i < 2; ++i) {
    s.markers.pin[i] = r.At(at::kFirstMarkers + 4 * i).I32();
    s.markers.tee[i] = r.At(at::kSecondMarkers + 4 * i).I32();
    m.team_order[i] = r.At(at::kTeamOrder + i).U8();
  }
  for (size_t i = 0; i < kMaxPlayers; ++i) {
    PlayerState& p = s.players[i];
    m.tee_order[i] = r.At(at::kTeeOrder + i).U8();
    p.balls = r.At(at::kBalls + 4 * i).I32();
    p.golfer_type = r.At(at::kGolferType + i).U8();
    p.colour = r.At(at::kColour + i).U8();
    p.level = r.At(at::kLevel + i).U8();
    p.sex = r.At(at::kSex + i).U8();
    p.id = ReadCharField<kPlayerIdBytes>(r.At(at::kId + kPlayerIdBytes * i));
    p.strokes_this_hole = r.At(at::kStrokesThisHole + 2 * i).I16();
    p.score_against_par = r.At(at::kScoreAgainstPar + 4 * i).I32();
    p.total_strokes = r.At(at::kTotalStrokes + 4 * i).I32();
    p.ball = ReadVector3(r.At(at::kBall + 12 * i));
    p.last_club = r.At(at::kLastClub + i).U8();
    p.ready = r.At(at::kReady + 4 * i).I32();
    p.lie = r.At(at::kLie + i).U8();
    p.previous_lie = r.At(at::kPreviousLie + i).U8();
    p.holed = r.At(at::kHoled + 4 * i).I32();
    p.ground_normal = ReadVector3(r.At(at::kGroundNormal + 12 * i));
    r.At(at::kStrokesPerHole + kHoleCount * i).BytesInto(p.strokes_per_hole);
    p.time_outs = r.At(at::kTimeOuts + i).U8();
    p.give_vote = r.At(at::kGiveVote + i).U8();
  }
  return s;
}

}  // namespace

std::vector<uint8_t> SaveSnapshot(const Game& game, const MapMarkers& markers) {
  ByteWriter w = FixedRecordWriter(kGameSnapshotBytes);
  const MatchState& m = game.match;
  WriteWindStateAt(w, at::kWind, game.wind);
  WriteShotRecordAt(w, at::kShot, game.shot);
  WritePinRecordAt(w, at::kPin, game.pin);
  w.At(at::kGameState).I32(static_cast<int32_t>(m.game_state));
  w.At(at::kTeamPlay).U8(m.team_play);
  w.At(at::kPlayerCount).I32(m.player_count);
  w.At(at::kCurrentHole).I32(m.current_hole);
  w.At(at::kCurrentPlayer).I32(m.current_player);
  w.At(at::kNearestWinner).I32(m.nearest_winner);
  w.At(at::kLongestWinner).I32(m.longest_winner);
  w.At(at::kMaster).I32(m.master);
  w.At(at::kShotCounter).I32(m.shot_counter);
  w.At(at::kPot).I32(m.pot);
  WriteVector3(w.At(at::kMatchPin), m.pin);
  WriteVector3(w.At(at::kGreenPoint), m.green_point);
  for (size_t i = 0; i < 2; ++i) {
    w.At(at::kFirstMarkers + 4 * i).I32(markers.pin[i]);
    w.At(at::kSecondMarkers + 4 * i).I32(markers.tee[i]);
    w.At(at::kTeamOrder + i).U8(m.team_order[i]);
  }
  for (size_t i = 0; i < kMaxPlayers; ++i) {
    const PlayerState& p = game.players[i];
    w.At(at::kTeeOrder + i).U8(m.tee_order[i]);
    w.At(at::kBalls + 4 * i).I32(p.balls);
    w.At(at::kGolferType + i).U8(p.golfer_type);
    w.At(at::kColour + i).U8(p.colour);
    w.At(at::kLevel + i).U8(p.level);
    w.At(at::kSex + i).U8(p.sex);
    WriteCharField(w.At(at::kId + kPlayerIdBytes * i), p.id);
    w.At(at::kStrokesThisHole + 2 * i).I16(p.strokes_this_hole);
    w.At(at::kScoreAgainstPar + 4 * i).I32(p.score_against_par);
    w.At(at::kTotalStrokes + 4 * i).I32(p.total_strokes);
    WriteVector3(w.At(at::kBall + 12 * i), p.ball);
    w.At(at::kLastClub + i).U8(p.last_club);
    w.At(at::kReady + 4 * i).I32(p.ready);
    w.At(at::kLie + i).U8(p.lie);
    w.At(at::kPreviousLie + i).U8(p.previous_lie);
    w.At(at::kHoled + 4 * i).I32(p.holed);
    WriteVector3(w.At(at::kGroundNormal + 12 * i), p.ground_normal);
    w.At(at::kStrokesPerHole + kHoleCount * i).Bytes(p.strokes_per_hole);
    w.At(at::kTimeOuts + i).U8(p.time_outs);
    w.At(at::kGiveVote + i).U8(p.give_vote);
  }
  return w.Take();
}

std::optional<CheckedSnapshot> CheckSnapshot(std::span<const uint8_t> bytes,
                                             int32_t sky_picture_count) {
  if (bytes.size() < kGameSnapshotBytes) return std::nullopt;
  ByteReader reader(bytes.first(kGameSnapshotBytes));
  // Every field the check reads is carried by the snapshot, so any base will do.
  const SharedState shared = ReadShared(reader, MatchState{}, PlayerSlots{});
  if (!reader.Ok() || !IsValid(shared, sky_picture_count)) return std::nullopt;
  CheckedSnapshot snapshot;
  std::copy_n(bytes.begin(), kGameSnapshotBytes, snapshot.bytes_.begin());
  snapshot.hole_ = shared.match.current_hole;
  return snapshot;
}

void ApplySnapshot(Game& game, MapMarkers& markers, const CheckedSnapshot& snapshot) {
  ByteReader reader(snapshot.bytes_);
  const SharedState shared = ReadShared(reader, game.match, game.players);
  game.wind = shared.wind;
  game.shot = shared.shot;
  game.pin = shared.pin;
  game.match = shared.match;
  game.players = shared.players;
  markers = shared.markers;
}

bool RestoreSnapshot(Game& game, MapMarkers& markers, std::span<const uint8_t> bytes) {
  const std::optional<CheckedSnapshot> snapshot = CheckSnapshot(bytes, game.sky_picture_count);
  if (!snapshot) return false;
  ApplySnapshot(game, markers, *snapshot);
  return true;
}

}  // namespace wz::game
