#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "client/core/settings/client_config.h"
#include "client/core/social/memo_center.h"
#include "client/core/social/user_popup.h"
#include "game/testing/temp_install.h"
#include "platform/text/text_renderer.h"
#include "tools/kit/bmp_file.h"
#include "tools/kit/client_pictures.h"
#include "tools/kit/kit_output.h"
#include "tools/kit/settings_and_texts.h"

namespace wz::tools {
namespace {

std::map<std::string, const Canvas*> ByName(const std::vector<ClientPicture>& pictures) {
  std::map<std::string, const Canvas*> names;
  for (const ClientPicture& p : pictures) names[p.name] = &p.canvas;
  return names;
}

std::vector<std::string> WithStates(const std::vector<std::string>& stems, bool disabled) {
  std::vector<std::string> names;
  for (const std::string& stem : stems) {
    for (const char* state : {"Up", "Ov", "Dn"}) names.push_back(stem + state + ".bmp");
    if (disabled) names.push_back(stem + "Di.bmp");
  }
  return names;
}

// Pictures the client's screens open from ChatImg\Public.
std::vector<std::string> PublicNames() {
  std::vector<std::string> names = WithStates(
      {"BServer", "BSmallClose", "BSmallMini", "BSmallHelp", "BPrev", "BNext", "BPrevPg",
       "BNextPg", "BClubScL", "BClubScR"},
      false);
  for (const std::string& n : WithStates({"BOptLeft", "BOptRight", "BOptUp", "BOptDn"}, true)) {
    names.push_back(n);
  }
  for (int i = 0; i < 18; ++i) names.push_back((i < 10 ? "Le0" : "Le") + std::to_string(i) + ".bmp");
  for (int i = 0; i < 6; ++i) names.push_back("ChampLe0" + std::to_string(i) + ".bmp");
  for (const char* n : {"PGameLevel_0.bmp", "PGameLevel_1.bmp", "PGameLevel_2.bmp",
                        "PRoomSecret.bmp", "Pre.bmp", "PChatBack.bmp", "PUButton.bmp",
                        "PUButtonBo.bmp", "M00.bmp", "M07.bmp", "W00.bmp", "W07.bmp"}) {
    names.push_back(n);
  }
  return names;
}

// Pictures the client's screens open from ChatImg\<LANGUAGE>.
std::vector<std::string> LanguageNames() {
  std::vector<std::string> names = WithStates(
      {"BPOk", "BPCancel", "BPClose", "BPSave", "BPSend", "BPUserInfo", "BPGame", "BPQuick",
       "BGCancel", "BCreate", "BQuick", "BMessage", "BMsgBox", "BFriend", "BSetting", "BHotKey",
       "BCServer", "BExit", "BJoinObserver", "BGameLevel_0", "BGameLevel_1", "BGameLevel_2",
       "BTeamA", "BTeamB", "BReady", "BTeeOff", "BRoomClose", "BUserList", "BObsList", "BUMemo",
       "BUAddFr", "BUDelFr", "BUBallGive", "BUInvite", "BUGetout", "BUInfo", "ClubLarge_00",
       "ClubLarge_01"},
      false);
  for (const std::string& n : WithStates({"BRListAll", "BRListWait", "BRListObs", "BJoin", "BUListWait",
                                          "BUListChat", "BUListGame", "BUListObs"},
                                         true)) {
    names.push_back(n);
  }
  for (const char* n :
       {"FChatBack.bmp", "PServerBack.bmp", "PServerTitle.bmp", "PLoginBack.bmp", "PLoginTitle.bmp",
        "FLobby.bmp", "FChatRoom.bmp", "PClubTitle.bmp", "FInfo.bmp", "FGameSel.bmp",
        "FSetting.bmp", "FHotKey.bmp", "FCreateRoom.bmp", "FRoomPass.bmp", "FFriendList.bmp",
        "FAddFriend.bmp", "FFriendKind.bmp", "FObserver.bmp", "FSendMemo.bmp", "FMemoBox.bmp",
        "FUserInfo.bmp", "FUserList.bmp", "PRoomMain.bmp", "PReady.bmp", "PPayment.bmp",
        "PNotUse.bmp", "PFree.bmp", "BTeamADi.bmp", "BTeamASe.bmp", "BTeamBDi.bmp",
        "BTeamBSe.bmp", "ClubSmall_00.bmp", "ClubLarge_01.bmp"}) {
    names.push_back(n);
  }
  return names;
}

TEST(ClientPictures, EveryPictureTheScreensNameIsThereInEachFolder) {
  TextRenderer latin("ENG");
  ASSERT_TRUE(latin.IsReady());
  const auto public_pictures = ClientPublicPictures(latin, 8);
  const auto public_names = ByName(public_pictures);
  for (const std::string& name : PublicNames()) EXPECT_TRUE(public_names.count(name)) << name;
  for (const LanguageTexts& texts : KitLanguages()) {
    TextRenderer text(texts.language);
    const auto pictures = ClientLanguagePictures(texts, text);
    const auto names = ByName(pictures);
    for (const std::string& name : LanguageNames()) {
      EXPECT_TRUE(names.count(name)) << texts.language << " " << name;
    }
    EXPECT_EQ(names.size(), pictures.size()) << "a picture is written twice";
  }
}

TEST(ClientPictures, SizesFitThePlacesTheScreensGiveThem) {
  TextRenderer latin("ENG");
  const auto public_pictures = ClientPublicPictures(latin, 1);
  const auto pub = ByName(public_pictures);
  const auto languages = KitLanguages();
  TextRenderer text(languages[0].language);
  const auto language_pictures = ClientLanguagePictures(languages[0], text);
  const auto lang = ByName(language_pictures);
  struct Limit {
    const std::map<std::string, const Canvas*>& folder;
    std::string name;
    int32_t max_width;
    int32_t max_height;
  };
  const std::vector<Limit> limits = {
      {pub, "BServerUp.bmp", 249, 60},         // two columns 249 apart
      {lang, "BPOkUp.bmp", 68, 30},            // OK at 251, Cancel at 319
      {lang, "BUListWaitUp.bmp", 49, 26},      // view buttons 49 apart
      {lang, "FInfo.bmp", 320, 260},           // close button at 128, 202
      {pub, "Le17.bmp", 38, 20},               // the ID label starts at 39
      {lang, "BJoinUp.bmp", 44, 25},           // a room row: join at 417, watch at 461, rows 26 apart
      {lang, "BJoinObserverUp.bmp", 54, 25},   // ... and the row ends at 515
      {lang, "BQuickUp.bmp", 75, 130},         // the lobby's tall buttons 75 apart
      {lang, "BSettingUp.bmp", 74, 130},       // ... and the room's 74 apart
      {lang, "BMessageUp.bmp", 89, 50},        // memo and friend buttons 89 and 50 apart
      {lang, "ClubLarge_00Up.bmp", 136, 252},  // club places 136 apart, the back button at 405
      {lang, "ClubSmall_00.bmp", 174, 32},     // the club button at 515, the course name at 196
      {pub, "PGameLevel_2.bmp", 40, 22},       // a row's room name starts at 112
  };
  for (const Limit& limit : limits) {
    const Canvas* c = limit.folder.at(limit.name);
    EXPECT_LE(c->width(), limit.max_width) << limit.name;
    EXPECT_LE(c->height(), limit.max_height) << limit.name;
  }
}

TEST(ClientPictures, ButtonsAreTransparentByTheirBottomLeftPixel) {
  TextRenderer latin("ENG");
  const auto public_pictures = ClientPublicPictures(latin, 1);
  const auto pub = ByName(public_pictures);
  for (const char* name : {"BServerUp.bmp", "BSmallCloseDn.bmp", "BOptLeftDi.bmp"}) {
    const std::vector<uint8_t> bmp = WriteBmp24(*pub.at(name));
    // The first pixel of a bottom-up bitmap is its bottom-left one (blue, green, red).
    EXPECT_EQ(bmp[54], kClientKey.b) << name;
    EXPECT_EQ(bmp[55], kClientKey.g) << name;
    EXPECT_EQ(bmp[56], kClientKey.r) << name;
  }
}

TEST(BmpFile, HeaderAndPaddedBottomUpRows) {
  Canvas c(3, 2, Rgba{10, 20, 30, 255});
  c.Set(0, 0, Rgba{1, 2, 3, 255});  // top-left
  c.Set(2, 1, kClear);              // bottom-right: the key
  const std::vector<uint8_t> bmp = WriteBmp24(c);
  ASSERT_EQ(bmp.size(), 54u + 2 * 12);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  EXPECT_EQ(bmp[10], 54);
  EXPECT_EQ(bmp[18], 3);   // width
  EXPECT_EQ(bmp[22], 2);   // height: positive, rows bottom-up
  EXPECT_EQ(bmp[28], 24);  // bits per pixel
  EXPECT_EQ(std::vector<uint8_t>(bmp.begin() + 54, bmp.begin() + 66),
            (std::vector<uint8_t>{30, 20, 10, 30, 20, 10, 255, 0, 255, 0, 0, 0}));
  EXPECT_EQ(std::vector<uint8_t>(bmp.begin() + 66, bmp.begin() + 69), (std::vector<uint8_t>{3, 2, 1}));
}

TEST(BmpFile, ReadsBackWhatItWroteWithTheKeyTransparent) {
  Canvas c(5, 3, Rgba{10, 20, 30, 255});
  c.Set(4, 2, kClear);
  c.Set(1, 0, Rgba{200, 100, 50, 255});
  const std::optional<Canvas> back = ReadBmp24(WriteBmp24(c));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pixels(), c.pixels());
  std::vector<uint8_t> cut = WriteBmp24(c);
  cut.resize(cut.size() - 1);
  EXPECT_FALSE(ReadBmp24(cut)) << "a short file";
  std::vector<uint8_t> eight_bit = WriteBmp24(c);
  eight_bit[28] = 8;
  EXPECT_FALSE(ReadBmp24(eight_bit));
}

TEST(ClientPictures, EveryCaptionFitsItsButtonInTheLanguagesFace) {
  for (const LanguageTexts& texts : KitLanguages()) {
    TextRenderer text(texts.language);
    ASSERT_TRUE(text.IsReady()) << texts.language;
    for (const CaptionButton& b : ClientCaptionButtons()) {
      const std::string caption =
          ToLanguageCodePage(texts, std::string(InLanguage(texts, b.english, b.korean, b.japanese)));
      const int32_t font = CaptionButtonFont(text, b, caption);
      EXPECT_GE(font, 10) << texts.language << " " << b.stem << ": too small to read";
      const TextInk ink = text.Render(ClientCaption(font).font, caption);
      EXPECT_LE(ink.advance, b.width - 4) << texts.language << " " << b.stem;
      EXPECT_GT(ink.advance, 0) << texts.language << " " << b.stem;
      if (texts.language == "JPN") {
        // Drawn in the Japanese face itself, not in a Latin face with borrowed glyphs.
        EXPECT_EQ(ink.mask, text.Render({"MS Gothic", 0, font, true}, caption).mask) << b.stem;
      }
    }
  }
}

TEST(ClientPictures, EachLevelButtonAndTagNamesTheGameLevelItSets) {
  // The room's button BGameLevel_<n> sets level n, and PGameLevel_<n> marks a room of level n; the
  // game's levels are 0 hard, 1 easy and 2 the beginners'.
  const std::array<std::string_view, 3> level_names = {"Hard", "Easy", "Novice"};
  for (size_t level = 0; level < level_names.size(); ++level) {
    const std::string stem = "BGameLevel_" + std::to_string(level);
    const auto button = std::find_if(ClientCaptionButtons().begin(), ClientCaptionButtons().end(),
                                     [&](const CaptionButton& b) { return b.stem == stem; });
    ASSERT_NE(button, ClientCaptionButtons().end()) << stem;
    EXPECT_EQ(button->english, level_names[level]) << stem;
    EXPECT_EQ(kGameLevelNames[level].english, level_names[level]);
  }
  // The tags carry no letter of one language: the harder the level, the more of its pips are lit.
  TextRenderer latin("ENG");
  const auto pictures = ClientPublicPictures(latin, 1);
  std::array<int, 3> lit{};
  for (size_t level = 0; level < lit.size(); ++level) {
    const std::string name = "PGameLevel_" + std::to_string(level) + ".bmp";
    const auto tag = std::find_if(pictures.begin(), pictures.end(), [&](const ClientPicture& p) { return p.name == name; });
    ASSERT_NE(tag, pictures.end()) << name;
    for (int32_t y = 0; y < tag->canvas.height(); ++y) {
      for (int32_t x = 0; x < tag->canvas.width(); ++x) {
        const Rgba p = tag->canvas.At(x, y);
        lit[level] += p.r == 255 && p.g == 255 && p.b == 255 && p.a == 255 ? 1 : 0;
      }
    }
  }
  EXPECT_GT(lit[0], lit[1]);
  EXPECT_GT(lit[1], lit[2]);
  EXPECT_GT(lit[2], 0);
}

// The client's settings as it reads them from the kit's settings and texts.
Result<client::ClientConfig> KitClientConfig(const testing::TempInstall& install) {
  KitOutput out(install.Root());
  WriteSettingsAndTexts(out);
  EXPECT_TRUE(out.ok()) << out.error();
  return client::LoadClientConfig(install.Paths());
}

TEST(ClientTexts, TheEnglishTextsReadRightWhereTheClientShowsThem) {
  testing::TempInstall install;
  const Result<client::ClientConfig> loaded = KitClientConfig(install);
  ASSERT_EQ(loaded.Error(), "");
  const client::ClientConfig& config = *loaded;
  ASSERT_EQ(config.Language(), "ENG");

  // The user information window's whereabouts of a player choosing a server and of one in the lobby.
  TUserInfoRec answer;
  answer.Key = {3, "BOB", 4};
  answer.Sex = 'M';
  answer.Age = 30;
  answer.Location = LOC_NONE;
  EXPECT_EQ(client::DescribeUserInfo(config, answer).info, "(Male, 30) Choosing a server");
  answer.Location = LOC_LOBBY;
  EXPECT_EQ(client::DescribeUserInfo(config, answer).info, "(Male, 30) In the lobby");
  // The first line of a memo shown in the game: the sender's ID and the memo's caption.
  EXPECT_EQ("BOB" + config.String(85), "BOB's memo:");
  // The last second of the start's countdown.
  EXPECT_EQ(client::ReplaceAll(config.String(109), "{SEN}", "1"), "The game starts in 1...");
  // The friend window's hint: a click on a friend opens the menu of memo, invitation and more.
  EXPECT_EQ(config.String(71), "Click a friend to send a memo or an invitation.");
}

TEST(ClientTexts, TheClientReadsTheKitsSettingsWithEveryTextItsScreensUse) {
  testing::TempInstall install;
  const Result<client::ClientConfig> loaded = KitClientConfig(install);
  ASSERT_EQ(loaded.Error(), "");
  EXPECT_GE(loaded->game_info.servers.size(), 2u);
  EXPECT_FALSE(loaded->abuse_words.empty());
  std::set<int> numbers = {0, 1, 138};
  for (int n = 2; n <= 18; ++n) numbers.insert(n);
  for (int n : {21, 23, 24, 25, 29}) numbers.insert(n);
  for (int n = 30; n <= 112; ++n) {
    if (n != 39 && n != 49 && n != 58 && n != 59) numbers.insert(n);
  }
  for (int n = 118; n <= 137; ++n) {
    if (n != 126 && n != 133) numbers.insert(n);
  }
  for (int n = 150; n <= 153; ++n) numbers.insert(n);
  for (const LanguageTexts& texts : KitLanguages()) {
    ClientOptions options = loaded->options;
    options.language = std::string(texts.language);
    ASSERT_TRUE(client::SaveOptions(install.Paths(), options));
    const Result<client::ClientConfig> in_language = client::LoadClientConfig(install.Paths());
    ASSERT_EQ(in_language.Error(), "") << texts.language;
    for (int n : numbers) {
      EXPECT_FALSE(in_language->String(static_cast<size_t>(n)).empty())
          << texts.language << " String " << n;
    }
  }
  // A Japanese install reads its texts and names in CP932.
  ClientOptions options = loaded->options;
  options.language = "JPN";
  ASSERT_TRUE(client::SaveOptions(install.Paths(), options));
  const Result<client::ClientConfig> japanese = client::LoadClientConfig(install.Paths());
  ASSERT_EQ(japanese->Cp(), CodePage::kCp932);
  EXPECT_EQ(ToUtf8(CodePage::kCp932, japanese->String(8)), "IDまたはパスワードが違います。");
  ASSERT_EQ(japanese->game_info.servers.size(), 3u);
  EXPECT_EQ(ToUtf8(CodePage::kCp932, japanese->game_info.servers[2].name), "ゲスト");
  ASSERT_FALSE(japanese->game_info.clubs.empty());
  EXPECT_EQ(ToUtf8(CodePage::kCp932, japanese->game_info.clubs[0].name), "メープルヒルズCC");
  EXPECT_EQ(ToUtf8(CodePage::kCp932, japanese->game_info.clubs[0].courses[2].name),
            "メープル 18ホール");
}

}  // namespace
}  // namespace wz::tools
