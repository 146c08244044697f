#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/config/game_strings.h"
#include "game/config/option_file.h"
#include "platform/text/code_page.h"
#include "platform/text/word_filter.h"

// GameString.ini, ChatMessage.ini and Option.ini from the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  wz::game::GameStrings strings;
  wz::game::ParseGameStrings(text, wz::CodePage::kCp949, strings);
  for (const auto& entry : strings) {
    if (entry.size() > wz::game::kGameStringBytes) __builtin_trap();
  }
  for (const auto& macro : wz::ReadChatMacros(text, wz::CodePage::kCp932)) {
    if (macro.size() > wz::kChatMacroBytes) __builtin_trap();
  }
  const wz::game::GameOptions options = wz::game::ParseOptionFile(text);
  if (options.language.empty() || options.language.size() > wz::game::kMaxLanguageBytes ||
      !wz::IsLettersOnly(wz::CodePage::kCp949, options.language)) {
    __builtin_trap();
  }
  return 0;
}
