#include "game_harness/game_harness.h"

#include <cmath>

#include "game/config/message_box.h"
#include "game/shell/game_start.h"
#include "game/shell/mouse_input.h"
#include "game_harness/harness_install.h"

namespace wz::testing {

namespace {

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
  bool destroyed = false;

 private:
  VirtualClock& clock_;
};

// Pixel positions of the overview map's pin and tee markers, as the map would have them.
constexpr int32_t kPinMarkerX = 80;
constexpr int32_t kPinMarkerY = 20;
constexpr int32_t kTeeMarkerX = 80;
constexpr int32_t kTeeMarkerY = 280;

// The gauge values the scripted player stops the gauge at: the power for the distance, then the
// ideal return.
constexpr double kFullPower = 105.0;
constexpr float kMapAimMinimumDistance = 40.0f;
constexpr double kSecondClickValue = 15.0;

// The short clubs lose speed evenly with a weaker first click; the ball's run grows with the
// square of its speed, so a putt or a pitch short of the club's reach gets a weaker click.
double FirstClickValue(int32_t club, float distance) {
  if (club != kPutter && club != 12) return kFullPower;
  const double reach = club == kPutter ? 45.0 : 50.0;
  const double share = std::sqrt(std::min((double{distance} + 0.5) / reach, 1.0));
  return std::max(kFullPower - (1.0 - share) / 0.011, kSecondClickValue + 1.0);
}

int32_t ClubForDistance(float distance) {
  if (distance > 215.0f) return 0;
  if (distance > 165.0f) return 5;
  if (distance > 120.0f) return 8;
  if (distance > 70.0f) return 11;
  return 12;
}

}  // namespace

struct GameHarness::Member {
  TempInstall install;
  InstallPaths files = install.Paths();
  Rand15Generator random;
  ModelCourse course;
  RecordingMusic music;
  BlankScreen screen;
  SilentSound sound;
  FileHoleModels holes{files, course};
  std::unique_ptr<TestWindow> window;
  std::unique_ptr<GameSession> session;
  size_t relay_member = 0;
  std::vector<PlayedPath> paths;
  GameState last_state = STATE_STARTUP;
  bool left = false;
  bool leave_at_turn = false;
  // The script's progress through the current turn.
  enum class Phase { kIdle, kClubMenuOpening, kAimed, kGauge } phase = Phase::kIdle;
  int32_t wanted_club = -1;
  // How far this player's second click misses the ideal return, so players score differently.
  double second_click_error = 0.0;
};

GameHarness::GameHarness(RoomSetup setup) : setup_(setup), relay_(setup.observers_allowed) {
  StartSettings start;
  start.game_name = "Test";
  start.club_code = kTestClub;
  start.club_name = "Test Club";
  start.start_hole = setup.start_hole;
  start.end_hole = setup.end_hole;
  start.game_level = setup.game_level;
  start.game_mode = setup.game_mode;
  start.team_play = setup.team_play;
  start.opt_give = setup.opt_give;
  start.betting = setup.betting;
  start.observer = setup.observers_allowed;
  start.max_players = setup.players;
  for (int i = 0; i < setup.players; ++i) {
    start.players[static_cast<size_t>(i)] = {"P" + std::to_string(i + 1),
                                             1,
                                             static_cast<uint8_t>(setup.team_play ? i / 2 : i),
                                             0,
                                             0,
                                             setup.balls};
  }
  for (int i = 0; i < setup.players; ++i) {
    start.my_no = i;
    AddMember("P" + std::to_string(i + 1), start, false);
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
  m.second_click_error = static_cast<double>(members_.size() % 3);
  m.window = std::make_unique<TestWindow>(clock_);
  WriteGameInstall(m.install, start);
  m.session = std::make_unique<GameSession>(SessionPlatform{
      clock_, m.random, calendar_, m.files, m.course, m.music, m.screen, m.sound, m.holes,
      *m.window});
  GameSession* session = m.session.get();
  m.relay_member = relay_.AddMember(
      id, observer, [session](std::span<const uint8_t> block) { session->CopyData(block); },
      static_cast<uint32_t>(7 + 31 * members_.size()));
  session->SetTransport(&relay_.TransportOf(m.relay_member));
  NoBoxes boxes;
  PrepareGame(session->Instance(), m.files, false, boxes);
  MatchState& match = session->Instance().game.match;
  match.first_markers = {kPinMarkerX, kPinMarkerY};
  match.second_markers = {kTeeMarkerX, kTeeMarkerY};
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
  const GameInstance& g = session.Instance();
  const GameState state = g.game.match.game_state;
  if (state == STATE_FLIGHT && m.last_state != STATE_FLIGHT) {
    m.paths.push_back({g.game.match.current_hole, g.game.shot.player, g.path});
  }
  m.last_state = state;
  if (!session.Closing()) Script(m);
}

// The player at the mouse: on its turn chooses a club for the distance from the club menu, aims at
// the pin on the overview map, presses the shot button and stops the gauge at the chosen values.
void GameHarness::Script(Member& m) {
  GameSession& session = *m.session;
  GameInstance& g = session.Instance();
  Game& game = g.game;
  const GameState state = game.match.game_state;
  auto click = [&](int32_t x, int32_t y) {
    session.MouseMove(x, y);
    session.MouseDown(x, y);
  };
  if (state == STATE_GAUGE) {
    const double speed = std::max<uint32_t>(game.swing.gauge_speed, 1);
    const TimeStamp now = clock_.TimeMs();
    const double first_value = FirstClickValue(game.shot.club, game.shot.distance_to_pin);
    if (g.flow.gauge_running) {
      if (ElapsedMs(now, game.swing.gauge_start) >= first_value * 1000.0 / speed) click(0, 0);
    } else if (ElapsedMs(now, game.swing.first_click) >=
               (first_value - kSecondClickValue + m.second_click_error) * 1000.0 / speed) {
      click(0, 0);
    }
    return;
  }
  if (state != STATE_AIM || !game.input.my_turn) {
    m.phase = Member::Phase::kIdle;
    return;
  }
  if (m.leave_at_turn) {
    const HitRect close = ButtonHitRect(g.hud, kHudClose);
    click(close.left + 1, close.top + 1);
    m.left = true;
    relay_.RemoveMember(m.relay_member);
    relay_.SendPlayerLeft(std::string(FieldText(game.players[game.MyNumber()].id)));
    return;
  }
  switch (m.phase) {
    case Member::Phase::kIdle: {
      m.wanted_club = ClubForDistance(game.shot.distance_to_pin);
      if (game.shot.lie_difficulty == kMaxLieDifficulty || m.wanted_club == game.shot.club ||
          !ClubOffered(m.wanted_club, game.shot.lie_difficulty)) {
        m.phase = Member::Phase::kAimed;
        break;
      }
      const HitRect club = ButtonHitRect(g.hud, kHudClub);
      click(club.left + 2, club.top + 2);
      m.phase = Member::Phase::kClubMenuOpening;
      break;
    }
    case Member::Phase::kClubMenuOpening: {
      if (g.flow.club_menu_state != kClubMenuOpen) break;
      const ClubMenuRect& r = kClubMenuRects[static_cast<size_t>(m.wanted_club)];
      click(kClubMenuX + (r.left + r.right) / 2, kClubMenuY + (r.top + r.bottom) / 2);
      m.phase = Member::Phase::kAimed;
      break;
    }
    case Member::Phase::kAimed: {
      if (g.flow.club_menu_state != kClubMenuClosed) break;
      // Aim at the pin through the overview map from afar, where a map pixel's yard does not
      // matter; near the pin the turn's own aim at the pin stays.
      const Vector3 tee = game.hole.tee;
      const Vector3 pin = game.match.pin;
      const double scale = double{kPinMarkerY - kTeeMarkerY} / (double{tee.z} - pin.z);
      const auto map_x = static_cast<int32_t>(std::lround(kMapLeft + kTeeMarkerX + (pin.x - tee.x) * scale));
      const auto map_y = static_cast<int32_t>(std::lround(kMapTop + kTeeMarkerY - (pin.z - tee.z) * scale));
      if (game.shot.distance_to_pin > kMapAimMinimumDistance && map_x >= kMapClickLeft && map_x <= kMapClickRight && map_y >= kMapClickTop &&
          map_y <= kMapClickBottom) {
        click(map_x, map_y);
      }
      const HitRect shot = ButtonHitRect(g.hud, kHudShot);
      click(shot.left + shot.width / 2, shot.top + shot.height / 2);
      m.phase = Member::Phase::kGauge;
      break;
    }
    case Member::Phase::kGauge:
      break;
  }
}

}  // namespace wz::testing
