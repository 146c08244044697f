#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game_message_input.h"
#include "game/state/snapshot.h"
#include "shell_rig.h"

// seeds_game_messages DIR: writes a few well-formed inputs of fuzz_game_messages into DIR, at
// least one for every code a game may receive, so the fuzzer starts past the envelope checks.
namespace {

using wz::fuzzing::AppendStep;
using wz::fuzzing::FirstByte;
using wz::fuzzing::Seat;

std::vector<uint8_t> Block(std::string_view sender, std::string_view target,
                           std::vector<uint8_t> payload) {
  wz::LinkEnvelope envelope;
  envelope.sender = wz::MakeEnvelopeId(sender);
  envelope.target = wz::MakeEnvelopeId(target);
  envelope.payload = std::move(payload);
  return wz::EncodeEnvelope(envelope);
}

struct Seed {
  std::string name;
  std::vector<uint8_t> input;
};

Seed OneMessage(std::string name, Seat seat, bool aiming, std::vector<uint8_t> block) {
  Seed seed{std::move(name), FirstByte(seat, aiming)};
  AppendStep(seed.input, block);
  return seed;
}

// ALICE's tee shot on the test hole, as her game sends it to the others.
wz::game::ShotRecord TeeShot(const wz::game::Game& game) {
  wz::game::ShotRecord shot = game.shot;
  shot.club = 0;
  shot.ball_speed = 100.0f;
  shot.launch_angle = 12.0f;
  return shot;
}

std::vector<Seed> Seeds() {
  wz::game::testing::ShellRig rig;
  const wz::game::Game& game = rig.G();
  const wz::game::ShotRecord shot = TeeShot(game);
  wz::game::ShotRecord bobs_turn = game.shot;
  bobs_turn.player = 1;
  wz::game::PinRecord pin;
  pin.position = game.pin.position;
  wz::game::WindState wind;
  wind.speed = 3.0f;
  const std::vector<uint8_t> snapshot = wz::game::SaveSnapshot(game, rig.Instance().own.markers);

  std::vector<Seed> seeds = {
      OneMessage("chat", Seat::kShooter, false, Block("BOB", "", wz::TextPayload(wz::GM_CHAT, "hi"))),
      OneMessage("notice_sound", Seat::kShooter, false,
                 Block("", "ALICE", wz::TextPayload(wz::GM_NOTICE_SOUND, "notice"))),
      OneMessage("notice", Seat::kOtherPlayer, false,
                 Block("", "", wz::TextPayload(wz::GM_NOTICE, "notice"))),
      OneMessage("warning", Seat::kObserver, false,
                 Block("", "", wz::TextPayload(wz::GM_WARNING, "warning"))),
      OneMessage("turn_begin", Seat::kOtherPlayer, false,
                 Block("BOB", "", wz::game::ShotPayload(wz::GM_TURN_BEGIN, bobs_turn))),
      OneMessage("ready", Seat::kShooter, true,
                 Block("BOB", "", wz::PlayerNumberPayload(wz::GM_READY, 1))),
      OneMessage("aim", Seat::kOtherPlayer, false,
                 Block("ALICE", "", wz::game::ShotPayload(wz::GM_AIM, shot))),
      OneMessage("ball_stopped", Seat::kOtherPlayer, false,
                 Block("ALICE", "", wz::game::ShotPayload(wz::GM_BALL_STOPPED, game.shot))),
      OneMessage("give_vote", Seat::kShooter, true,
                 Block("BOB", "", wz::CodeOnlyPayload(wz::GM_GIVE_VOTE))),
      OneMessage("next_hole", Seat::kOtherPlayer, false,
                 Block("ALICE", "", wz::PlayerNumberPayload(wz::GM_NEXT_HOLE, 0))),
      OneMessage("time_out", Seat::kOtherPlayer, false,
                 Block("ALICE", "", wz::PlayerNumberPayload(wz::GM_TIME_OUT, 0))),
      OneMessage("snapshot", Seat::kJoiningObserver, false,
                 Block("ALICE", "WATCHER", wz::game::SnapshotPayload(snapshot))),
      OneMessage("pin", Seat::kOtherPlayer, false, Block("ALICE", "", wz::game::PinPayload(pin))),
      OneMessage("wind", Seat::kObserver, false, Block("ALICE", "", wz::game::WindPayload(wind))),
      OneMessage("player_left", Seat::kShooter, true,
                 Block("", "BOB", wz::CodeOnlyPayload(wz::GM_PLAYER_LEFT))),
      OneMessage("observer_joined", Seat::kShooter, true,
                 Block("WATCHER", "ALICE", wz::CodeOnlyPayload(wz::GM_OBSERVER_JOINED))),
      OneMessage("observer_joined_waiting", Seat::kOtherPlayer, false,
                 Block("WATCHER", "BOB", wz::CodeOnlyPayload(wz::GM_OBSERVER_JOINED))),
      OneMessage("forced_end", Seat::kOtherPlayer, false,
                 Block("", "BOB", wz::CodeOnlyPayload(wz::GM_FORCED_END))),
      OneMessage("hole_score", Seat::kShooter, false,
                 Block("BOB", "", wz::HoleScorePayload(0, 4))),
  };

  // A whole turn as BOB's game sees it: ALICE's turn, both ready, her aim and shot, the flight
  // played out over frames, her ball-stopped report.
  Seed turn{"whole_turn", FirstByte(Seat::kOtherPlayer, false)};
  AppendStep(turn.input, Block("ALICE", "", wz::game::ShotPayload(wz::GM_TURN_BEGIN, game.shot)));
  AppendStep(turn.input, Block("ALICE", "", wz::PlayerNumberPayload(wz::GM_READY, 0)));
  AppendStep(turn.input, Block("BOB", "", wz::PlayerNumberPayload(wz::GM_READY, 1)));
  AppendStep(turn.input, Block("ALICE", "", wz::game::ShotPayload(wz::GM_AIM, shot)));
  AppendStep(turn.input, Block("ALICE", "", wz::game::ShotPayload(wz::GM_SHOT, shot)));
  for (int i = 0; i < 8; ++i) AppendStep(turn.input, {}, true, 100);
  AppendStep(turn.input, Block("ALICE", "", wz::game::ShotPayload(wz::GM_BALL_STOPPED, shot)), true, 100);
  seeds.push_back(std::move(turn));
  return seeds;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: seeds_game_messages DIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  for (const Seed& seed : Seeds()) {
    std::ofstream out(dir / seed.name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(seed.input.data()),
              static_cast<std::streamsize>(seed.input.size()));
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", (dir / seed.name).c_str());
      return 1;
    }
  }
  return 0;
}
