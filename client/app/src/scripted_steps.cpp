#include "scripted_steps.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <sstream>

#include "client/core/client_core.h"
#include "client/core/game/game_launcher.h"
#include "client/core/screens/club_sel_screen.h"
#include "client/core/screens/lobby_screen.h"
#include "client/core/screens/login_screen.h"
#include "client/core/screens/room_info_sel_dialog.h"
#include "client/core/screens/room_screen.h"
#include "client/core/screens/server_sel_screen.h"
#include "protocol/link/game_message_codes.h"
#include "protocol/link/link_envelope.h"

namespace wz::client {
namespace {

constexpr int kRoomListLookMs = 1000;

// The number of arguments each step takes.
const std::map<std::string, size_t>& StepArity() {
  static const std::map<std::string, size_t> arity = {
      {"login", 2},   {"create", 1},    {"join", 1},       {"observe", 1},
      {"players", 1}, {"observers", 1}, {"ready", 0},      {"bet", 1},
      {"start", 0},   {"playing", 0},   {"game-end", 0},   {"close-game", 0},
      {"lobby", 0},   {"game-gone", 0}, {"message", 1},   {"quit", 0},
      {"shots", 1},
  };
  return arity;
}

bool IsCountStep(const std::string& word) {
  return word == "players" || word == "observers" || word == "bet" || word == "message" ||
         word == "shots";
}

// A count argument: plain decimal digits, 0..1000.
bool ParseCount(const std::string& text, int* value) {
  int parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (error != std::errc() || end != text.data() + text.size() || parsed < 0 || parsed > 1000) {
    return false;
  }
  *value = parsed;
  return true;
}

int CountOf(const std::string& text) {
  int value = 0;
  ParseCount(text, &value);
  return value;
}

}  // namespace

ScriptedSteps::ScriptedSteps(ClientCore& client, GameLink& game, const std::string& script)
    : client_(client), game_(game) {
  std::stringstream parts(script);
  std::string part;
  while (std::getline(parts, part, ';')) {
    Step step;
    std::stringstream words(part);
    for (std::string word; words >> word;) step.words.push_back(word);
    if (step.words.empty()) continue;
    step.text = part.substr(part.find_first_not_of(' '));
    const auto arity = StepArity().find(step.words[0]);
    if (arity == StepArity().end()) {
      parse_error_ = "unknown step: " + step.text;
    } else if (step.words.size() != arity->second + 1) {
      parse_error_ = "wrong argument count: " + step.text;
    } else if (int count = 0; IsCountStep(step.words[0]) && !ParseCount(step.words[1], &count)) {
      parse_error_ = "not a count: " + step.text;
    }
    steps_.push_back(std::move(step));
  }
  if (steps_.empty() && parse_error_.empty()) parse_error_ = "no steps";
  connect(&timer_, &QTimer::timeout, this, &ScriptedSteps::Poll);
}

Status ScriptedSteps::Valid() const {
  return parse_error_.empty() ? Status::Success() : Status::Failure(parse_error_);
}

void ScriptedSteps::Start() {
  if (!Valid()) {
    std::fprintf(stderr, "steps: %s\n", parse_error_.c_str());
    Finish(3);
    return;
  }
  timer_.start(kPollMs);
}

void ScriptedSteps::Fail(const std::string& reason) {
  std::fprintf(stderr, "steps: step %zu '%s' failed: %s\n", step_ + 1, steps_[step_].text.c_str(),
               reason.c_str());
  Finish(3);
}

void ScriptedSteps::Finish(int exit_code) {
  timer_.stop();
  exit_code_ = exit_code;
  client_.CloseMainForm();
}

void ScriptedSteps::Poll() {
  if (step_ >= steps_.size()) return;
  const bool box_expected = steps_[step_].words[0] == "message";
  if (const MessageBoxRequest* box = client_.Messages().Current(); box != nullptr && !box_expected) {
    std::string lines;
    for (const std::string& line : box->lines) lines += (lines.empty() ? "" : " / ") + line;
    Fail("a message box shows: " + lines);
    return;
  }
  if (++step_polls_ * kPollMs > kStepTimeoutMs) {
    Fail("timed out in phase " + std::to_string(phase_));
    return;
  }
  ++phase_polls_;
  const int phase_before = phase_;
  const Step& step = steps_[step_];
  const Outcome outcome = Run(step);
  if (step_ >= steps_.size() || !timer_.isActive()) return;  // the step ended the program
  if (phase_ != phase_before) phase_polls_ = 0;
  if (outcome == Outcome::kDone) {
    std::fprintf(stderr, "steps: %zu %s done\n", step_ + 1, step.text.c_str());
    ++step_;
    phase_ = 0;
    step_polls_ = 0;
    phase_polls_ = 0;
    if (step_ == steps_.size()) Finish(0);
  }
}

void ScriptedSteps::FromGame(std::span<const uint8_t> envelope) {
  const std::optional<LinkEnvelope> message = DecodeEnvelope(envelope);
  if (message && message->Code() == GM_BALL_STOPPED) ++own_shots_;
}

ScriptedSteps::Outcome ScriptedSteps::Run(const Step& step) {
  const std::string& word = step.words[0];
  const std::string argument = step.words.size() > 1 ? step.words[1] : std::string();
  RoomScreen* room = client_.RoomScreen();
  const TMyInfo& my = client_.My();
  if (word == "login") return Login(step.words[1], step.words[2]);
  if (word == "create") return Create(argument);
  if (word == "join" || word == "observe") return Join(argument, word == "observe");
  if (word == "players") {
    return room != nullptr && client_.Room().PlayerCount == CountOf(argument) ? Outcome::kDone
                                                                              : Outcome::kWaiting;
  }
  if (word == "observers") {
    return room != nullptr && client_.Room().ObserverCount == CountOf(argument) ? Outcome::kDone
                                                                                : Outcome::kWaiting;
  }
  if (word == "ready") {
    if (room == nullptr) return Outcome::kWaiting;
    if (my.MyPlayer.Ready == 0) room->ReadyClick();
    if (my.MyPlayer.Ready == 0) Fail("the room did not take the ready click");
    return Outcome::kDone;
  }
  if (word == "bet") {
    if (room == nullptr) return Outcome::kWaiting;
    if (!room->IsHost()) {
      Fail("only the host bets");
      return Outcome::kWaiting;
    }
    const int before = client_.Room().Betting;
    for (int i = 0; i < CountOf(argument); ++i) {
      room->BetPress(1);
      room->BetRelease();
    }
    if (client_.Room().Betting != before + CountOf(argument)) {
      Fail("the bet is " + std::to_string(client_.Room().Betting));
    }
    return Outcome::kDone;
  }
  if (word == "start") return StartGame();
  if (word == "playing") {
    return my.GameRunning != 0 && game_.FindGameWindow() ? Outcome::kDone : Outcome::kWaiting;
  }
  if (word == "game-end") {
    return room != nullptr && my.GameEnded != 0 && my.GameRunning == 0 &&
                   client_.Room().State == ROOMSTATE_WAITING
               ? Outcome::kDone
               : Outcome::kWaiting;
  }
  if (word == "shots") return own_shots_ >= CountOf(argument) ? Outcome::kDone : Outcome::kWaiting;
  if (word == "close-game") {
    game_.CloseGame();
    return Outcome::kDone;
  }
  if (word == "message") {
    const MessageBoxRequest* box = client_.Messages().Current();
    if (box == nullptr) return Outcome::kWaiting;
    const std::string& expected = client_.String(static_cast<size_t>(CountOf(argument)));
    if (box->lines.empty() || box->lines[0] != expected) {
      Fail("the box says '" + (box->lines.empty() ? std::string() : box->lines[0]) + "'");
      return Outcome::kWaiting;
    }
    client_.DismissMessage();
    return Outcome::kDone;
  }
  if (word == "lobby") return client_.Lobby() != nullptr ? Outcome::kDone : Outcome::kWaiting;
  if (word == "game-gone") return game_.FindGameWindow() ? Outcome::kWaiting : Outcome::kDone;
  // quit
  std::fprintf(stderr, "steps: %zu quit done\n", step_ + 1);
  step_ = steps_.size();
  Finish(0);
  return Outcome::kDone;
}

ScriptedSteps::Outcome ScriptedSteps::Login(const std::string& id, const std::string& password) {
  switch (phase_) {
    case 0:
      if (client_.ServerSel() != nullptr) {
        client_.ServerSel()->ServerClick(0);
        phase_ = 1;
      }
      return Outcome::kWaiting;
    case 1:
      if (client_.Login() != nullptr && client_.Login()->ControlsEnabled()) {
        client_.Login()->SetUserIdText(id);
        client_.Login()->SetPasswordText(password);
        client_.Login()->OkClick();
        phase_ = 2;
      }
      return Outcome::kWaiting;
    default:
      return client_.Lobby() != nullptr ? Outcome::kDone : Outcome::kWaiting;
  }
}

ScriptedSteps::Outcome ScriptedSteps::Create(const std::string& name) {
  switch (phase_) {
    case 0:
      if (client_.Lobby() != nullptr) {
        client_.Lobby()->NewClick();
        phase_ = 1;
      }
      return Outcome::kWaiting;
    case 1:
      if (client_.RoomInfoSel() != nullptr) {
        client_.RoomInfoSel()->SetRoomName(name);
        client_.RoomInfoSel()->OkClick();
        phase_ = 2;
      }
      return Outcome::kWaiting;
    case 2:
      if (client_.ClubSel() != nullptr) {
        client_.ClubSel()->ClubClick(0);
        phase_ = 3;
      }
      return Outcome::kWaiting;
    default:
      if (client_.RoomScreen() == nullptr) return Outcome::kWaiting;
      if (client_.Room().RoomName != name || !client_.RoomScreen()->IsHost()) {
        Fail("the room opened is '" + client_.Room().RoomName + "', host " +
             std::to_string(client_.RoomScreen()->IsHost()));
      }
      return Outcome::kDone;
  }
}

ScriptedSteps::Outcome ScriptedSteps::Join(const std::string& name, bool observer) {
  LobbyScreen* lobby = client_.Lobby();
  if (phase_ == 0) {
    if (lobby == nullptr) return Outcome::kWaiting;
    // The list is asked for again every second until the room shows in it.
    for (size_t row = 0; row < lobby->Rows().size(); ++row) {
      if (lobby->Rows()[row].visible && lobby->Rows()[row].name == name) {
        if (observer) {
          lobby->ObserveClick(row);
        } else {
          lobby->JoinClick(row);
        }
        phase_ = 1;
        return Outcome::kWaiting;
      }
    }
    if ((phase_polls_ - 1) * kPollMs % kRoomListLookMs == 0) lobby->RequestRoomPage();
    return Outcome::kWaiting;
  }
  if (client_.RoomScreen() == nullptr) {
    // A refused join leaves the lobby open; look at the list again.
    if (phase_polls_ * kPollMs > kRoomListLookMs * 10 && lobby != nullptr) phase_ = 0;
    return Outcome::kWaiting;
  }
  if (client_.Room().RoomName != name || (client_.My().IsObserver != 0) != observer) {
    Fail("in room '" + client_.Room().RoomName + "' as observer " +
         std::to_string(client_.My().IsObserver));
  }
  return Outcome::kDone;
}

ScriptedSteps::Outcome ScriptedSteps::StartGame() {
  RoomScreen* room = client_.RoomScreen();
  if (room == nullptr) return Outcome::kWaiting;
  if (phase_ == 0) {
    if (!room->IsHost()) {
      Fail("only the host starts");
      return Outcome::kWaiting;
    }
    const TRoomState& state = client_.Room();
    for (size_t i = 1; i < state.PlayerCount && i < kRoomPlayers; ++i) {
      if (state.Players[i].Ready == 0) return Outcome::kWaiting;
    }
    room->StartClick();
    phase_ = 1;
    return Outcome::kWaiting;
  }
  // With a bet the start counts down first.
  return client_.My().GameRunning != 0 ? Outcome::kDone : Outcome::kWaiting;
}

}  // namespace wz::client
