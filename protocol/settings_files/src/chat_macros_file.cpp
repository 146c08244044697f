#include "protocol/settings_files/chat_macros_file.h"

#include <vector>

#include "platform/text/text_lines.h"

namespace wz {

ChatMacros ReadChatMacros(std::string_view text) {
  ChatMacros macros;
  const std::vector<std::string_view> lines = SplitTextLines(text);
  for (size_t i = 0; i < kChatMacroCount && i < lines.size(); ++i) macros[i] = lines[i];
  return macros;
}

ChatMacros ReadChatMacros(std::string_view text, CodePage cp) {
  ChatMacros macros = ReadChatMacros(text);
  for (std::string& macro : macros) {
    macro = std::string(WithoutFinalControl(CutToBytes(cp, macro, kChatMacroBytes)));
  }
  return macros;
}

std::string WriteChatMacros(const ChatMacros& macros) {
  std::string text;
  for (const std::string& macro : macros) {
    text += macro;
    text += "\r\n";
  }
  return text;
}

}  // namespace wz
