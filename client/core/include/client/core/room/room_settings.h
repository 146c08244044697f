#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/core/room/room_session.h"

namespace wz::client {

// The room's settings as its members set them: each player's ready mark, team and golfer, the
// host's level, course, game mode, bet, options and password, the bet limits, and the start with
// its checks and countdown. It works through the room session, whose events carry what it asks.
class RoomSettings {
 public:
  static constexpr uint32_t kStartTickMs = 1000;
  static constexpr int kStartCountdown = 5;

  explicit RoomSettings(RoomSession& session) : session_(session) {}
  RoomSettings(const RoomSettings&) = delete;
  RoomSettings& operator=(const RoomSettings&) = delete;

  // A player's own choices; the host is always ready, observers have no slot and guests keep the
  // golfer they were given.
  bool MayBeReady() const;
  void ToggleReady();
  void ChooseTeam(uint16_t team);
  bool MayChooseGolfer() const;
  void GolferUp();
  void GolferDown();

  // The host's settings, each sent to the members.
  void ChooseLevel(uint8_t level);
  // A course row of the club's list; none for a click beside the rows.
  void ChooseCourse(std::optional<size_t> row);
  void StepMode(int step);
  void ChooseClub(uint8_t club);
  // The room options (secret, observers, observer chat, team play, near, longest, give); the
  // secret is ticked only through its password dialog (SecretAnswered).
  void SetOption(size_t option, bool checked);
  void SecretAnswered(bool ok, const std::string& password);

  // A bet button held from `now` steps the bet on each tick of the bet timer until released; only
  // the release tells the members.
  void BetPress(int sign, uint32_t now);
  void BetStep(uint32_t now);
  void BetRelease();
  uint32_t BetCap(uint8_t mode) const;
  // True when the bet goes beyond what the players may bet (the lines are shown).
  bool CheckBetCaps();

  // The host's start: at once, or after a countdown of kStartCountdown seconds when there is
  // something at stake.
  bool MayStart() const;
  void Start();
  void CountdownTick();
  bool CountingDown() const { return counting_down_; }
  int CountdownLeft() const { return countdown_tag_; }
  // Starts handed to the game launch.
  int GameStarts() const { return game_starts_; }

 private:
  size_t CapTable() const;
  bool EveryPlayerReady();
  void StartGame();
  void Announce(const std::string& text);

  RoomSession& session_;
  bool counting_down_ = false;
  bool countdown_ended_ = false;  // the start checks run again as the countdown ends
  int countdown_tag_ = kStartCountdown;
  int bet_sign_ = 0;
  uint32_t bet_interval_ = 200;
  uint32_t bet_press_time_ = 0;
  int32_t bet_shown_ = 0;
  int game_starts_ = 0;
};

}  // namespace wz::client
