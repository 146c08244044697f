#include <gtest/gtest.h>

#include <string>

#include "protocol/settings_files/chat_macros_file.h"
#include "protocol/settings_files/url_file.h"
#include "protocol/settings_files/version_file.h"

namespace wz {
namespace {

TEST(ChatMacrosFileTest, ReadAsWrittenOrCutWithoutSplittingADoubleByteCharacter) {
  const std::string long_korean = std::string(47, 'a') + "\xC7\xD1" + "b";
  const std::string text = "one\r\n" + long_korean + "\r\nthree\x1A\r\n4\r\n5\r\n6\r\n7\r\n8\r\nnine";
  const ChatMacros as_written = ReadChatMacros(text);
  EXPECT_EQ(as_written[0], "one");
  EXPECT_EQ(as_written[1], long_korean);
  EXPECT_EQ(as_written[2], "three\x1A");
  EXPECT_EQ(as_written[7], "8");
  const ChatMacros cut = ReadChatMacros(text, CodePage::kCp949);
  EXPECT_EQ(cut[1], std::string(47, 'a'));
  EXPECT_EQ(cut[2], "three");
  EXPECT_EQ(ReadChatMacros("only\r\n")[1], "");
}

TEST(ChatMacrosFileTest, WrittenAsExactlyEightLines) {
  ChatMacros macros;
  macros[0] = "hi";
  macros[7] = "bye";
  const std::string text = WriteChatMacros(macros);
  EXPECT_EQ(text, "hi\r\n\r\n\r\n\r\n\r\n\r\n\r\nbye\r\n");
  EXPECT_EQ(ReadChatMacros(text), macros);
}

TEST(UrlFileTest, PagesReadTrimmedAndCutAndWrittenInColumns) {
  const ClientUrls urls = ReadUrlFile("NOTICURL  http://a/ \r\npaymturl https://b/\r\nLOBNOTIC " +
                                      std::string(90, 'x'));
  EXPECT_EQ(urls.notice, "http://a/");
  EXPECT_EQ(urls.payment, "https://b/");
  EXPECT_EQ(urls.lobby_notice, std::string(kMaxUrlLength, 'x'));
  const std::string text = WriteUrlFile({"http://n/", "http://p/", "http://l/"});
  EXPECT_EQ(text, "NOTICURL http://n/\r\nPAYMTURL http://p/\r\nLOBNOTIC http://l/\r\n");
  EXPECT_EQ(ReadUrlFile(text).lobby_notice, "http://l/");
}

TEST(VersionFileTest, TheLastLineAsWritten) {
  const struct {
    std::string text;
    std::string version;
  } cases[] = {
      {"1.0.0\r\n1.0.1\r\n", "1.0.1"},
      {"1.0.0\r\n 1.0.2 ", " 1.0.2 "},
      {"1.0.0\r\n\r\n", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(LastVersionLine(c.text), c.version) << c.text;
  EXPECT_EQ(LastVersionLine(WriteVersionFile("2.1")), "2.1");
}

}  // namespace
}  // namespace wz
