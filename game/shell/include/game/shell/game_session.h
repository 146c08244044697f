#pragma once

#include <cstdint>
#include <span>

#include "game/link/client_link.h"
#include "game/rules/rules_services.h"
#include "game/shell/turn_control_flow.h"
#include "game/shell/chat_lines.h"
#include "game/shell/game_instance.h"
#include "game/shell/shell_services.h"

namespace wz::game {

// What one game is given from outside: time, randomness, files, the course, the screen, the sound,
// the hole models and the window.
struct SessionPlatform {
  Clock& clock;
  RandomSource& random;
  Calendar& calendar;
  const InstallPaths& files;
  CourseTerrain& course;
  BackgroundMusic& music;
  GameScreen& screen;
  SoundEffects& sound;
  HoleModels& holes;
  GameWindowControl& window;
};

// One game with its services wired together; the game program holds one, a test several.
class GameSession {
 public:
  explicit GameSession(SessionPlatform platform);
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  GameInstance& Instance() { return instance_; }
  const GameInstance& Instance() const { return instance_; }
  ShellServices& Services() { return services_; }
  // The outbox of this game's messages, served by its link to the client.
  GameOutbox& Outbox() { return link_; }
  const ChatLines& Chat() const { return chat_; }

  // Where the game's messages go; nullptr sends nothing.
  void SetTransport(LinkTransport* transport) { link_.SetTransport(transport); }

  // The window's events; none is handled once the game closes.
  void Frame();
  void CopyData(std::span<const uint8_t> block);
  void MouseMove(int32_t x, int32_t y);
  void MouseDown(int32_t x, int32_t y);
  // A key or typed text (or the input method's composition) of the chat input line.
  void ChatInput(const WindowEvent& event);
  bool Closing() const { return instance_.window.game_closing; }

 private:
  // The rules' screen and prize hooks, carried out by this game.
  class RulesBridge final : public RulesScreen, public TurnHooks {
   public:
    explicit RulesBridge(GameSession& session) : session_(session) {}
    void PlayNotifySound() override;
    void RedrawForState() override;
    void PresentFrame() override;
    void Pause(uint32_t milliseconds) override;
    void DestroyGameWindow() override;
    void FindNearestToPin() override;
    void FindLongestDrive() override;

   private:
    GameSession& session_;
  };

  // What the chat input asks of the window.
  class ChatBridge final : public ChatWindow {
   public:
    explicit ChatBridge(GameSession& session) : session_(session) {}
    void MinimiseGameWindow() override;

   private:
    GameSession& session_;
  };

  GameInstance instance_;
  ClientLink link_;
  ChatLines chat_;
  ChatBridge chat_bridge_;
  RulesBridge bridge_;
  GameServices game_services_;
  TurnControlFlow turn_flow_;
  RulesServices rules_services_;
  ShellServices services_;
};

}  // namespace wz::game
