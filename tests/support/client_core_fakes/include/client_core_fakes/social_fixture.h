#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/core/social/client_social.h"
#include "client_core_fakes/client_fixture.h"

namespace wz::client::testing_client {

// Keeps every datagram sent, as its text without the closing NUL; the NUL is checked on the way.
class FakeDatagram final : public Datagram {
 public:
  bool SendTo(const std::string& to_host, uint16_t to_port, std::span<const uint8_t> bytes) override {
    host = to_host;
    port = to_port;
    nul_ended = nul_ended && !bytes.empty() && bytes.back() == 0;
    lines.emplace_back(bytes.begin(), bytes.end() - (bytes.empty() ? 0 : 1));
    return true;
  }
  std::string host;
  uint16_t port = 0;
  bool nul_ended = true;
  std::vector<std::string> lines;
};

// Records which small windows are shown, focused and closed.
class FakeDialogs final : public DialogUi {
 public:
  void ShowDialog(DialogId dialog, bool take_focus) override {
    open[dialog] = true;
    if (take_focus) ++focused[dialog];
  }
  void CloseDialog(DialogId dialog) override { open[dialog] = false; }
  void DialogChanged(DialogId dialog) override { ++changed[dialog]; }
  void ShowComposer(MemoComposer&) override { ++composers_shown; }
  void ComposerChanged(MemoComposer&) override {}
  void CloseComposer(MemoComposer&) override { ++composers_closed; }
  bool CursorInside(DialogId) const override { return cursor_inside; }

  bool IsOpen(DialogId dialog) const {
    const auto found = open.find(dialog);
    return found != open.end() && found->second;
  }
  std::map<DialogId, bool> open;
  std::map<DialogId, int> focused;
  std::map<DialogId, int> changed;
  int composers_shown = 0;
  int composers_closed = 0;
  bool cursor_inside = false;
};

// A logged-in client with its windows and report sender served by fakes.
struct SocialFixture : ClientFixture {
  explicit SocialFixture(ClientConfig config = TestConfig(),
                         const std::filesystem::path& root = std::filesystem::temp_directory_path())
      : ClientFixture({}, std::move(config), root) {
    social().SetDialogUi(&dialogs);
    social().SetDatagram(&datagram);
    LogInFully();
    game.sent.clear();
    ui.sounds.clear();
  }
  ClientSocial& social() { return client.Social(); }

  // The bodies sent with a code.
  std::vector<std::vector<uint8_t>> Sent(int32_t code) const {
    std::vector<std::vector<uint8_t>> bodies;
    for (const auto& body : game.sent) {
      if (PacketCodeOf(body) == code) bodies.push_back(body);
    }
    return bodies;
  }

  FakeDialogs dialogs;
  FakeDatagram datagram;
};

inline TMemoRec MemoFrom(const std::string& sender, const std::string& text, double time = 0) {
  TMemoRec memo;
  memo.addressee = {3, "KIM", 42};
  memo.sender = {5, sender, 77};
  memo.text = text;
  memo.time = time;
  return memo;
}

}  // namespace wz::client::testing_client
