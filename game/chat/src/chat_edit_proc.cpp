#include "game/chat/chat_edit_proc.h"

#include "platform/text/word_filter.h"

namespace wz::game {

namespace {

bool ObserverWithoutChat(const GameConfig& config) {
  return config.start.my_observer && !config.start.ob_chat;
}

void SendTypedLine(ChatState& chat, ChatContext& context) {
  const std::string text = chat.edit.Text();
  if (BlockAbusiveLine(chat, context, text)) return;
  if (ObserverWithoutChat(context.config)) {
    AddRedLine(chat, context, context.config.strings[kTextObserverChatRefused]);
  } else if (!text.empty()) {
    context.outbox.SendChat(text, true, 0);
  }
  chat.edit.Clear();
}

void SendMacro(ChatState& chat, ChatContext& context, size_t index) {
  const std::string& macro = context.config.macros[index];
  if (BlockAbusiveLine(chat, context, macro)) return;
  if (!ObserverWithoutChat(context.config) && !macro.empty()) context.outbox.SendChat(macro, true, 0);
}

void SendReport(ChatState& chat, ChatContext& context) {
  if (ObserverWithoutChat(context.config) || chat.reports_sent >= kMaxChatReports) return;
  context.outbox.SendChatReport(ChatReportLines(chat.log));
  ++chat.reports_sent;
  AddRedLine(chat, context, context.config.strings[kTextChatReportSent]);
}

void EditKey(ChatEditLine& edit, Key key) {
  switch (key) {
    case Key::kBackspace: edit.Backspace(); break;
    case Key::kDelete: edit.Delete(); break;
    case Key::kLeft: edit.MoveLeft(); break;
    case Key::kRight: edit.MoveRight(); break;
    case Key::kHome: edit.MoveHome(); break;
    case Key::kEnd: edit.MoveEnd(); break;
    default: break;
  }
}

}  // namespace

CodePage ChatCodePage(const GameConfig& config) {
  return CodePageOfLanguage(config.options.language);
}

void AddRedLine(ChatState& chat, ChatContext& context, std::string_view text) {
  AddChatLine(chat.log, {}, text, ChatColour::kRed, context.now, ChatCodePage(context.config),
              context.redraw_pending);
}

bool BlockAbusiveLine(ChatState& chat, ChatContext& context, std::string_view text) {
  if (!HoldsForbiddenWord(context.config.abuse.words, ChatCodePage(context.config), text,
                          LetterCase::kIgnored)) {
    return false;
  }
  AddRedLine(chat, context, context.config.strings[kTextChatBlocked]);
  chat.edit.Clear();
  return true;
}

void ChatEditProc(ChatState& chat, ChatContext& context, const WindowEvent& event) {
  if (event.kind == WindowEventKind::kTextInput) {
    chat.edit.InsertTyped(event.text);
    return;
  }
  if (event.kind == WindowEventKind::kTextEditing) {
    chat.edit.SetComposition(event.text);
    return;
  }
  if (event.kind != WindowEventKind::kKeyDown) return;
  if (event.alt && event.key == Key::kLetter && event.letter == 'O') {
    context.outbox.SendObserverListRequest();
    return;
  }
  const Key key = event.key;
  if (key == Key::kEnter) {
    SendTypedLine(chat, context);
  } else if (key >= Key::kF1 && key <= Key::kF8) {
    SendMacro(chat, context, static_cast<size_t>(key) - static_cast<size_t>(Key::kF1));
  } else if (key == Key::kF11) {
    SendReport(chat, context);
  } else if (key == Key::kLeftSystem || key == Key::kRightSystem || key == Key::kApplication) {
    context.window.MinimiseGameWindow();
  } else {
    EditKey(chat.edit, key);
  }
}

}  // namespace wz::game
