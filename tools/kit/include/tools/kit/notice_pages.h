#pragma once

#include <string>
#include <string_view>

#include "tools/kit/kit_output.h"
#include "tools/kit/language_texts.h"

namespace wz::tools {

// The folder of the kit that holds the web pages its Url.ini names, and the address they are
// served at (gameservice --web FOLDER, on its default web port).
inline constexpr std::string_view kWebPagesFolder = "Web";
std::string KitWebBase();

// The pages of Url.ini in the language: the login's notice (NOTICURL, notice.html), the lobby's
// notice strip (LOBNOTIC, lobby.html) and the payment page (PAYMTURL, payment.html). UTF-8 HTML,
// in the folder of the language's tag (Web/ko/, Web/ja/, Web/en/), which the service answers
// from for a reader who asks for that language; `also_untagged` writes them into Web/ itself too,
// for readers who ask for none.
void WriteNoticePages(KitOutput& out, const LanguageTexts& texts, bool also_untagged);

}  // namespace wz::tools
