#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/flight/trajectory.h"
#include "game/shell/blank_screen.h"
#include "game/shell/game_session.h"
#include "game/shell/hole_models.h"
#include "game/state/model_course.h"
#include "game/testing/fake_services.h"
#include "game/testing/temp_install.h"
#include "game_harness/fake_relay.h"
#include "protocol/start_ini/start_settings.h"
#include "protocol/game_setup/game_level.h"
#include "protocol/game_setup/game_mode.h"

namespace wz::game::testing {

// How a room is set up.
struct RoomSetup {
  int players = 2;
  GameMode game_mode = GameMode::kStrokePlay;
  int start_hole = 0;
  int end_hole = 0;
  int betting = 10;
  GameLevel game_level = GameLevel::kEasy;
  bool team_play = false;
  bool observers_allowed = false;
  bool opt_give = false;
  int balls = 200;
};

// One ball path as a game played it.
struct PlayedPath {
  int32_t hole = 0;
  uint8_t shooter = 0;
  Trajectory path;
};

// The games of one room in one process, linked through a fake relay, on one virtual clock.
class GameHarness {
 public:
  explicit GameHarness(RoomSetup setup);
  ~GameHarness();

  // Adds an observer that joins the running game (its client then tells the host's game).
  size_t AddJoiningObserver(const std::string& id);

  // Runs frames until every game has closed or `max_frames` have passed; `each_frame` runs after
  // every frame. Returns whether every game closed.
  bool Run(int max_frames, const std::function<void(int frame)>& each_frame = nullptr);

  size_t MemberCount() const { return members_.size(); }
  GameSession& Session(size_t member);
  GameInstance& Instance(size_t member);
  FakeRelay& Relay() { return relay_; }
  VirtualClock& Clock() { return clock_; }
  const RoomSetup& Setup() const { return setup_; }
  const std::vector<PlayedPath>& Paths(size_t member) const;
  bool Left(size_t member) const;

  // The member quits with the close button at its next turn; its client then tells the others.
  void LeaveAtNextTurn(size_t member);

  static constexpr uint32_t kFrameMs = 10;

 private:
  struct Member;
  void Step(Member& member);
  void Script(Member& member);
  void AddMember(const std::string& id, StartSettings start, bool observer);

  RoomSetup setup_;
  VirtualClock clock_{50000};
  FixedCalendar calendar_;
  FakeRelay relay_;
  std::vector<std::unique_ptr<Member>> members_;
};

}  // namespace wz::game::testing
