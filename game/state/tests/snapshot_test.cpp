#include "game/state/snapshot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

namespace wz::game {
namespace {

// This game's map markers, which the snapshot carries along.
constexpr MapMarkers kBusyMarkers{{10, 20}, {30, 40}};

// A game with a distinct value in every field the snapshot carries.
Game BusyGame() {
  Game game;
  game.sky_picture_count = 4;
  game.wind = {1.25f, 2.5f};
  game.shot.player = 2;
  game.shot.club = 7;
  game.shot.swing_kind = SWING_IRON;
  game.shot.lie_difficulty = 3;
  game.shot.ball = {1.0f, 2.0f, 3.0f};
  game.shot.ball_speed = 88.5f;
  game.pin = {{-2.0f, 7.5f, 390.0f}, 3};
  MatchState& m = game.match;
  m.game_state = STATE_AIM;
  m.team_play = 1;
  m.player_count = 4;
  m.current_hole = 11;
  m.current_player = 2;
  m.nearest_winner = 1;
  m.longest_winner = -1;
  m.master = 0;
  m.shot_counter = 5;
  m.pot = 40;
  m.pin = {-2.0f, 7.5f, 390.0f};
  m.green_point = {-1.0f, 7.0f, 388.0f};
  m.team_order = {1, 2};
  m.tee_order = {3, 1, 0, 2};
  for (size_t i = 0; i < 4; ++i) {
    PlayerState& p = game.players[i];
    const auto n = static_cast<int>(i);
    p.balls = 1000 + n;
    p.golfer_type = static_cast<uint8_t>(n + 1);
    p.colour = static_cast<uint8_t>(n);
    p.level = static_cast<uint8_t>(10 + n);
    p.sex = static_cast<uint8_t>(n % 2);
    p.id = MakeField<kPlayerIdBytes>("PLAYER" + std::to_string(n));
    p.strokes_this_hole = static_cast<int16_t>(n + 2);
    p.score_against_par = -n;
    p.total_strokes = 40 + n;
    p.ball = {static_cast<float>(n), 1.5f, 100.0f + static_cast<float>(n)};
    p.last_club = static_cast<uint8_t>(n + 4);
    p.ready = 1;
    p.lie = static_cast<uint8_t>(n);
    p.previous_lie = static_cast<uint8_t>(n + 1);
    p.holed = n == 3;
    p.ground_normal = {0.0f, 1.0f, 0.0f};
    for (size_t h = 0; h < p.strokes_per_hole.size(); ++h) {
      p.strokes_per_hole[h] = static_cast<uint8_t>(h + i);
    }
    p.time_outs = static_cast<uint8_t>(n);
    p.give_vote = static_cast<uint8_t>(n % 2);
  }
  return game;
}

int32_t I32At(const std::vector<uint8_t>& bytes, size_t offset) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= uint32_t{bytes[offset + i]} << (8 * i);
  return static_cast<int32_t>(v);
}

void PutI32(std::vector<uint8_t>& bytes, size_t offset, int32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(uint32_t(value) >> (8 * i));
}

TEST(SnapshotTest, FieldsLieAtTheirOffsets) {
  const auto bytes = SaveSnapshot(BusyGame(), kBusyMarkers);
  ASSERT_EQ(bytes.size(), kGameSnapshotBytes);
  EXPECT_EQ(bytes[8], 2);                 // shot player
  EXPECT_EQ(bytes[8 + 8], 7);             // shot club
  EXPECT_EQ(bytes[122], 3);               // sky index
  EXPECT_EQ(I32At(bytes, 123), static_cast<int32_t>(STATE_AIM));
  EXPECT_EQ(bytes[127], 1);
  EXPECT_EQ(I32At(bytes, 132), 11);
  EXPECT_EQ(I32At(bytes, 156), 40);
  EXPECT_EQ(I32At(bytes, 196), 40);       // second marker pair, second value
  EXPECT_EQ(bytes[201], 2);               // team order of team 1
  EXPECT_EQ(I32At(bytes, 202 + 12), 1003);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[234 + 13])), "PLAYER1");
  EXPECT_EQ(bytes[286], 3);               // tee order
  EXPECT_EQ(bytes[290 + 6], 5);           // player 3's strokes this hole
  EXPECT_EQ(bytes[470 + 18 + 17], 18);    // player 1's strokes on hole 17
  EXPECT_EQ(bytes[545], 3);               // player 3's time-outs
  EXPECT_EQ(bytes[549], 1);               // player 3's give vote
}

TEST(SnapshotTest, RestoredGameSavesTheSameBytes) {
  const Game sender = BusyGame();
  const auto bytes = SaveSnapshot(sender, kBusyMarkers);

  Game receiver;
  receiver.sky_picture_count = 4;
  receiver.players[1].won_this_hole = 77;  // not carried: stays the receiver's own
  receiver.hole.par = 5;                   // hole data come from the receiver's own files
  MapMarkers markers;
  ASSERT_TRUE(RestoreSnapshot(receiver, markers, bytes));
  EXPECT_EQ(SaveSnapshot(receiver, markers), bytes);
  EXPECT_EQ(markers, kBusyMarkers);
  EXPECT_EQ(receiver.match, sender.match);
  EXPECT_EQ(receiver.shot, sender.shot);
  EXPECT_EQ(receiver.wind, sender.wind);
  EXPECT_EQ(receiver.pin, sender.pin);
  EXPECT_EQ(receiver.players[2].strokes_per_hole, sender.players[2].strokes_per_hole);
  EXPECT_EQ(receiver.players[1].won_this_hole, 77);
  EXPECT_EQ(receiver.hole.par, 5);
}

struct SpoilCase {
  std::string name;
  std::function<void(std::vector<uint8_t>&)> spoil;
};

class SnapshotRefusalTest : public ::testing::TestWithParam<SpoilCase> {};

TEST_P(SnapshotRefusalTest, BrokenSnapshotLeavesTheGameUnchanged) {
  auto bytes = SaveSnapshot(BusyGame(), kBusyMarkers);
  GetParam().spoil(bytes);
  Game receiver;
  receiver.sky_picture_count = 4;
  MapMarkers markers;
  const auto before = SaveSnapshot(receiver, markers);
  EXPECT_FALSE(RestoreSnapshot(receiver, markers, bytes));
  EXPECT_EQ(SaveSnapshot(receiver, markers), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SnapshotRefusalTest,
    ::testing::Values(
        SpoilCase{"short", [](auto& b) { b.resize(549); }},
        SpoilCase{"unknown_state", [](auto& b) { PutI32(b, 123, 3); }},
        SpoilCase{"no_players", [](auto& b) { PutI32(b, 128, 0); }},
        SpoilCase{"five_players", [](auto& b) { PutI32(b, 128, 5); }},
        SpoilCase{"hole_18", [](auto& b) { PutI32(b, 132, 18); }},
        SpoilCase{"current_player_4", [](auto& b) { PutI32(b, 136, 4); }},
        SpoilCase{"nearest_winner_4", [](auto& b) { PutI32(b, 140, 4); }},
        SpoilCase{"master_minus_1", [](auto& b) { PutI32(b, 148, -1); }},
        SpoilCase{"team_order_7", [](auto& b) { b[200] = 7; }},
        SpoilCase{"tee_order_4", [](auto& b) { b[289] = 4; }},
        SpoilCase{"shot_club_14", [](auto& b) { b[16] = 14; }},
        SpoilCase{"sky_index_past_count", [](auto& b) { b[122] = 4; }},
        SpoilCase{"last_club_20", [](auto& b) { b[378] = 20; }},
        SpoilCase{"lie_9", [](auto& b) { b[399] = 9; }},
        SpoilCase{"wind_speed_nan",
                  [](auto& b) { PutI32(b, 4, 0x7FC00000); }},
        SpoilCase{"ball_infinite", [](auto& b) { PutI32(b, 330, 0x7F800000); }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace wz::game
