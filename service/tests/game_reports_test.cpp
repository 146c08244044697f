#include <gtest/gtest.h>

#include "protocol/lobby/report_records.h"
#include "service_fixture.h"

namespace wz {
namespace {

// A and B play a game of stroke play for 100 balls in a room hosted by A; C is online in a room
// of its own; D is online in the lobby. Every account starts with 10000 balls.
class GameReportsTest : public ServiceCoreTest {
 protected:
  static constexpr RoomTerms kTerms{0, 100};

  void SetUp() override {
    OpenService(db_path_, Settings());
    a_ = Login(1, "A");
    b_ = Login(2, "B");
    c_ = Login(3, "C");
    d_ = Login(4, "D");
    room_ = RoomWith({a_, b_}, ROOMSTATE_PLAYING, {}, kTerms);
    other_room_ = RoomWith({c_});
  }

  virtual ServiceSettings Settings() const { return {}; }

  int64_t HoleScoresOf(const std::string& user_id) {
    return CountRows(db_path_, "SELECT COUNT(*) FROM hole_scores WHERE user_id = ?1", user_id);
  }
  int32_t GamesOf(const std::string& user_id) { return accounts_->Find(user_id)->games; }

  THoleScore HoleScore(uint8_t hole, RoomGameSetting setting = {}) const {
    THoleScore score;
    score.room_number = room_;
    score.game_level = setting.level;
    score.club = setting.club;
    score.course = setting.course;
    score.hole = hole;
    score.strokes = 4;
    return score;
  }

  // A result of one hole in which A took 4 strokes and B 5, as their own games reported.
  TGameResult Result(std::vector<std::string> ids, RoomGameSetting setting = {}) const {
    TGameResult result;
    result.room_number = room_;
    result.game_level = setting.level;
    result.club = setting.club;
    result.course = setting.course;
    result.holes_played = 1;
    result.player_count = static_cast<uint8_t>(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
      result.entries[i].key.UserID = ids[i];
      result.entries[i].total_strokes = ids[i] == "A" ? 4 : 5;
    }
    return result;
  }

  // A and B report their strokes of the game's one hole.
  void PlayTheHole(RoomGameSetting setting = {}) {
    THoleScore score = HoleScore(kTheHole, setting);
    score.strokes = 4;
    core_->OnBody(1, EncodeHoleScore(score));
    score.strokes = 5;
    core_->OnBody(2, EncodeHoleScore(score));
  }
  static constexpr uint8_t kTheHole = 9;

  void Transfer(int32_t conn, const std::string& other, uint8_t kind, int32_t amount) {
    TBallTransfer transfer;
    transfer.other.UserID = other;
    transfer.kind = kind;
    transfer.amount = amount;
    core_->OnBody(conn, EncodeBallTransfer(transfer));
  }

  // The host starts the room's next game; both players' games run.
  void NextGame(RoomGameSetting setting = {}) {
    ReportRoom(room_, {a_, b_}, ROOMSTATE_WAITING, setting);
    ReportRoom(room_, {a_, b_}, ROOMSTATE_PLAYING, setting);
  }

  TempFolder folder_;
  std::string db_path_ = folder_.File("accounts.db");
  TUserKey a_, b_, c_, d_;
  uint16_t room_ = 0;
  uint16_t other_room_ = 0;
};

TEST_F(GameReportsTest, HoleScoresAreBookedOncePerPlayerAndHoleOfTheRoomsCourse) {
  struct Case {
    const char* what;
    int32_t conn;
    THoleScore score;
    int64_t a_rows;
    int64_t b_rows;
  };
  THoleScore for_other_room = HoleScore(1);
  for_other_room.room_number = other_room_;
  const Case cases[] = {
      {"A's first hole", 1, HoleScore(0), 1, 0},
      {"A's first hole again", 1, HoleScore(0), 1, 0},
      {"B's first hole", 2, HoleScore(0), 1, 1},
      {"A's last hole", 1, HoleScore(17), 2, 1},
      {"a hole past the course's last", 1, HoleScore(18), 2, 1},
      {"a hole on another club", 1, HoleScore(1, {0, 3, 2}), 2, 1},
      {"a hole on another course", 1, HoleScore(1, {0, 1, 3}), 2, 1},
      {"a hole at another level", 1, HoleScore(1, {1, 1, 2}), 2, 1},
      {"a hole of a room A is not in", 1, for_other_room, 2, 1},
      {"C names A's room", 3, HoleScore(1), 2, 1},
      {"D from the lobby names A's room", 4, HoleScore(1), 2, 1},
  };
  for (const Case& c : cases) {
    core_->OnBody(c.conn, EncodeHoleScore(c.score));
    EXPECT_EQ(HoleScoresOf("A"), c.a_rows) << c.what;
    EXPECT_EQ(HoleScoresOf("B"), c.b_rows) << c.what;
  }
  EXPECT_EQ(HoleScoresOf("C"), 0);
  EXPECT_EQ(HoleScoresOf("D"), 0);
}

// The service knows the clubs' courses: club 1's course 2 is its back nine, holes 9 to 17; its
// course 1 lists holes the game could not play.
class CourseTableTest : public GameReportsTest {
 protected:
  ServiceSettings Settings() const override {
    ClientGameInfo info;
    info.clubs.resize(2);
    info.clubs[1].course_count = 3;
    info.clubs[1].courses[1] = {"Reversed", 5, 3};
    info.clubs[1].courses[2] = {"Back nine", 9, 17};
    ServiceSettings settings;
    settings.courses = CourseHoles(info);
    return settings;
  }
};

TEST_F(CourseTableTest, HoleScoresStayWithinTheRoomsCourse) {
  struct Case {
    uint8_t hole;
    int64_t rows;
  };
  for (const Case& c : {Case{8, 0}, Case{9, 1}, Case{17, 2}, Case{18, 2}, Case{0, 2}}) {
    core_->OnBody(1, EncodeHoleScore(HoleScore(c.hole)));
    EXPECT_EQ(HoleScoresOf("A"), c.rows) << int{c.hole};
  }
  // A course the game could not play is taken as any of the game's holes.
  NextGame({0, 1, 1});
  core_->OnBody(1, EncodeHoleScore(HoleScore(0, {0, 1, 1})));
  EXPECT_EQ(HoleScoresOf("A"), 3);
}

TEST_F(GameReportsTest, AHoleScoreAfterTheRoomWaitsAgainCountsForTheGameJustPlayed) {
  // A slower member's game reports the last hole after the host has reported the room waiting.
  ReportRoom(room_, {a_, b_}, ROOMSTATE_WAITING);
  core_->OnBody(2, EncodeHoleScore(HoleScore(17)));
  core_->OnBody(2, EncodeHoleScore(HoleScore(17)));
  EXPECT_EQ(HoleScoresOf("B"), 1);

  NextGame();
  core_->OnBody(2, EncodeHoleScore(HoleScore(17)));
  EXPECT_EQ(HoleScoresOf("B"), 2);
}

TEST_F(GameReportsTest, NothingIsBookedForARoomWhoseGameHasNotBegun) {
  const TUserKey e = Login(5, "E");
  const uint16_t waiting = RoomWith({e}, ROOMSTATE_WAITING);
  THoleScore score = HoleScore(0);
  score.room_number = waiting;
  core_->OnBody(5, EncodeHoleScore(score));
  TGameResult result = Result({"E"});
  result.room_number = waiting;
  core_->OnBody(5, EncodeGameResult(result));
  Transfer(5, "E", TRANSFER_PENALTY_BALL, -1);
  EXPECT_EQ(HoleScoresOf("E"), 0);
  EXPECT_EQ(GamesOf("E"), 0);
  EXPECT_EQ(BallsOf("E"), 10000);
}

TEST_F(GameReportsTest, TheResultCountsOnceFromTheHostForTheGamesPlayersOnly) {
  PlayTheHole();
  struct Case {
    const char* what;
    int32_t conn;
    TGameResult result;
    int32_t a_games;
    int32_t b_games;
  };
  const Case cases[] = {
      {"a player who is not the host", 2, Result({"A", "B"}), 0, 0},
      {"the host of another room", 3, Result({"A", "B"}), 0, 0},
      {"a user in the lobby", 4, Result({"A", "B"}), 0, 0},
      {"another course", 1, Result({"A", "B"}, {0, 1, 5}), 0, 0},
      {"another level", 1, Result({"A", "B"}, {1, 1, 2}), 0, 0},
      {"the host, naming A twice and strangers", 1, Result({"A", "A", "C", "B"}), 1, 1},
      {"the host again", 1, Result({"A", "B"}), 1, 1},
  };
  for (const Case& c : cases) {
    core_->OnBody(c.conn, EncodeGameResult(c.result));
    EXPECT_EQ(GamesOf("A"), c.a_games) << c.what;
    EXPECT_EQ(GamesOf("B"), c.b_games) << c.what;
  }
  EXPECT_EQ(GamesOf("C"), 0);
  EXPECT_EQ(accounts_->Find("A")->hard_average, 4.0f);

  // The host's regular report while the game runs begins no new game.
  ReportRoom(room_, {a_, b_}, ROOMSTATE_PLAYING);
  core_->OnBody(1, EncodeGameResult(Result({"A", "B"})));
  EXPECT_EQ(GamesOf("A"), 1);

  NextGame();
  PlayTheHole();
  core_->OnBody(1, EncodeGameResult(Result({"A", "B"})));
  EXPECT_EQ(GamesOf("A"), 2);
}

TEST_F(GameReportsTest, ARoundIsBookedOnceTheHoleScoresAgreeWithItsTotal) {
  // The host's result comes before B's game has reported the hole: B's round waits for it.
  THoleScore score = HoleScore(kTheHole);
  score.strokes = 4;
  core_->OnBody(1, EncodeHoleScore(score));
  TGameResult result = Result({"A", "B"});
  core_->OnBody(1, EncodeGameResult(result));
  EXPECT_EQ(GamesOf("A"), 1);
  EXPECT_EQ(GamesOf("B"), 0);
  score.strokes = 6;
  core_->OnBody(2, EncodeHoleScore(score));
  EXPECT_EQ(GamesOf("B"), 0) << "6 strokes are no total of 5";

  NextGame();
  core_->OnBody(1, EncodeGameResult(result));
  score.strokes = 5;
  core_->OnBody(2, EncodeHoleScore(score));
  EXPECT_EQ(GamesOf("B"), 1);
  EXPECT_EQ(accounts_->Find("B")->hard_average, 5.0f);
}

TEST_F(GameReportsTest, ABeginnerGameIsNeitherRankedNorSettledButShotsStillCost) {
  NextGame({RoomGame::kBeginnerLevel, 1, 2});
  core_->OnBody(1, EncodeGameResult(Result({"A", "B"}, {RoomGame::kBeginnerLevel, 1, 2})));
  Transfer(1, "A", TRANSFER_SETTLEMENT, -10);
  Transfer(1, "B", TRANSFER_SETTLEMENT, 10);
  Transfer(1, "A", TRANSFER_POWER_BALL, -5);
  EXPECT_EQ(GamesOf("A"), 0);
  EXPECT_EQ(BallsOf("A"), 9995);
  EXPECT_EQ(BallsOf("B"), 10000);
}

TEST_F(GameReportsTest, BallTransfersAreBoundedAndSettlementsNetOutWithinTheGame) {
  struct Case {
    const char* what;
    int32_t conn;
    std::string other;
    uint8_t kind;
    int32_t amount;
    int32_t a_balls;
    int32_t b_balls;
  };
  // Settlement winnings lose the 10 % commission, at least one ball, as the winner's game does.
  const Case cases[] = {
      {"B's winnings before A's stake is in", 1, "B", TRANSFER_SETTLEMENT, 100, 10000, 10000},
      {"A's penalty ball", 1, "A", TRANSFER_PENALTY_BALL, -1, 9999, 10000},
      {"A's power ball", 1, "A", TRANSFER_POWER_BALL, -5, 9994, 10000},
      {"a penalty ball charged to another player", 1, "B", TRANSFER_PENALTY_BALL, -1, 9994, 10000},
      {"a power ball at another price", 1, "A", TRANSFER_POWER_BALL, -20000, 9994, 10000},
      {"a penalty ball that pays", 1, "A", TRANSFER_PENALTY_BALL, 30, 9994, 10000},
      {"A's stake, which pays B's waiting winnings", 1, "A", TRANSFER_SETTLEMENT, -100, 9894,
       10090},
      {"winnings B claims, which no game of his pays for", 2, "B", TRANSFER_SETTLEMENT, 500, 9894,
       10090},
      {"an unknown kind", 1, "B", 7, 500, 9894, 10090},
      {"a debit of C, who is in another room", 1, "C", TRANSFER_SETTLEMENT, -500, 9894, 10090},
      {"a credit for D, who is in the lobby", 1, "D", TRANSFER_SETTLEMENT, 500, 9894, 10090},
      {"C reporting into A's game", 3, "A", TRANSFER_SETTLEMENT, -50, 9894, 10090},
      {"a stake beyond the bet A may lose in this game", 1, "A", TRANSFER_SETTLEMENT, -5, 9894,
       10090},
      {"B's stake, which leaves B's own claim unpaid", 1, "B", TRANSFER_SETTLEMENT, -100, 9894,
       9990},
      {"A's winnings, which B's stake covers", 1, "A", TRANSFER_SETTLEMENT, 100, 9984, 9990},
      {"more winnings than the pot holds wait", 1, "A", TRANSFER_SETTLEMENT, 10, 9984, 9990},
  };
  for (const Case& c : cases) {
    Transfer(c.conn, c.other, c.kind, c.amount);
    EXPECT_EQ(BallsOf("A"), c.a_balls) << c.what;
    EXPECT_EQ(BallsOf("B"), c.b_balls) << c.what;
  }
  EXPECT_EQ(BallsOf("C"), 10000);
  EXPECT_EQ(BallsOf("D"), 10000);

  // Once the game is over neither the waiting credits nor the pot carry over. A stake larger than
  // B holds takes all B has.
  NextGame();
  ASSERT_TRUE(accounts_->AddBalls("B", 60 - 9990));
  Transfer(1, "B", TRANSFER_SETTLEMENT, -100);
  EXPECT_EQ(BallsOf("B"), 0);
  Transfer(1, "A", TRANSFER_SETTLEMENT, 61);
  EXPECT_EQ(BallsOf("A"), 9984);
  Transfer(1, "A", TRANSFER_SETTLEMENT, 60);
  EXPECT_EQ(BallsOf("A"), 10038);
}

TEST_F(GameReportsTest, AWinnerIsToldItsNewBallCountOnceItIsPaid) {
  Transfer(1, "B", TRANSFER_SETTLEMENT, 100);
  EXPECT_TRUE(outbox_.Take(2, PKT_MY_INFO).empty());
  Transfer(1, "A", TRANSFER_SETTLEMENT, -100);
  const auto records = outbox_.Take(2, PKT_MY_INFO);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(DecodeUserInfo(records[0])->Balls, 10090);
  EXPECT_EQ(outbox_.Take(1, PKT_MY_INFO).size(), 1u);
}

}  // namespace
}  // namespace wz
