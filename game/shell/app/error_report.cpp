#include "error_report.h"

#include <cstdio>
#include <optional>

#include "platform/display/message_box.h"
#include "platform/text/code_page.h"

namespace wz::game {

void ErrorReport::Show(const std::string& utf8_text) {
  ++boxes_shown_;
  std::fprintf(stderr, "WZGame: %.*s: %s\n", static_cast<int>(kErrorCaption.size()),
               kErrorCaption.data(), utf8_text.c_str());
  if (boxes_on_desktop_) ShowErrorMessageBox(std::string(kErrorCaption), utf8_text);
}

void ErrorReport::ShowErrorBox(std::string_view text) {
  const std::optional<std::string> utf8 =
      ToUtf8(CodePageOfLanguage(options_.language), text);
  Show(utf8 ? *utf8 : std::string(text));
}

void ErrorReport::ReportFailure(std::string_view what) { Show(std::string(what)); }

void ErrorReport::ReportWarning(std::string_view what) {
  std::fprintf(stderr, "WZGame: %.*s\n", static_cast<int>(what.size()), what.data());
}

}  // namespace wz::game
