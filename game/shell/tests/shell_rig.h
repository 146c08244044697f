#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_paths.h"
#include "game/flight/fixtures/test_hole.h"
#include "game/link/record_payloads.h"
#include "game/records/hole_record.h"
#include "game/shell/blank_screen.h"
#include "game/shell/game_session.h"
#include "game/testing/fake_services.h"
#include "protocol/link/message_payloads.h"

namespace wz::game::testing {

class CapturingTransport final : public LinkTransport {
 public:
  void SendToClientWindow(std::span<const uint8_t> block) override {
    sent.push_back(*DecodeEnvelope(block));
  }
  std::vector<GameMessageCode> Codes() const {
    std::vector<GameMessageCode> codes;
    for (const LinkEnvelope& envelope : sent) codes.push_back(envelope.Code());
    return codes;
  }
  size_t Count(GameMessageCode code) const {
    size_t n = 0;
    for (const LinkEnvelope& envelope : sent) n += envelope.Code() == code ? 1 : 0;
    return n;
  }
  std::vector<LinkEnvelope> sent;
};

class RecordingSound final : public SoundEffects {
 public:
  void PlaySoundEffect(int32_t id) override { played.push_back(id); }
  void StopBackgroundMusic() override { ++stops; }
  std::vector<int32_t> played;
  int stops = 0;
};

class TestHoleModels final : public HoleModels {
 public:
  explicit TestHoleModels(std::shared_ptr<TestHole> test_hole) : hole(std::move(test_hole)) {}
  bool LoadHoleModels(int32_t, int32_t) override { ++loads; return true; }
  std::string LoadFailure() const override { return {}; }
  void FreeHoleModels() override { ++frees; }
  FlightCourse& Flight() override { return hole->Flight(); }
  std::shared_ptr<TestHole> hole;
  int loads = 0;
  int frees = 0;
};

class RecordingWindow final : public GameWindowControl {
 public:
  explicit RecordingWindow(VirtualClock& clock) : clock_(clock) {}
  void DestroyGameWindow() override { ++destroyed; }
  void Pause(uint32_t ms) override {
    pauses.push_back(ms);
    clock_.Advance(ms);
  }
  void MinimiseGameWindow() override { ++minimised; }
  int destroyed = 0;
  int minimised = 0;
  std::vector<uint32_t> pauses;

 private:
  VirtualClock& clock_;
};

// One game, two players (ALICE and BOB, this game ALICE's), on the test hole, with every service
// recorded; the game's messages are captured, not looped back. The hole is only read, so rigs may
// share one.
struct ShellRig {
  ShellRig() : ShellRig(BuildTestHole()) {}
  explicit ShellRig(std::shared_ptr<TestHole> hole) : holes(std::move(hole)) {
    session.SetTransport(&transport);
    Game& game = Instance().game;
    game = TestHoleGame(*holes.hole);
    for (size_t i = 0; i < game.config.strings.size(); ++i) {
      game.config.strings[i] = "T" + std::to_string(i) + " {id}";
    }
    game.config.start.my_no = 0;
    game.config.start.end_hole = 2;
    for (int hole = 0; hole < 3; ++hole) {
      HoleRecord record;
      record.tee_z = TestHole::kTeeZ;
      record.green_z = TestHole::kCupZ;
      record.aim_z = 120.0f;
      record.par = 4;
      install.Write(MakeHolePath(0, hole, "Hole.ini"), WriteHoleRecord(record));
    }
    // Small buttons, so no two hit rectangles overlap.
    for (auto& size : Instance().hud.buttons) size = {15, 15};
    Instance().hud.buttons[kHudShot] = {160, 120};
    Instance().hud.buttons[kHudClub] = {60, 30};
  }

  GameInstance& Instance() { return session.Instance(); }
  Game& G() { return session.Instance().game; }

  // Hands a message to the game as the client would.
  void Receive(std::string_view sender, std::string_view target, std::vector<uint8_t> payload) {
    LinkEnvelope envelope;
    envelope.sender = MakeEnvelopeId(sender);
    envelope.target = MakeEnvelopeId(target);
    envelope.payload = std::move(payload);
    session.CopyData(EncodeEnvelope(envelope));
  }

  // This game's turn: both players ready, ALICE to shoot, aiming.
  void EnterMyTurn() {
    Game& game = G();
    game.match.game_state = STATE_AIM;
    game.match.current_player = 0;
    game.shot.player = 0;
    game.players[0].ready = 1;
    game.players[1].ready = 1;
  }

  VirtualClock clock{100000};
  Rand15Generator random{7};
  FixedCalendar calendar;
  TempInstall install;
  InstallPaths files = install.Paths();
  FakeCourse course;
  RecordingMusic music;
  BlankScreen screen;
  RecordingSound sound;
  TestHoleModels holes;
  RecordingWindow window{clock};
  CapturingTransport transport;
  GameSession session{SessionPlatform{clock, random, calendar, files, course, music, screen, sound,
                                      holes, window}};
};

}  // namespace wz::game::testing
