#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/base/result.h"

namespace wz::client {

class ClientCore;
class GameLink;

// A scripted player for tests: steps separated by ';', each a word and its arguments, run one after
// the other through the same calls the screens make. Every step waits for what it needs (a screen,
// a room member, the game) by looking again every 50 ms, and fails after its time-out or when a
// message box shows that no `message` step waits for. Each finished step is written to stderr; the program ends with 0 after the
// last step, else 3.
//
//   login ID PASSWORD    the first server, then the login, until the lobby shows
//   create NAME          a room of that name on the first club, as its host
//   join NAME            the listed room of that name, as a player
//   observe NAME         the listed room of that name, as an observer
//   players N            until the room has N players
//   observers N          until the room has N observers
//   ready                this player is ready
//   bet N                the host raises the bet by N balls
//   start                the host starts once every player is ready, until the own game runs
//   playing              until the own game runs and its window is there
//   shots N              until the own game has reported N shots of its player (ball stops)
//   game-end             until the own game has reported its result and the room waits
//   close-game           the player closes the game's window
//   lobby                until the lobby shows
//   game-gone            until the game's window is gone
//   message N            until a message box shows text N of String.ini first, then closes it
//   quit                 the client closes
class ScriptedSteps : public QObject {
 public:
  static constexpr int kPollMs = 50;
  static constexpr int kStepTimeoutMs = 120000;

  ScriptedSteps(ClientCore& client, GameLink& game, const std::string& script);
  // A failure naming the first unknown step or wrong argument of the script.
  Status Valid() const;
  void Start();
  int ExitCode() const { return exit_code_; }
  // Every message the own game sends the client passes here too.
  void FromGame(std::span<const uint8_t> envelope);

 private:
  struct Step {
    std::vector<std::string> words;
    std::string text;
  };
  enum class Outcome { kWaiting, kDone };

  void Poll();
  Outcome Run(const Step& step);
  Outcome Login(const std::string& id, const std::string& password);
  Outcome Create(const std::string& name);
  Outcome Join(const std::string& name, bool observer);
  Outcome StartGame();
  void Fail(const std::string& reason);
  void Finish(int exit_code);

  ClientCore& client_;
  GameLink& game_;
  std::vector<Step> steps_;
  std::string parse_error_;
  QTimer timer_;
  size_t step_ = 0;
  int phase_ = 0;        // progress inside the current step
  int step_polls_ = 0;   // polls spent on the current step
  int phase_polls_ = 0;  // polls since the phase began
  int exit_code_ = 3;
  int own_shots_ = 0;  // ball stops the own game reported
};

}  // namespace wz::client
