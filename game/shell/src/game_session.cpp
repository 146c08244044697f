#include "game/shell/game_session.h"

#include "engine/sound/sound_id.h"
#include "game/rules/prizes.h"
#include "game/shell/frame_tick.h"
#include "game/shell/link_receive.h"

namespace wz::game {

GameSession::GameSession(SessionPlatform platform)
    : link_(instance_.game, nullptr),
      chat_(platform.clock, instance_),
      chat_bridge_(*this),
      bridge_(*this),
      game_services_{platform.clock, platform.random, platform.calendar, platform.files,
                     platform.course, link_,          chat_,            platform.music,
                     bridge_},
      turn_flow_(instance_.game, game_services_),
      rules_services_{platform.course, chat_, link_, bridge_, turn_flow_},
      services_{game_services_, link_,         platform.screen, platform.sound,
                platform.holes, platform.window, rules_services_, chat_} {}

void GameSession::Frame() {
  if (!Closing()) FrameTick(instance_, services_);
}

void GameSession::CopyData(std::span<const uint8_t> block) {
  if (!Closing()) ReceiveFromClient(instance_, services_, block);
}

void GameSession::MouseMove(int32_t x, int32_t y) {
  if (!Closing()) {
    HandleMouseMove(instance_, services_, static_cast<uint16_t>(x), static_cast<uint16_t>(y));
  }
}

void GameSession::MouseDown(int32_t x, int32_t y) {
  if (!Closing()) {
    HandleMouseDown(instance_, services_, static_cast<uint16_t>(x), static_cast<uint16_t>(y));
  }
}

void GameSession::ChatInput(const WindowEvent& event) {
  if (!Closing()) chat_.HandleInput(event, link_, chat_bridge_);
}

void GameSession::ChatBridge::MinimiseGameWindow() { session_.services_.window.MinimiseGameWindow(); }

void GameSession::RulesBridge::PlayNotifySound() {
  session_.services_.sound.PlaySoundEffect(SOUND_NOTIFY);
}

void GameSession::RulesBridge::RedrawForState() {
  game::RedrawForState(session_.instance_.game, session_.services_.screen);
}

void GameSession::RulesBridge::PresentFrame() { session_.services_.screen.PresentFrame(); }

void GameSession::RulesBridge::Pause(uint32_t milliseconds) {
  session_.services_.window.Pause(milliseconds);
}

void GameSession::RulesBridge::DestroyGameWindow() {
  CloseGameWindow(session_.instance_.window, session_.services_.window);
}

void GameSession::RulesBridge::FindNearestToPin() {
  game::FindNearestToPin(session_.instance_.game, session_.link_);
}

void GameSession::RulesBridge::FindLongestDrive() {
  game::FindLongestDrive(session_.instance_.game, session_.link_);
}

}  // namespace wz::game
