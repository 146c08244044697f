#include "game_harness/game_harness.h"

#include <cmath>
#include <cstdio>

#include "engine/views/views.h"
#include "game/config/error_boxes.h"
#include "game/hud/scene_hud_views.h"
#include "game/shell/auto_player.h"
#include "game/shell/game_start.h"
#include "game/hud/hud_hit_areas.h"
#include "game_harness/harness_install.h"

namespace wz::game::testing {

// One game of the room with the pieces the harness gives it.
struct GameHarness::Member {
  class NoBoxes final : public ErrorBoxes {
   public:
    void ShowErrorBox(std::string_view) override {}
  };

  class SilentSound final : public SoundEffects {
   public:
    void PlaySoundEffect(int32_t) override {}
    void StopBackgroundMusic() override {}
  };

  // The window of a game in a test: closing marks it, pauses move the shared virtual clock.
  class TestWindow final : public GameWindowControl {
   public:
    explicit TestWindow(VirtualClock& clock) : clock_(clock) {}
    void DestroyGameWindow() override { destroyed = true; }
    void Pause(uint32_t milliseconds) override { clock_.Advance(milliseconds); }
    void MinimiseGameWindow() override {}
    bool destroyed = false;

   private:
    VirtualClock& clock_;
  };

  // A screen that draws nothing but, as the views do at every turn, puts the overview map's pin
  // and tee markers where the map shows them, so the map clicks aim as on a real screen.
  class MarkerScreen final : public BlankScreen {
   public:
    void SetGame(GameInstance* game) { game_ = game; }
    void UpdateCameras() override {
      if (game_ != nullptr) {
        KeepOverviewMarkers(game_->own.markers,
                            OverviewMarkerPositions(ViewInputsOf(game_->game, game_->own)));
      }
    }

   private:
    GameInstance* game_ = nullptr;
  };

  TempInstall install;
  InstallPaths files = install.Paths();
  Rand15Generator random;
  ModelCourse course;
  RecordingMusic music;
  MarkerScreen screen;
  SilentSound sound;
  FileHoleModels holes{files, course};
  std::unique_ptr<TestWindow> window;
  std::unique_ptr<GameSession> session;
  size_t relay_member = 0;
  std::vector<PlayedPath> paths;
  GameState last_state = STATE_STARTUP;
  bool left = false;
  bool leave_at_turn = false;
  std::unique_ptr<AutoPlayer> player;
};

GameHarness::GameHarness(RoomSetup setup) : setup_(setup), relay_(setup.observers_allowed) {
  StartSettings start;
  start.game_name = "Test";
  start.club_code = kTestClub;
  start.club_name = "Test Club";
  start.start_hole = setup.start_hole;
  start.end_hole = setup.end_hole;
  start.game_level = LevelNumber(setup.game_level);
  start.game_mode = ModeNumber(setup.game_mode);
  start.team_play = setup.team_play;
  start.opt_give = setup.opt_give;
  start.betting = setup.betting;
  start.observer = setup.observers_allowed;
  start.max_players = setup.players;
  for (int i = 0; i < setup.players; ++i) {
    start.players[static_cast<size_t>(i)] = {Numbered("P", i + 1),
                                             1,
                                             static_cast<uint8_t>(setup.team_play ? i / 2 : i),
                                             0,
                                             0,
                                             setup.balls};
  }
  for (int i = 0; i < setup.players; ++i) {
    start.my_no = i;
    AddMember(Numbered("P", i + 1), start, false);
  }
}

GameHarness::~GameHarness() = default;

GameSession& GameHarness::Session(size_t member) { return *members_[member]->session; }
GameInstance& GameHarness::Instance(size_t member) {
  return members_[member]->session->Instance();
}
const std::vector<PlayedPath>& GameHarness::Paths(size_t member) const {
  return members_[member]->paths;
}
bool GameHarness::Left(size_t member) const { return members_[member]->left; }
void GameHarness::LeaveAtNextTurn(size_t member) { members_[member]->leave_at_turn = true; }

void GameHarness::AddMember(const std::string& id, StartSettings start, bool observer) {
  auto member = std::make_unique<Member>();
  Member& m = *member;
  m.random.SeedRand(static_cast<uint32_t>(1000 + members_.size()));
  // Each player misses the ideal return by its own amount, so players score differently.
  m.player = std::make_unique<AutoPlayer>(static_cast<double>(members_.size() % 3));
  m.window = std::make_unique<Member::TestWindow>(clock_);
  WriteGameInstall(m.install, start);
  m.session = std::make_unique<GameSession>(SessionPlatform{
      clock_, m.random, calendar_, m.files, m.course, m.music, m.screen, m.sound, m.holes,
      *m.window});
  GameSession* session = m.session.get();
  m.relay_member = relay_.AddMember(
      id, observer, [session](std::span<const uint8_t> block) { session->CopyData(block); },
      static_cast<uint32_t>(7 + 31 * members_.size()));
  session->SetTransport(&relay_.TransportOf(m.relay_member));
  Member::NoBoxes boxes;
  // Should a test's install not be read, the reason shows on stderr beside the test's failure.
  if (const Status prepared = PrepareGame(session->Instance(), m.files, false, boxes); !prepared) {
    std::fprintf(stderr, "game harness: %s\n", prepared.Error().c_str());
  }
  m.screen.SetGame(&session->Instance());
  members_.push_back(std::move(member));
}

size_t GameHarness::AddJoiningObserver(const std::string& id) {
  StartSettings start = members_.front()->session->Instance().game.config.start;
  start.my_no = kObserverNumber;
  start.my_observer = true;
  start.obs_game_join = true;
  start.observer_id = id;
  AddMember(id, start, true);
  relay_.SendObserverJoined(id, 0);
  return members_.size() - 1;
}

bool GameHarness::Run(int max_frames, const std::function<void(int frame)>& each_frame) {
  for (int frame = 0; frame < max_frames; ++frame) {
    bool all_closed = true;
    for (auto& member : members_) {
      if (member->left) continue;
      Step(*member);
      all_closed = all_closed && member->session->Closing();
    }
    if (each_frame) each_frame(frame);
    if (all_closed) return true;
    clock_.Advance(kFrameMs);
  }
  return false;
}

void GameHarness::Step(Member& m) {
  GameSession& session = *m.session;
  if (session.Closing()) return;
  relay_.DeliverWaiting(m.relay_member);
  session.Frame();
  const GameInstance& instance = session.Instance();
  const GameState state = instance.game.match.game_state;
  if (state == STATE_FLIGHT && m.last_state != STATE_FLIGHT) {
    m.paths.push_back(
        {instance.game.match.current_hole, instance.game.shot.player, instance.playback.path});
  }
  m.last_state = state;
  if (!session.Closing()) Script(m);
}

void GameHarness::Script(Member& m) {
  GameSession& session = *m.session;
  if (m.leave_at_turn && AutoPlayer::AtTurn(session.Instance())) {
    const GameInstance& instance = session.Instance();
    const HitRect close = ButtonHitRect(instance.hud, kHudClose);
    session.MouseMove(close.left + 1, close.top + 1);
    session.MouseDown(close.left + 1, close.top + 1);
    m.left = true;
    relay_.RemoveMember(m.relay_member);
    const Game& game = instance.game;
    relay_.SendPlayerLeft(std::string(FieldText(game.players[game.MyNumber()].id)));
    return;
  }
  m.player->Act(session, clock_.TimeMs());
}

}  // namespace wz::game::testing
