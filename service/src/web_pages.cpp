#include "web_pages.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/base/ascii_case.h"
#include "platform/text/text_lines.h"

namespace wz::service {
namespace {

std::string Response(std::string_view status, std::string_view type, const std::string& body,
                     bool with_body) {
  std::string response = "HTTP/1.1 " + std::string(status) + "\r\n";
  response += "Content-Type: " + std::string(type) + "\r\n";
  response += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  response += "Connection: close\r\n\r\n";
  if (with_body) response += body;
  return response;
}

std::string Refusal(std::string_view status) {
  return Response(status, "text/plain; charset=utf-8", std::string(status) + "\n", true);
}

bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '-' || c == '_';
}

// The file a request path names inside the folder; empty for any other path.
std::optional<std::filesystem::path> FileOfPath(std::string_view target) {
  if (target.size() < 2 || target[0] != '/') return std::nullopt;
  std::filesystem::path relative;
  std::string_view rest = target.substr(1);
  while (!rest.empty()) {
    const size_t slash = rest.find('/');
    const std::string_view name = rest.substr(0, slash);
    if (name.empty() || name[0] == '.') return std::nullopt;
    for (char c : name) {
      if (!IsNameCharacter(c)) return std::nullopt;
    }
    relative /= std::string(name);
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  if (target.back() == '/') return std::nullopt;
  return relative;
}

std::string_view ContentType(const std::filesystem::path& file) {
  const std::string extension = file.extension().string();
  if (extension == ".html" || extension == ".htm") return "text/html; charset=utf-8";
  if (extension == ".txt") return "text/plain; charset=utf-8";
  if (extension == ".png") return "image/png";
  if (extension == ".zip") return "application/zip";
  return "application/octet-stream";
}

// The languages a request asks for, in the order its Accept-Language header names them: the
// primary tags only ("ko" of "ko-KR"), lower-case letters, 2 or 3 of them; the rest is skipped.
std::vector<std::string> AcceptedLanguages(std::string_view head) {
  std::vector<std::string> languages;
  for (size_t at = head.find("\r\n"); at != std::string_view::npos && at + 2 < head.size();) {
    const size_t end = head.find("\r\n", at + 2);
    const std::string_view line = head.substr(at + 2, end == std::string_view::npos ? end : end - at - 2);
    at = end;
    constexpr std::string_view kName = "accept-language:";
    if (line.size() < kName.size() || LowerAscii(line.substr(0, kName.size())) != kName) continue;
    std::string_view ranges = line.substr(kName.size());
    while (!ranges.empty()) {
      const size_t comma = ranges.find(',');
      std::string_view range = ranges.substr(0, comma);
      ranges = comma == std::string_view::npos ? std::string_view() : ranges.substr(comma + 1);
      while (!range.empty() && range.front() == ' ') range.remove_prefix(1);
      std::string tag;
      for (const char letter : range) {
        const char c = LowerAscii(letter);
        if (c < 'a' || c > 'z') break;
        tag += c;
      }
      if (tag.size() >= 2 && tag.size() <= 3) languages.push_back(tag);
    }
  }
  return languages;
}

// The file inside the folder that a path names, when there is one: a regular file, not reached
// through a link that leads out, and not too large to send.
std::optional<std::filesystem::path> ServedFile(const std::filesystem::path& folder,
                                                const std::filesystem::path& relative) {
  std::error_code ec;
  const std::filesystem::path file = std::filesystem::canonical(folder / relative, ec);
  if (ec || !std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  const std::filesystem::path inside = file.lexically_relative(folder);
  if (inside.empty() || *inside.begin() == "..") return std::nullopt;
  const uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size > kMaxWebPageBytes) return std::nullopt;
  return file;
}

}  // namespace

std::string AnswerWebRequest(std::string_view head, const std::filesystem::path& root) {
  const size_t line_end = head.find("\r\n");
  if (line_end == std::string_view::npos) return Refusal("400 Bad Request");
  const std::string_view line = head.substr(0, line_end);
  const size_t first_blank = line.find(' ');
  const size_t second_blank = line.find(' ', first_blank + 1);
  if (first_blank == std::string_view::npos || second_blank == std::string_view::npos ||
      !line.substr(second_blank + 1).starts_with("HTTP/1.")) {
    return Refusal("400 Bad Request");
  }
  const std::string_view method = line.substr(0, first_blank);
  std::string_view target = line.substr(first_blank + 1, second_blank - first_blank - 1);
  if (method != "GET" && method != "HEAD") return Refusal("405 Method Not Allowed");
  target = target.substr(0, target.find_first_of("?#"));
  const std::optional<std::filesystem::path> relative = FileOfPath(target);
  if (!relative) return Refusal("404 Not Found");

  // The file itself must lie in the folder: a link inside it that leads out is not followed.
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::canonical(root, ec);
  if (ec) return Refusal("404 Not Found");
  // A page in the reader's language, from the folder of its tag ("ko/notice.html"), where there
  // is one; the page itself otherwise.
  std::optional<std::filesystem::path> file;
  for (const std::string& language : AcceptedLanguages(head)) {
    if ((file = ServedFile(folder, std::filesystem::path(language) / *relative))) break;
  }
  if (!file) file = ServedFile(folder, *relative);
  if (!file) return Refusal("404 Not Found");

  std::ifstream in(*file, std::ios::binary);
  const std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) return Refusal("404 Not Found");
  return Response("200 OK", ContentType(*file), body, method == "GET");
}

}  // namespace wz::service
