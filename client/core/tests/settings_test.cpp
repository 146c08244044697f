#include <gtest/gtest.h>

#include "client/core/settings/client_config.h"
#include "client/core/settings/client_settings.h"
#include "client/core/settings/updater_copy.h"
#include "platform/text/abuse_words.h"
#include "protocol/game_info/game_info_file.h"
#include "client_core_fakes/temp_folder.h"

namespace wz::client {
namespace {

using testing_client::TempFolder;

TEST(ClientOptions, KeysAndLanguageReadInAnyCaseAndTheLastLineWins) {
  const Result<ClientOptions> parsed = ParseClientOptions(
      "helpmode 1\r\nLASTLEVL 7\r\nlanguage jpn\r\nSTARTOPT 1\r\nEXTRA    x\r\nSTARTOPT 0\r\n"
      "OFFRMEMO 1\nACC3DOPT 1");
  ASSERT_TRUE(parsed.Ok());
  EXPECT_EQ(*parsed, (ClientOptions{true, 7, true, "JPN", false, true}));
}

TEST(ClientOptions, ALevelThatIsNotANumberIsAnError) {
  EXPECT_FALSE(ParseClientOptions("LASTLEVL x\r\n").Ok());
  EXPECT_FALSE(ParseClientOptions("LASTLEVL\r\n").Ok());
}

TEST(ClientOptions, SavingWritesExactlyTheSixLinesAndReadsBackTheSame) {
  TempFolder folder;
  folder.Write("Option.ini", "LANGUAGE eng\r\nCUSTOM   keep?\r\nLASTLEVL 3\r\n");
  const InstallPaths install(folder.Root());
  ClientOptions options = *ParseClientOptions(folder.Read("Option.ini"));
  options.refuse_memos = true;
  ASSERT_TRUE(SaveOptions(install, options));
  EXPECT_EQ(folder.Read("Option.ini"),
            "HELPMODE 0\r\nLASTLEVL 3\r\nACC3DOPT 0\r\nLANGUAGE ENG\r\nSTARTOPT 0\r\n"
            "OFFRMEMO 1\r\n");
  EXPECT_EQ(*ParseClientOptions(folder.Read("Option.ini")), options);
  // Written through a temporary file and a rename: nothing else is left in the folder.
  size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Root())) ++files;
  EXPECT_EQ(files, 1u);
}

TEST(ClientOptions, ASaveThatCannotBeWrittenReportsIt) {
  TempFolder folder;
  folder.Write("Option.ini/keep", "a folder stands where the file should be");
  EXPECT_FALSE(SaveOptions(InstallPaths(folder.Root()), ClientOptions{}));
  EXPECT_TRUE(folder.Exists("Option.ini/keep"));
}

TEST(ClientStrings, NumberedLinesInAnyOrderLeaveGapsEmpty) {
  const Result<std::vector<std::string>> parsed =
      ParseClientStrings("0005 five  \r\n\r\n0002 two\r\n");
  ASSERT_TRUE(parsed.Ok());
  EXPECT_EQ(*parsed, (std::vector<std::string>{"", "", "two", "", "", "five"}));
  EXPECT_FALSE(ParseClientStrings("00x5 bad\r\n").Ok());
}

TEST(ChatMacros, ReadUpToEightAndWrittenAsEight) {
  const ChatMacros macros = ReadChatMacros("one\r\ntwo\r\n");
  EXPECT_EQ(macros[0], "one");
  EXPECT_EQ(macros[1], "two");
  EXPECT_EQ(macros[7], "");
  EXPECT_EQ(WriteChatMacros(macros), "one\r\ntwo\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
}

TEST(ClientUrlsAndVersion, PagesAndTheLastVersionLine) {
  const ClientUrls urls = ReadUrlFile("NOTICURL http://a/\r\npaymturl https://b/\r\n");
  EXPECT_EQ(urls.notice, "http://a/");
  EXPECT_EQ(urls.payment, "https://b/");
  EXPECT_EQ(ParseClientVersion("0.9\r\n 1.0.2 \r\n"), "1.0.2");
}

TEST(LanguageFonts, FacesPerLanguage) {
  EXPECT_EQ(FontsOfLanguage("KOR")->third.face, "굴림체");
  EXPECT_EQ(FontsOfLanguage("")->main.face, "굴림");
  EXPECT_EQ(FontsOfLanguage("ENG")->second.size, 12);
  EXPECT_EQ(FontsOfLanguage("JPN")->main.face, "MS UI Gothic");
  EXPECT_FALSE(FontsOfLanguage("FRA"));
  EXPECT_EQ(WidgetFaceOfLanguage("JPN"), "MS UI Gothic");
  // English reads in a proportional sans, not a typewriter face.
  EXPECT_EQ(FontsOfLanguage("ENG")->main.face, "Arial");
  EXPECT_EQ(FontsOfLanguage("ENG")->third.face, "Arial");
  EXPECT_EQ(WidgetFaceOfLanguage("ENG"), "Arial");
  EXPECT_FALSE(WidgetFaceOfLanguage("KOR"));
}

// A whole install's settings in a scratch folder.
void WriteSettings(const TempFolder& folder) {
  folder.Write("Version.ini", "1.0.0\r\n1.0.1\r\n");
  folder.Write("Option.ini", "LANGUAGE ENG\r\n");
  folder.Write("Url.ini", "NOTICURL http://n/\r\n");
  const std::vector<uint8_t> info =
      WriteGameInfo({{"SVRCOUNT", 1, 0, 0, 0, ""}, {"SVRNAME", 0, 0, 0, 0, "S"}});
  folder.Write("Info/ENG/GameInfo.ini", std::string(info.begin(), info.end()));
  folder.Write("ChatImg/ENG/String.ini", "0003 three\r\n");
  folder.Write("Info/ENG/ChatMessage.ini", "hi\r\n");
  const std::vector<uint8_t> abuse = WriteAbuseList({{"Rude!", 2}});
  folder.Write("Info/ENG/Abuse.qls", std::string(abuse.begin(), abuse.end()));
}

TEST(LoadClientConfig, ReadsEveryFileOfTheInstall) {
  TempFolder folder;
  WriteSettings(folder);
  const Result<ClientConfig> result = LoadClientConfig(InstallPaths(folder.Root()));
  ASSERT_EQ(result.Error(), "");
  EXPECT_EQ(result->version, "1.0.1");
  EXPECT_EQ(result->String(3), "three");
  EXPECT_EQ(result->String(300), "");
  EXPECT_EQ(result->game_info.servers.at(0).name, "S");
  EXPECT_EQ(result->chat_macros[0], "hi");
  EXPECT_EQ(result->abuse_words, std::vector<std::string>{"Rude"});
  EXPECT_EQ(result->fonts->main.face, "Arial");
}

TEST(LoadClientConfig, AMissingFileStopsTheReadingWithItsName) {
  for (const std::string missing : {"Version.ini", "Option.ini", "Url.ini", "Info/ENG/GameInfo.ini",
                                    "ChatImg/ENG/String.ini", "Info/ENG/ChatMessage.ini"}) {
    TempFolder folder;
    WriteSettings(folder);
    std::filesystem::remove(folder.Root() / missing);
    const Result<ClientConfig> result = LoadClientConfig(InstallPaths(folder.Root()));
    EXPECT_NE(result.Error().find(std::filesystem::path(missing).filename().string()),
              std::string::npos)
        << result.Error();
  }
}

TEST(LoadClientConfig, WithoutALanguageLineTheKoreanFolderAndFontsAreUsed) {
  TempFolder folder;
  folder.Write("Version.ini", "1\r\n");
  folder.Write("Option.ini", "STARTOPT 1\r\n");
  folder.Write("Url.ini", "");
  const Result<ClientConfig> without_korean = LoadClientConfig(InstallPaths(folder.Root()));
  EXPECT_NE(without_korean.Error().find("KOR"), std::string::npos);

  const std::vector<uint8_t> info =
      WriteGameInfo({{"SVRCOUNT", 1, 0, 0, 0, ""}, {"SVRNAME", 0, 0, 0, 0, "S"}});
  folder.Write("Info/KOR/GameInfo.ini", std::string(info.begin(), info.end()));
  folder.Write("ChatImg/KOR/String.ini", "0003 three\r\n");
  folder.Write("Info/KOR/ChatMessage.ini", "hi\r\n");
  const Result<ClientConfig> result = LoadClientConfig(InstallPaths(folder.Root()));
  ASSERT_TRUE(result) << result.Error();
  EXPECT_EQ(result->Language(), "KOR");
  EXPECT_EQ(result->String(3), "three");
  EXPECT_EQ(result->fonts->main.face, "굴림");
}

TEST(LoadClientConfig, AMissingOrForeignWordListLoadsNoWord) {
  TempFolder folder;
  WriteSettings(folder);
  std::filesystem::remove(folder.Root() / "Info/ENG/Abuse.qls");
  EXPECT_TRUE(LoadClientConfig(InstallPaths(folder.Root()))->abuse_words.empty());
  for (int32_t count : {0, 10001}) {
    const std::vector<uint8_t> abuse = WriteAbuseList({{"rude!", 2}}, count);
    folder.Write("Info/ENG/Abuse.qls", std::string(abuse.begin(), abuse.end()));
    EXPECT_TRUE(LoadClientConfig(InstallPaths(folder.Root()))->abuse_words.empty());
  }
}

TEST(PicturePaths, FoundInThePublicAndLanguageFoldersInAnyCase) {
  TempFolder folder;
  folder.Write("ChatImg/Public/BServerUp.bmp", "x");
  folder.Write("ChatImg/ENG/FInfo.bmp", "x");
  const InstallPaths install(folder.Root());
  EXPECT_TRUE(PublicImagePath(install, "bserverup.BMP"));
  EXPECT_FALSE(PublicImagePath(install, "Missing.bmp"));
  EXPECT_TRUE(LangImagePath(install, "ENG", "FInfo.bmp"));
  EXPECT_FALSE(LangImagePath(install, "KOR", "FInfo.bmp"));
  EXPECT_FALSE(PublicImagePath(install, "..\\..\\etc\\passwd"));
}

TEST(UpdaterCopy, ANewUpdaterIsCopiedIntoPlaceAndItsSourceRemoved) {
  TempFolder folder;
  folder.Write("Upgrade/WZAutoUp", "new");
  VirtualClock clock;
  EXPECT_EQ(CopyNewUpdater(InstallPaths(folder.Root()), clock), UpdaterCopyResult::kCopied);
  EXPECT_EQ(folder.Read("WZAutoUp"), "new");
  EXPECT_FALSE(folder.Exists("Upgrade/WZAutoUp"));
}

TEST(UpdaterCopy, AnExistingUpdaterIsNeverReplaced) {
  TempFolder folder;
  folder.Write("Upgrade/WZAutoUp", "new");
  folder.Write("WZAutoUp", "old");
  VirtualClock clock;
  EXPECT_EQ(CopyNewUpdater(InstallPaths(folder.Root()), clock), UpdaterCopyResult::kKeptExisting);
  EXPECT_EQ(folder.Read("WZAutoUp"), "old");
  EXPECT_EQ(folder.Read("Upgrade/WZAutoUp"), "new");
  EXPECT_EQ(CopyNewUpdater(InstallPaths(TempFolder().Root()), clock),
            UpdaterCopyResult::kNothingToCopy);
}

}  // namespace
}  // namespace wz::client
