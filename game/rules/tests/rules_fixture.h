#pragma once

#include <string>
#include <vector>

#include "game/rules/rules_services.h"
#include "game/state/game.h"
#include "game/testing/fake_services.h"
#include "protocol/game_setup/game_level.h"

namespace wz::game::testing {

class RecordingScreen final : public RulesScreen {
 public:
  void PlayNotifySound() override { log.push_back("notify"); }
  void RedrawForState() override { log.push_back("redraw"); }
  void PresentFrame() override { ++presents; }
  void Pause(uint32_t milliseconds) override { paused_ms += milliseconds; }
  void DestroyGameWindow() override { log.push_back("destroy"); }
  std::vector<std::string> log;
  int presents = 0;
  uint32_t paused_ms = 0;
};

class RecordingTurns final : public TurnFlow {
 public:
  void BeginTurn() override { log.push_back("begin_turn"); }
  void OrderByLastHole() override { log.push_back("order"); }
  std::vector<std::string> log;
};

// One game of a room with recording services.
struct RulesHarness {
  FakeCourse course;
  RecordingChat chat;
  RecordingOutbox outbox;
  RecordingScreen screen;
  RecordingTurns turns;
  RulesServices services{course, chat, outbox, screen, turns};
};

inline const char* const kPlayerIds[kMaxPlayers] = {"ALICE", "BOB", "CAROL", "DAVE"};

// A game of `players` players at game level 1 on hole 0 of 0..end_hole, par 4, seen from
// player `me` (10 for an observer), with texts that show their placeholders.
inline Game RulesGame(int32_t players, int32_t me, int32_t balls = 100) {
  Game game;
  StartSettings& start = game.config.start;
  start.game_level = LevelNumber(GameLevel::kEasy);
  start.betting = 10;
  start.max_players = players;
  start.my_no = me;
  start.my_observer = me >= kMaxPlayers;
  game.match.player_count = players;
  game.match.players_at_start = players;
  game.hole.par = 4;
  game.pin.position = Vector3(0.0f, 5.0f, 200.0f);
  game.match.pin = game.pin.position;
  for (int32_t i = 0; i < players; ++i) {
    PlayerState& p = game.players[static_cast<size_t>(i)];
    p.id = MakeField<kPlayerIdBytes>(kPlayerIds[i]);
    p.balls = balls;
    game.match.tee_order[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
  }
  for (size_t n = 0; n < game.config.strings.size(); ++n) {
    game.config.strings[n] = "T" + std::to_string(n) + " {id} {ballcount}";
  }
  return game;
}

}  // namespace wz::game::testing
