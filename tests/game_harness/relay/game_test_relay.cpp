// game_test_relay LEDGER TIMEOUT_MS INSTALL ID [INSTALL ID ...]: stands in for the lobby clients
// of one room whose games run as separate processes, each in its own install folder. It opens the
// client window of every install folder and routes each game message as the clients do: an empty
// target to every game, a named target to that player's game, the codes a client answers itself
// into the ledger file (one line per message: member, code, body in hex). As a client does for the
// game it has started, it holds the messages for a game whose window has not come yet and delivers
// them once it has: on a busy machine one game may start seconds after the other has sent its first
// messages. It ends when every game has come and gone (0) or at the time-out (2).
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <deque>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/winlink/window_endpoint.h"
#include "protocol/link/link_envelope.h"

namespace wz::game {
namespace {

const WindowName kGameWindow{"TarvelGame", "Tarvel"};
const WindowName kClientWindow{"TfmMain", "Tarvel"};

struct Member {
  std::string id;
  std::unique_ptr<EndpointDirectory> directory;
  std::unique_ptr<WindowEndpoint> client;
  bool game_seen = false;
  std::vector<std::vector<uint8_t>> held;  // for the game, until its window has come
};

struct Waiting {
  size_t from;
  std::vector<uint8_t> block;
};

std::string Hex(std::span<const uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (uint8_t b : bytes) {
    text.push_back(kDigits[b >> 4]);
    text.push_back(kDigits[b & 15]);
  }
  return text;
}

}  // namespace

int RunRelay(int argc, char** argv) {
  if (argc < 5 || (argc - 3) % 2 != 0) {
    std::fprintf(stderr, "usage: game_test_relay LEDGER TIMEOUT_MS INSTALL ID [INSTALL ID ...]\n");
    return 1;
  }
  std::ofstream ledger(argv[1]);
  const auto timeout = std::chrono::milliseconds(std::stoul(argv[2]));
  std::vector<Member> members;
  std::deque<Waiting> waiting;
  for (int i = 3; i + 1 < argc; i += 2) {
    Member member;
    member.id = argv[i + 1];
    auto directory = EndpointDirectory::ForInstall(argv[i]);
    if (!directory) {
      std::fprintf(stderr, "game_test_relay: %s\n", directory.Error().c_str());
      return 1;
    }
    member.directory = std::make_unique<EndpointDirectory>(*directory);
    CreateResult result = CreateResult::kFailed;
    auto client = WindowEndpoint::Create(*member.directory, kClientWindow, &result);
    if (!client) {
      std::fprintf(stderr, "game_test_relay: %s\n", client.Error().c_str());
      return 1;
    }
    member.client = std::move(client.Value());
    const size_t index = members.size();
    member.client->SetHandler([&waiting, index](const LinkMessage& message) {
      if (message.kind == LinkMessage::Kind::kCopyData) waiting.push_back({index, message.data});
    });
    members.push_back(std::move(member));
  }

  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < timeout) {
    std::vector<pollfd> fds;
    for (const Member& member : members) fds.push_back({member.client->PollFd(), POLLIN, 0});
    ::poll(fds.data(), fds.size(), 5);
    for (Member& member : members) member.client->DispatchPending();
    while (!waiting.empty()) {
      const Waiting message = std::move(waiting.front());
      waiting.pop_front();
      const auto envelope = DecodeEnvelope(message.block);
      if (!envelope) continue;
      if (IsClientAnsweredCode(envelope->Code())) {
        ledger << message.from << ' ' << envelope->Code() << ' ' << Hex(envelope->Body()) << '\n';
        ledger.flush();
        continue;
      }
      for (Member& member : members) {
        if (envelope->TargetText().empty() || envelope->TargetText() == member.id) {
          if (member.game_seen) {
            member.client->SendCopyData(kGameWindow, message.block);
          } else {
            member.held.push_back(message.block);
          }
        }
      }
    }
    bool all_gone = true;
    for (Member& member : members) {
      const bool exists = WindowExists(*member.directory, kGameWindow);
      if (exists && !member.game_seen) {
        member.game_seen = true;
        for (const auto& block : member.held) member.client->SendCopyData(kGameWindow, block);
        member.held.clear();
      }
      all_gone = all_gone && member.game_seen && !exists;
    }
    if (all_gone) return 0;
  }
  std::fprintf(stderr, "game_test_relay: timed out\n");
  return 2;
}

}  // namespace wz::game

int main(int argc, char** argv) { return wz::game::RunRelay(argc, argv); }
