#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/chat/chat_edit_line.h"
#include "game/chat/chat_log.h"
#include "game/config/game_config.h"
#include "game/state/game_outbox.h"
#include "platform/base/clock.h"
#include "platform/display/window_events.h"

namespace wz::game {

// GameString entries of the chat.
inline constexpr size_t kTextChatReportSent = 32;
inline constexpr size_t kTextChatBlocked = 39;
inline constexpr size_t kTextObserverChatRefused = 10;

// A game sends at most three chat reports.
inline constexpr int32_t kMaxChatReports = 3;

// What the chat asks of the game window.
class ChatWindow {
 public:
  virtual ~ChatWindow() = default;
  virtual void MinimiseGameWindow() = 0;
};

// The chat of one game: the log, the input line and the reports sent.
struct ChatState {
  ChatLog log;
  ChatEditLine edit;
  int32_t reports_sent = 0;
};

// What the chat reads of the game when it acts.
struct ChatContext {
  const GameConfig& config;
  GameOutbox& outbox;  // the chat lines, reports and requests go out here
  ChatWindow& window;
  TimeStamp now;
  bool& redraw_pending;
};

// The system code page of the game's language.
CodePage ChatCodePage(const GameConfig& config);

// A red line of the game's own (a warning, refusal or notice).
void AddRedLine(ChatState& chat, ChatContext& context, std::string_view text);

// True, after the warning line and with the input line cleared, when the letters of the text
// hold a forbidden word.
bool BlockAbusiveLine(ChatState& chat, ChatContext& context, std::string_view text);

// The input line's handling of a key or of typed text: Enter sends the line, F1-F8 the macros,
// F11 a chat report, Alt+O asks for the observer list, the system keys minimise the game, and
// the editing keys, typed text and the input method's composition edit the line. A key that is
// not the chat's does nothing.
void ChatEditProc(ChatState& chat, ChatContext& context, const WindowEvent& event);

}  // namespace wz::game
