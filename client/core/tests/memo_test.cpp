#include <gtest/gtest.h>

#include "client/core/social/memo_wrap.h"
#include "client_core_fakes/social_fixture.h"

namespace wz::client {
namespace {

using testing_client::Lines;
using testing_client::MemoFrom;
using testing_client::SocialFixture;

ClientConfig MemoConfig(bool refuse = false) {
  ClientConfig config = testing_client::TestConfig();
  config.strings[100] = "{USERID} takes no memos";
  config.strings[86] = "{USERID} asks you into room {NO}";
  config.options.refuse_memos = refuse;
  config.abuse_words = {"BADWORD", "Rude"};
  config.game_info.report_host = "10.0.0.9";
  config.game_info.report_port = 5005;
  return config;
}

// n Korean characters (two bytes each in CP949).
std::string Hangul(size_t n) {
  std::string text;
  for (size_t i = 0; i < n; ++i) text += "\xB0\xA1";
  return text;
}

TMemoRec LastMemoSent(const SocialFixture& f) {
  const auto bodies = f.Sent(PKT_MEMO);
  EXPECT_FALSE(bodies.empty());
  if (bodies.empty()) return {};
  EXPECT_EQ(bodies.back().size(), TMemoRec::kSize);
  return *DecodeMemo(bodies.back());
}

TEST(MemoCompose, TheAddresseeCarriesTheChosenUserOnlyWhileItsIdIsUnchanged) {
  struct Case {
    std::optional<TUserKey> chosen;
    std::optional<std::string> typed;
    TUserKey expected;
  };
  const std::vector<Case> cases = {
      {std::nullopt, "abc", {0, "ABC", 0}},
      {TUserKey{7, "LEE", 55}, std::nullopt, {7, "LEE", 55}},
      {TUserKey{7, "LEE", 55}, " park ", {0, "PARK", 0}},
  };
  for (const Case& c : cases) {
    SocialFixture f(MemoConfig());
    f.social().Memos().OpenSendMemo(c.chosen);
    MemoComposer& composer = *f.social().Memos().Composers().back();
    EXPECT_EQ(composer.TakeFocusRequest(),
              c.chosen ? MemoComposer::Focus::kText : MemoComposer::Focus::kUserId);
    if (c.typed) composer.SetUserIdText(*c.typed);
    composer.SetText("hello there");
    composer.SendClick();
    const TMemoRec sent = LastMemoSent(f);
    EXPECT_EQ(sent.addressee, c.expected);
    EXPECT_EQ(sent.sender, (TUserKey{3, "KIM", 42}));
    EXPECT_EQ(sent.text, "hello there");
    EXPECT_EQ(sent.time, 0.0);
    EXPECT_TRUE(f.social().Memos().Composers().empty()) << "the dialog closes";
  }
}

TEST(MemoCompose, EmptyIdOrTextOrAForbiddenWordKeepsTheDialogOpenAndSendsNothing) {
  struct Case {
    std::string id;
    std::string text;
    std::string error_line;
    bool box;
  };
  const std::vector<Case> cases = {
      {"  ", "text", "S40", false},
      {"lee", " \t", "S41", false},
      {"lee", "you b-a-d-w-o-r-d!", "", true},  // letters only, compared in upper case
      {"lee", "so rude", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SocialFixture f(MemoConfig());
    f.social().Memos().OpenSendMemo(std::nullopt);
    MemoComposer& composer = *f.social().Memos().Composers().back();
    composer.SetUserIdText(c.id);
    composer.SetText(c.text);
    composer.SendClick();
    EXPECT_TRUE(f.Sent(PKT_MEMO).empty());
    EXPECT_EQ(composer.ErrorLine(), c.error_line);
    EXPECT_EQ(f.ui.boxes.size(), c.box ? 1u : 0u);
    if (c.box) {
      EXPECT_EQ(f.ui.boxes[0].lines, Lines({127}));
    }
    EXPECT_EQ(f.social().Memos().Composers().size(), 1u);
  }
}

TEST(MemoCompose, TextsAreCutByBytesWithoutSplittingACharacter) {
  SocialFixture f(MemoConfig());
  f.social().Memos().OpenSendMemo(std::nullopt);
  MemoComposer& composer = *f.social().Memos().Composers().back();
  composer.SetText(std::string(511, 'a'));
  EXPECT_EQ(composer.Text().size(), 511u) << "511 characters go whole";
  composer.SetText(std::string(600, 'a'));
  EXPECT_EQ(composer.Text().size(), 511u);
  composer.SetText(Hangul(511));
  EXPECT_EQ(composer.Text(), Hangul(255));

  // Whatever reaches the record fits its 513-byte field with the NUL.
  for (size_t n : {256u, 511u, 512u}) {
    f.social().Memos().SendMemo({0, "LEE", 0}, Hangul(n));
    EXPECT_EQ(LastMemoSent(f).text, Hangul(256)) << n;
    EXPECT_EQ(f.game.sent.back()[40 + 512], 0) << "the field ends with its NUL";
  }
}

TEST(MemoReceive, ThreeMemosPageFromTheNewestAndAFloodNeitherGrowsWithoutEndNorStealsTheFocus) {
  SocialFixture f(MemoConfig());
  MemoCenter& memos = f.social().Memos();
  for (const char* text : {"one", "two", "three"}) f.game.Deliver(EncodeMemo(MemoFrom("LEE", text)));
  EXPECT_TRUE(f.dialogs.IsOpen(DialogId::kMemoViewer));
  EXPECT_EQ(f.dialogs.focused[DialogId::kMemoViewer], 1) << "only the viewer that opens takes the focus";
  EXPECT_EQ(memos.CountLabel(), "3 / 3");
  EXPECT_EQ(memos.MemoText(), "three");
  EXPECT_TRUE(memos.PrevEnabled());
  EXPECT_FALSE(memos.NextEnabled());
  memos.PrevClick();
  memos.PrevClick();
  memos.PrevClick();
  EXPECT_EQ(memos.CountLabel(), "1 / 3");
  EXPECT_FALSE(memos.PrevEnabled());
  EXPECT_TRUE(memos.NextEnabled());
  EXPECT_EQ(memos.SenderId(), "LEE");

  for (int i = 0; i < 400; ++i) {
    f.game.Deliver(EncodeMemo(MemoFrom("SPAM", "flood " + std::to_string(i))));
  }
  EXPECT_EQ(memos.Count(), static_cast<int32_t>(MemoCenter::kMaxMemos));
  EXPECT_EQ(memos.Current(), memos.Count() - 1);
  EXPECT_EQ(memos.MemoText(), "flood 399");
  EXPECT_EQ(memos.Memos().front().text, "flood 100");
  EXPECT_EQ(f.dialogs.focused[DialogId::kMemoViewer], 1);

  // Closed and opened again by the next memo, the viewer takes the focus once more.
  memos.CancelClick();
  f.game.Deliver(EncodeMemo(MemoFrom("LEE", "back")));
  EXPECT_EQ(f.dialogs.focused[DialogId::kMemoViewer], 2);
}

TEST(MemoReceive, ATextEndingInHalfACharacterAndATimeOutOfRangeAreBounded) {
  SocialFixture f(MemoConfig());
  std::vector<uint8_t> body = EncodeMemo(MemoFrom("LEE", std::string(511, 'a') + "\xB0", 45000.5));
  f.game.Deliver(body);
  EXPECT_EQ(f.social().Memos().MemoText(), std::string(511, 'a'));
  EXPECT_EQ(f.social().Memos().TimeLabel(), "\xBF\xC0\xC8\xC4 12:00:00");  // after noon

  for (double time : {-5.0, 1e300, 2958466.0}) {
    f.game.Deliver(EncodeMemo(MemoFrom("LEE", "x", time)));
    EXPECT_EQ(f.social().Memos().TimeLabel(), "") << time;
  }
}

TEST(MemoTime, TwelveHourClockWithTheLanguagesWords) {
  // English reads the word after the time; Korean and Japanese before it.
  EXPECT_EQ(FormatMemoTime(45000.0, "ENG"), "12:00:00 AM");
  EXPECT_EQ(FormatMemoTime(45000.0 + (13 * 3600 + 5 * 60 + 9) / 86400.0, "ENG"), "01:05:09 PM");
  EXPECT_EQ(FormatMemoTime(45000.25, "JPN"), "\x8C\xDF\x91\x4F 06:00:00");
  EXPECT_EQ(FormatMemoTime(45000.25, "KOR"), "\xBF\xC0\xC0\xFC 06:00:00");
}

TEST(MemoRefusal, PrivilegedSendersGetThroughAndEveryOtherSenderIsAnsweredOnce) {
  SocialFixture f(MemoConfig(true));
  for (const char* sender : {"ADMIN", "S101", "S102"}) {
    f.game.Deliver(EncodeMemo(MemoFrom(sender, "hello")));
  }
  EXPECT_EQ(f.social().Memos().Count(), 3);
  EXPECT_TRUE(f.Sent(PKT_MEMO).empty());

  f.game.Deliver(EncodeMemo(MemoFrom("LEE", "hello")));
  EXPECT_EQ(f.social().Memos().Count(), 3) << "a refused memo is neither kept nor shown";
  const TMemoRec answer = LastMemoSent(f);
  EXPECT_EQ(answer.addressee, (TUserKey{5, "LEE", 77}));
  EXPECT_EQ(answer.text, "KIM takes no memos");
  f.game.Deliver(EncodeMemo(MemoFrom("LEE", "again")));
  EXPECT_EQ(f.Sent(PKT_MEMO).size(), 1u) << "one refusal per sender and run";
}

// Two users who both refuse memos, their memos carried between them as the service would.
TEST(MemoRefusal, TwoRefusingUsersDoNotAnswerEachOthersRefusalsForEver) {
  SocialFixture kim(MemoConfig(true));
  SocialFixture lee(MemoConfig(true));
  lee.client.My().UserKey = {4, "LEE", 43};
  kim.social().Memos().SendMemo({0, "LEE", 0}, "hi");
  SocialFixture* from = &kim;
  SocialFixture* to = &lee;
  size_t carried = 0;
  for (int round = 0; round < 10; ++round) {
    std::vector<std::vector<uint8_t>> memos = from->Sent(PKT_MEMO);
    from->game.sent.clear();
    for (std::vector<uint8_t>& body : memos) {
      TMemoRec memo = *DecodeMemo(body);
      memo.sender = from->client.My().UserKey;
      to->game.Deliver(EncodeMemo(memo));
      ++carried;
    }
    std::swap(from, to);
  }
  EXPECT_EQ(carried, 3u) << "the memo, LEE's refusal and KIM's refusal of the refusal";
}

TEST(MemoInGame, AMemoBecomesNoticesInPiecesOfFiftyWhileTheGameRunsInARoom) {
  SocialFixture f(MemoConfig());
  std::vector<std::tuple<std::string, std::string, bool>> notices;
  RoomHooks& room = f.social().Room();
  room.open = true;
  room.send_notice_to_game = [&](const std::string& sender, const std::string& text, bool sound) {
    notices.emplace_back(sender, text, sound);
  };
  f.client.My().GameRunning = 1;
  const std::string text = std::string(50, 'a') + std::string(50, 'b') + std::string(20, 'c');
  f.game.Deliver(EncodeMemo(MemoFrom("LEE", text)));
  ASSERT_EQ(notices.size(), 4u);
  EXPECT_EQ(notices[0], std::make_tuple(std::string("LEE"), std::string("LEES85"), true));
  EXPECT_EQ(std::get<1>(notices[1]), std::string(50, 'a'));
  EXPECT_EQ(std::get<1>(notices[2]), std::string(50, 'b'));
  EXPECT_EQ(notices[3], std::make_tuple(std::string("LEE"), std::string(20, 'c'), false));
  EXPECT_FALSE(f.dialogs.IsOpen(DialogId::kMemoViewer));
  EXPECT_EQ(f.social().Memos().Count(), 1);

  room = RoomHooks{};
  f.game.Deliver(EncodeMemo(MemoFrom("LEE", "kept only")));
  EXPECT_EQ(notices.size(), 4u);
  EXPECT_EQ(f.social().Memos().Count(), 2);
  EXPECT_FALSE(f.dialogs.IsOpen(DialogId::kMemoViewer));
}

TEST(MemoWrap, LinesBreakBetweenWordsAndNeverInsideACharacter) {
  // Every byte 6 pixels wide: 60 pixels hold ten bytes.
  const auto width_of = [](std::string_view text) { return 6 * static_cast<int>(text.size()); };
  const std::string ga = "\xB0\xA1";  // a Korean syllable: two bytes
  struct Case {
    std::string text;
    size_t max_bytes;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"Good luck on the back nine", 50, {"Good luck", "on the", "back nine"}},
      {"one\r\ntwo  three", 50, {"one", "two  three"}},
      {"abcdefghijklmn", 50, {"abcdefghij", "klmn"}},
      {"ab" + ga + ga + ga + ga + ga, 50, {"ab" + ga + ga + ga + ga, ga}},
      {"a " + ga + ga + ga + ga + ga + ga, 50, {"a", ga + ga + ga + ga + ga, ga}},
      {"aa bb cc dd", 5, {"aa bb", "cc dd"}},
      {"line\r\n\r\nafter", 50, {"line", "", "after"}},
      {"tail   ", 50, {"tail"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WrapMemoText(CodePage::kCp949, c.text, 60, c.max_bytes, width_of), c.lines) << c.text;
  }
}

TEST(MemoViewer, TheReplyGoesToTheSenderAndCatchesOnlyWordsAsTheListHoldsThem) {
  SocialFixture f(MemoConfig());
  f.game.Deliver(EncodeMemo(MemoFrom("lee", "hello")));
  MemoCenter& memos = f.social().Memos();
  memos.ReplyClick();
  EXPECT_EQ(memos.ErrorLine(), "S41");
  EXPECT_TRUE(memos.TakeReplyFocusRequest());
  memos.SetReplyText("a badword here");  // the list holds it in upper case: not caught here
  memos.ReplyClick();
  TMemoRec sent = LastMemoSent(f);
  EXPECT_EQ(sent.addressee, (TUserKey{0, "LEE", 0}));
  EXPECT_EQ(sent.text, "a badword here");
  EXPECT_FALSE(memos.ViewerOpen());

  f.game.Deliver(EncodeMemo(MemoFrom("LEE", "again")));
  memos.SetReplyText("so Rude");
  memos.ReplyClick();
  EXPECT_EQ(f.Sent(PKT_MEMO).size(), 1u);
  EXPECT_EQ(f.ui.boxes.back().lines, Lines({127}));
  EXPECT_TRUE(memos.ViewerOpen());

  memos.UserInfoClick();
  const auto asked = f.Sent(PKT_USER_INFO);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], EncodeKeyRequest(PKT_USER_INFO, {0, "LEE", 0}));
}

TEST(MemoViewer, F11ReportsTheMemoShownThreeTimesARunAtMost) {
  SocialFixture f(MemoConfig());
  f.game.Deliver(EncodeMemo(MemoFrom("LEE", "line one\r\nline two")));
  for (int i = 0; i < 4; ++i) f.social().Memos().ReportKey();
  EXPECT_EQ(f.datagram.host, "10.0.0.9");
  EXPECT_EQ(f.datagram.port, 5005);
  EXPECT_TRUE(f.datagram.nul_ended);
  const std::vector<std::string> one = {"CT KIM PL 1 0 0 M LEE",
                                        "CT KIM CL 1 0 0 M line one  line two"};
  std::vector<std::string> three;
  for (int i = 0; i < 3; ++i) three.insert(three.end(), one.begin(), one.end());
  EXPECT_EQ(f.datagram.lines, three);
  EXPECT_EQ(f.ui.boxes.size(), 1u) << "the first box shows, the others wait";
  EXPECT_EQ(f.client.Messages().Waiting(), 3u);
  EXPECT_EQ(f.ui.boxes[0].lines, Lines({128, 129}));
}

}  // namespace
}  // namespace wz::client
