#include <gtest/gtest.h>

#include <functional>

#include "protocol/lobby/report_records.h"
#include "service_fixture.h"

namespace wz::service {
namespace {

// A and B play a game of stroke play for 100 balls in a room hosted by A on a server whose bet
// tables allow it; C is online in a room of its own; D is online in the lobby. Every account starts
// with 10000 balls.
class GameReportsTest : public ServiceCoreTest {
 protected:
  static constexpr RoomTerms kTerms{ModeNumber(GameMode::kStrokePlay), 100};

  void SetUp() override {
    OpenService(db_path_, Settings());
    a_ = Login(1, "A");
    b_ = Login(2, "B");
    c_ = Login(3, "C");
    d_ = Login(4, "D");
    room_ = RoomWith({a_, b_}, ROOMSTATE_PLAYING, {}, kTerms);
    other_room_ = RoomWith({c_});
  }

  static constexpr uint16_t kServerOfHighBets = 1;
  virtual ServiceSettings Settings() const {
    ServiceSettings settings;
    settings.server_index = kServerOfHighBets;
    return settings;
  }

  int64_t HoleScoresOf(const std::string& user_id) {
    return CountRows(db_path_, "SELECT COUNT(*) FROM hole_scores WHERE user_id = ?1", user_id);
  }
  int32_t GamesOf(const std::string& user_id) { return accounts_->Find(user_id)->games; }

  THoleScore HoleScore(uint8_t hole, RoomGameSetting setting = {}) const {
    THoleScore score;
    score.room_number = room_;
    score.game_level = LevelNumber(setting.level);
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
    result.game_level = LevelNumber(setting.level);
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
      {"a hole on another club", 1, HoleScore(1, {GameLevel::kHard, 3, 2}), 2, 1},
      {"a hole on another course", 1, HoleScore(1, {GameLevel::kHard, 1, 3}), 2, 1},
      {"a hole at another level", 1, HoleScore(1, {GameLevel::kEasy, 1, 2}), 2, 1},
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
    ServiceSettings settings = GameReportsTest::Settings();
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
  NextGame({GameLevel::kHard, 1, 1});
  core_->OnBody(1, EncodeHoleScore(HoleScore(0, {GameLevel::kHard, 1, 1})));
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
      {"another course", 1, Result({"A", "B"}, {GameLevel::kHard, 1, 5}), 0, 0},
      {"another level", 1, Result({"A", "B"}, {GameLevel::kEasy, 1, 2}), 0, 0},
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

TEST_F(GameReportsTest, AResultIsBookedForAllItsPlayersOnceEveryRoundAgrees) {
  // The host's result comes before B's game has reported the hole: the whole result waits for it.
  THoleScore score = HoleScore(kTheHole);
  score.strokes = 4;
  core_->OnBody(1, EncodeHoleScore(score));
  TGameResult result = Result({"A", "B"});
  core_->OnBody(1, EncodeGameResult(result));
  EXPECT_EQ(GamesOf("A"), 0);
  EXPECT_EQ(GamesOf("B"), 0);
  score.strokes = 6;
  core_->OnBody(2, EncodeHoleScore(score));
  EXPECT_EQ(GamesOf("A"), 0) << "6 strokes are no total of 5";
  // A round that cannot be true holds the whole result back: the game is booked for all its
  // players or for none.
  NextGame();
  EXPECT_EQ(GamesOf("A"), 0);
  EXPECT_EQ(GamesOf("B"), 0);

  // The host's game reports its hole before the result, as every game does.
  score.strokes = 4;
  core_->OnBody(1, EncodeHoleScore(score));
  core_->OnBody(1, EncodeGameResult(result));
  EXPECT_EQ(GamesOf("A"), 0) << "the result waits for B's round";
  score.strokes = 5;
  core_->OnBody(2, EncodeHoleScore(score));
  EXPECT_EQ(GamesOf("A"), 1);
  EXPECT_EQ(GamesOf("B"), 1);
  EXPECT_EQ(accounts_->Find("B")->hard_average, 5.0f);
}

TEST_F(GameReportsTest, ABeginnerGameIsNeitherRankedNorSettledButShotsStillCost) {
  NextGame({GameLevel::kBeginner, 1, 2});
  core_->OnBody(1, EncodeGameResult(Result({"A", "B"}, {GameLevel::kBeginner, 1, 2})));
  Transfer(1, "A", TRANSFER_SETTLEMENT, -10);
  Transfer(1, "B", TRANSFER_SETTLEMENT, 10);
  Transfer(1, "A", TRANSFER_POWER_BALL, -5);
  EXPECT_EQ(GamesOf("A"), 0);
  EXPECT_EQ(BallsOf("A"), 9995);
  EXPECT_EQ(BallsOf("B"), 10000);
}

// The honest settlement of a hole: the winner's game (B's here) reports the stake of the loser and
// its own winnings, in either order, and the hole scores of both games bear it out.
TEST_F(GameReportsTest, BallTransfersAreBoundedAndSettlementsNetOutWithinTheGame) {
  uint8_t hole = 0;
  const auto scores = [&](uint8_t a_strokes, uint8_t b_strokes) {
    THoleScore score = HoleScore(hole++);
    score.strokes = a_strokes;
    core_->OnBody(1, EncodeHoleScore(score));
    score.strokes = b_strokes;
    core_->OnBody(2, EncodeHoleScore(score));
  };
  struct Case {
    const char* what;
    std::function<void()> step;
    int32_t a_balls;
    int32_t b_balls;
  };
  // Settlement winnings lose the 10 % commission, at least one ball, as the winner's game does.
  const Case cases[] = {
      {"B's winnings before A's stake is in", [&] { Transfer(2, "B", TRANSFER_SETTLEMENT, 100); },
       10000, 10000},
      {"A's penalty ball", [&] { Transfer(1, "A", TRANSFER_PENALTY_BALL, -1); }, 9999, 10000},
      {"A's power ball", [&] { Transfer(1, "A", TRANSFER_POWER_BALL, -5); }, 9994, 10000},
      {"a penalty ball charged to another player",
       [&] { Transfer(1, "B", TRANSFER_PENALTY_BALL, -1); }, 9994, 10000},
      {"a power ball at another price", [&] { Transfer(1, "A", TRANSFER_POWER_BALL, -20000); },
       9994, 10000},
      {"a penalty ball that pays", [&] { Transfer(1, "A", TRANSFER_PENALTY_BALL, 30); }, 9994,
       10000},
      {"a game's settlement debit of its own player",
       [&] { Transfer(1, "A", TRANSFER_SETTLEMENT, -100); }, 9994, 10000},
      {"B's game takes A's stake, which waits for the hole scores",
       [&] { Transfer(2, "A", TRANSFER_SETTLEMENT, -100); }, 9994, 10000},
      {"the hole scores bear it out, and B's waiting winnings are paid", [&] { scores(5, 4); },
       9894, 10090},
      {"winnings A claims, which no game of his pays for",
       [&] { Transfer(1, "A", TRANSFER_SETTLEMENT, 500); }, 9894, 10090},
      {"an unknown kind", [&] { Transfer(2, "A", 7, 500); }, 9894, 10090},
      {"a debit of C, who is in another room",
       [&] { Transfer(2, "C", TRANSFER_SETTLEMENT, -500); }, 9894, 10090},
      {"a credit for D, who is in the lobby", [&] { Transfer(2, "D", TRANSFER_SETTLEMENT, 500); },
       9894, 10090},
      {"C reporting into A's game", [&] { Transfer(3, "A", TRANSFER_SETTLEMENT, -50); }, 9894,
       10090},
      {"a stake beyond the bet A may lose in this game",
       [&] {
         Transfer(2, "A", TRANSFER_SETTLEMENT, -5);
         scores(5, 4);
       },
       9894, 10090},
      {"A's game takes B's stake though A played worse",
       [&] {
         Transfer(1, "B", TRANSFER_SETTLEMENT, -100);
         Transfer(1, "A", TRANSFER_SETTLEMENT, 100);
         scores(6, 3);
       },
       9894, 10090},
  };
  for (const Case& c : cases) {
    c.step();
    EXPECT_EQ(BallsOf("A"), c.a_balls) << c.what;
    EXPECT_EQ(BallsOf("B"), c.b_balls) << c.what;
  }
  EXPECT_EQ(BallsOf("C"), 10000);
  EXPECT_EQ(BallsOf("D"), 10000);

  // A stake larger than B holds takes all B has; winnings beyond what the game took wait, and
  // when the game is over what is left of its stakes goes back.
  NextGame();
  hole = 0;
  ASSERT_TRUE(accounts_->AddBalls("B", 60 - 10090));
  Transfer(1, "B", TRANSFER_SETTLEMENT, -100);
  Transfer(1, "A", TRANSFER_SETTLEMENT, 61);
  scores(3, 4);
  EXPECT_EQ(BallsOf("B"), 0);
  EXPECT_EQ(BallsOf("A"), 9894);
  Transfer(1, "A", TRANSFER_SETTLEMENT, 50);
  EXPECT_EQ(BallsOf("A"), 9894 + 45);
  NextGame();
  EXPECT_EQ(BallsOf("B"), 10) << "the stake the winner did not claim";
  EXPECT_EQ(BallsOf("A"), 9894 + 45);
}

TEST_F(GameReportsTest, AWinnerIsToldItsNewBallCountOnceItIsPaid) {
  Transfer(2, "B", TRANSFER_SETTLEMENT, 100);
  Transfer(2, "A", TRANSFER_SETTLEMENT, -100);
  EXPECT_TRUE(outbox_.Take(2, PKT_MY_INFO).empty());
  THoleScore score = HoleScore(kTheHole);
  score.strokes = 5;
  core_->OnBody(1, EncodeHoleScore(score));
  score.strokes = 4;
  core_->OnBody(2, EncodeHoleScore(score));
  const auto records = outbox_.Take(2, PKT_MY_INFO);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(DecodeUserInfo(records[0])->Balls, 10090);
  EXPECT_EQ(outbox_.Take(1, PKT_MY_INFO).size(), 1u);
}

}  // namespace
}  // namespace wz::service
