#include "web_pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace wz::service {
namespace {

// A folder of pages beside a file outside it, with a link inside that leads out.
class WebPages : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = std::filesystem::temp_directory_path() /
            ("wz-web-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(base_);
    std::filesystem::create_directories(root() / "news");
    Write(root() / "notice.html", "<p>Welcome</p>");
    Write(root() / "news" / "today.txt", "two clubs");
    Write(root() / ".secret", "hidden");
    Write(base_ / "outside.html", "not served");
    std::filesystem::create_symlink(base_ / "outside.html", root() / "link.html");
  }
  void TearDown() override { std::filesystem::remove_all(base_); }

  std::filesystem::path root() const { return base_ / "web"; }
  static void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }

  std::filesystem::path base_;
};

std::string StatusOf(const std::string& answer) { return answer.substr(0, answer.find("\r\n")); }
std::string BodyOf(const std::string& answer) { return answer.substr(answer.find("\r\n\r\n") + 4); }

TEST_F(WebPages, AnswersGetAndHeadOfAFileInTheFolderAndNothingElse) {
  struct Case {
    std::string request_line;
    std::string status;
    std::string body;
  };
  const Case cases[] = {
      {"GET /notice.html HTTP/1.1", "HTTP/1.1 200 OK", "<p>Welcome</p>"},
      {"GET /notice.html?lang=ENG HTTP/1.0", "HTTP/1.1 200 OK", "<p>Welcome</p>"},
      {"GET /news/today.txt HTTP/1.1", "HTTP/1.1 200 OK", "two clubs"},
      {"HEAD /notice.html HTTP/1.1", "HTTP/1.1 200 OK", ""},
      {"POST /notice.html HTTP/1.1", "HTTP/1.1 405 Method Not Allowed", "405 Method Not Allowed\n"},
      {"GET /missing.html HTTP/1.1", "HTTP/1.1 404 Not Found", "404 Not Found\n"},
      {"GET /../outside.html HTTP/1.1", "HTTP/1.1 404 Not Found", "404 Not Found\n"},
      {"GET /news/../notice.html HTTP/1.1", "HTTP/1.1 404 Not Found", "404 Not Found\n"},
      {"GET /link.html HTTP/1.1", "HTTP/1.1 404 Not Found", "404 Not Found\n"},
      {"GET /.secret HTTP/1.1", "HTTP/1.1 404 Not Found", "404 Not Found\n"},
      {"GET /news/ HTTP/1.1", "HTTP/1.1 404 Not Found", "404 Not Found\n"},
      {"GET / HTTP/1.1", "HTTP/1.1 404 Not Found", "404 Not Found\n"},
      {"GET /news HTTP/1.1", "HTTP/1.1 404 Not Found", "404 Not Found\n"},
      {"GET //etc/passwd HTTP/1.1", "HTTP/1.1 404 Not Found", "404 Not Found\n"},
      {"GET /notice%2ehtml HTTP/1.1", "HTTP/1.1 404 Not Found", "404 Not Found\n"},
      {"GET notice.html HTTP/1.1", "HTTP/1.1 404 Not Found", "404 Not Found\n"},
      {"GET /notice.html", "HTTP/1.1 400 Bad Request", "400 Bad Request\n"},
      {"hello", "HTTP/1.1 400 Bad Request", "400 Bad Request\n"},
  };
  for (const Case& c : cases) {
    const std::string answer = AnswerWebRequest(c.request_line + "\r\nHost: x\r\n\r\n", root());
    EXPECT_EQ(StatusOf(answer), c.status) << c.request_line;
    EXPECT_EQ(BodyOf(answer), c.body) << c.request_line;
    EXPECT_NE(answer.find("Connection: close\r\n"), std::string::npos) << c.request_line;
  }
}

TEST_F(WebPages, AnswersInTheLanguageTheReaderAsksForWhereThereIsAPageInIt) {
  std::filesystem::create_directories(root() / "ko");
  Write(root() / "ko" / "notice.html", "<p>환영</p>");
  struct Case {
    std::string accept;  // the Accept-Language header line, if any
    std::string body;
  };
  const Case cases[] = {
      {"", "<p>Welcome</p>"},
      {"Accept-Language: ko\r\n", "<p>환영</p>"},
      {"accept-language: KO-kr, ko;q=0.9\r\n", "<p>환영</p>"},
      {"Accept-Language: ja, ko;q=0.5\r\n", "<p>환영</p>"},  // no Japanese page: the next asked
      {"Accept-Language: ja\r\n", "<p>Welcome</p>"},
      {"Accept-Language: ../news\r\n", "<p>Welcome</p>"},
      {"ACCEPT-LANGUAGE: KO\r\n", "<p>환영</p>"},
      // Bytes past ASCII are no letters, in the header's name or in a tag.
      {"Accept-Languag\xC5: ko\r\n", "<p>Welcome</p>"},
      {"Accept-Language: \xCBko, k\xCF\r\n", "<p>Welcome</p>"},
      {"Accept-Language: ko\xCF\r\n", "<p>환영</p>"},
  };
  for (const Case& c : cases) {
    const std::string answer = AnswerWebRequest("GET /notice.html HTTP/1.1\r\n" + c.accept + "Host: x\r\n\r\n", root());
    EXPECT_EQ(StatusOf(answer), "HTTP/1.1 200 OK") << c.accept;
    EXPECT_EQ(BodyOf(answer), c.body) << c.accept;
  }
  // A language folder serves only what is in it, under the same rules.
  EXPECT_EQ(StatusOf(AnswerWebRequest("GET /news/today.txt HTTP/1.1\r\nAccept-Language: ko\r\n\r\n", root())),
            "HTTP/1.1 200 OK");
}

TEST_F(WebPages, NamesTheLengthAndTheKindOfAPage) {
  const std::string answer = AnswerWebRequest("HEAD /notice.html HTTP/1.1\r\n\r\n", root());
  EXPECT_NE(answer.find("Content-Length: 14\r\n"), std::string::npos) << answer;
  EXPECT_NE(answer.find("Content-Type: text/html; charset=utf-8\r\n"), std::string::npos) << answer;
}

}  // namespace
}  // namespace wz::service
