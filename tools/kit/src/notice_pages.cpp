#include "tools/kit/notice_pages.h"

#include "tools/kit/service_ports.h"

namespace wz::tools {
namespace {

// The page's own colours, those of the client's panels: white text on the dark navy field, headings
// in the HUD's gold.
constexpr std::string_view kPageStyle =
    "margin:0; background-color:#0c1230; color:#f4f4f4; font-family:sans-serif;";
constexpr std::string_view kHeadingColour = "#efb45c";

// The folder of a language's pages, named by its tag as readers ask for it (Accept-Language).
std::string_view LanguageTag(std::string_view language) {
  if (language == "KOR") return "ko";
  if (language == "JPN") return "ja";
  return "en";
}

std::string Page(std::string_view title, std::string_view body) {
  return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + std::string(title) +
         "</title></head>\n<body style=\"" + std::string(kPageStyle) + "\">\n" + std::string(body) +
         "\n</body></html>\n";
}

std::string Item(std::string_view text) { return "<li>" + std::string(text) + "</li>"; }

}  // namespace

std::string KitWebBase() {
  return "http://" + std::string(kLocalServiceHost) + ":" + std::to_string(kWebPort) + "/";
}

namespace {

void WriteNoticePagesInto(KitOutput& out, const LanguageTexts& texts, const std::string& folder) {
  const auto say = [&](std::string_view english, std::string_view korean, std::string_view japanese) {
    return InLanguage(texts, english, korean, japanese);
  };
  out.WriteText(
      folder + "notice.html",
      Page("Tarvel",
           "<h3 style=\"color:" + std::string(kHeadingColour) + "; margin:4px 8px\">" +
               std::string(say("Welcome to Tarvel Golf", "타벨 골프에 오신 것을 환영합니다",
                               "タベルゴルフへようこそ")) +
               "</h3>\n<ul style=\"margin:2px 8px\">" +
               Item(say("A new ID makes its account at its first login, with 10,000 balls.",
                        "처음 로그인하는 아이디는 볼 10,000개와 함께 계정이 만들어집니다.",
                        "初めてログインするIDには、ボール10,000個でアカウントが作られます。")) +
               Item(say("Two clubs of 18 holes each are open on every server.",
                        "모든 서버에서 18홀 클럽 두 곳이 열려 있습니다.",
                        "すべてのサーバーで18ホールのクラブが2つ開いています。")) +
               Item(say("F11 in the lobby, a room or the memo box reports abuse.",
                        "로비, 방, 쪽지함에서 F11을 누르면 신고됩니다.",
                        "ロビー、部屋、メモ一覧でF11を押すと通報できます。")) +
               "</ul>"));
  out.WriteText(folder + "lobby.html",
                Page("Tarvel",
                     "<p style=\"margin:3px 8px\"><b style=\"color:" + std::string(kHeadingColour) + "\">" +
                         std::string(say("Notice:", "공지:", "お知らせ:")) + "</b> " +
                         std::string(say("Quick start finds you a game at once. Bets are settled "
                                         "when the last hole is holed.",
                                         "빠른 시작으로 바로 게임을 할 수 있습니다. 내기는 마지막 "
                                         "홀이 끝나면 정산됩니다.",
                                         "クイックスタートですぐにゲームができます。賭けは最終"
                                         "ホールの後に精算されます。")) +
                         "</p>"));
  out.WriteText(folder + "payment.html",
                Page("Tarvel",
                     "<h3 style=\"color:" + std::string(kHeadingColour) + "; margin:8px\">" +
                         std::string(say("Paying members", "유료 회원", "有料会員")) +
                         "</h3>\n<p style=\"margin:8px\">" +
                         std::string(say("This stand-in service takes no payments: every account "
                                         "plays on every server.",
                                         "이 대체 서비스는 결제를 받지 않습니다. 모든 계정이 모든 "
                                         "서버에서 경기할 수 있습니다.",
                                         "この代替サービスでは支払いを受け付けません。すべての"
                                         "アカウントがすべてのサーバーでプレイできます。")) +
                         "</p>"));
}

}  // namespace

void WriteNoticePages(KitOutput& out, const LanguageTexts& texts, bool also_untagged) {
  const std::string tagged = std::string(kWebPagesFolder) + "/" + std::string(LanguageTag(texts.language)) + "/";
  WriteNoticePagesInto(out, texts, tagged);
  if (also_untagged) WriteNoticePagesInto(out, texts, std::string(kWebPagesFolder) + "/");
}

}  // namespace wz::tools
