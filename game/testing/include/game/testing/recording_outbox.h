#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/state/game_outbox.h"

namespace wz::game::testing {

struct SentTransfer {
  std::string id;
  int32_t amount;
  BallTransferKind kind;

  friend bool operator==(const SentTransfer&, const SentTransfer&) = default;
};

// The game's outbox in a test: every message in the order sent, by name in `log`, and the
// contents of each kind.
class RecordingOutbox final : public GameOutbox {
 public:
  void SendChat(std::string_view text, bool, int32_t) override {
    chats.emplace_back(text);
    log.push_back("chat");
  }
  void SendNotice(std::string_view text, bool, int32_t, bool with_sound) override {
    notices.emplace_back(text);
    notice_sounds.push_back(with_sound);
    log.push_back("notice");
  }
  void SendPin(const PinRecord& pin) override {
    pins.push_back(pin);
    log.push_back("pin");
  }
  void SendWind(const WindState& wind) override {
    winds.push_back(wind);
    log.push_back("wind");
  }
  void SendTurnBegin(const ShotRecord& shot) override {
    turns.push_back(shot);
    log.push_back("turn");
  }
  void SendReady() override { log.push_back("ready"); }
  void SendAim(const ShotRecord& shot) override {
    aims.push_back(shot);
    log.push_back("aim");
  }
  void SendShot(const ShotRecord& shot, uint8_t) override {
    shots.push_back(shot);
    log.push_back("shot");
  }
  void SendBallStopped(const ShotRecord& shot) override {
    ball_stops.push_back(shot);
    log.push_back("ball_stopped");
  }
  void SendGiveVote() override { log.push_back("give_vote"); }
  void SendNextHole() override { log.push_back("next_hole"); }
  void SendTimeOut() override { log.push_back("time_out"); }
  void SendHoleScore(uint8_t hole, uint8_t strokes) override {
    hole_scores.push_back({hole, strokes});
    log.push_back("hole_score");
  }
  void SendBallTransfer(const PlayerId& id, int32_t amount, BallTransferKind kind) override {
    transfers.push_back({std::string(FieldText(id)), amount, kind});
    log.push_back("ball_transfer");
  }
  void SendSnapshot(const EnvelopeId&, std::span<const uint8_t>) override {
    log.push_back("snapshot");
  }
  void SendResult(const GameResult& result) override {
    results.push_back(result);
    log.push_back("result");
  }
  void SendGameEnd() override {
    ++game_ends;
    log.push_back("game_end");
  }
  void SendObserverListRequest() override {
    ++observer_requests;
    log.push_back("observer_list");
  }
  void SendChatReport(std::span<const std::string> lines) override {
    reports.emplace_back(lines.begin(), lines.end());
    log.push_back("chat_report");
  }

  std::vector<std::string> log;
  std::vector<std::string> chats;
  std::vector<std::string> notices;
  std::vector<bool> notice_sounds;
  std::vector<PinRecord> pins;
  std::vector<WindState> winds;
  std::vector<ShotRecord> turns;
  std::vector<ShotRecord> aims;
  std::vector<ShotRecord> shots;
  std::vector<ShotRecord> ball_stops;
  std::vector<std::pair<uint8_t, uint8_t>> hole_scores;
  std::vector<SentTransfer> transfers;
  std::vector<GameResult> results;
  std::vector<std::vector<std::string>> reports;
  int game_ends = 0;
  int observer_requests = 0;
};

}  // namespace wz::game::testing
