// Whole games as players have them: gameservice, WZChat clients (offscreen) each in its own install
// folder written by the kit writer, and the WZGame each client starts (headless, the automatic
// player at the mouse). Scripted steps drive each client through the screens' own calls; the
// service's books are read from its database afterwards.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "service_harness/service_process.h"
#include "test_support/temp_folder.h"
#include "whole_game_kit.h"

extern char** environ;

namespace wz {
namespace {

constexpr int32_t kStartingBalls = 10000;  // what the service gives a new account
// What a whole game may take before it counts as hung: minutes more than a slow, shared machine
// needs, yet within the test's CTest time-out.
constexpr auto kRunLimit = std::chrono::seconds(540);

const std::filesystem::path& TestFolder() {
  static const test::TempFolder folder("wz-e2e");
  return folder.Path();
}

// The kit once for the whole suite. Under CTest the whole_game_kit program has written it once for
// every case, in the folder WZ_WHOLE_GAME_KIT names.
const std::filesystem::path& KitTemplate() {
  static const std::filesystem::path root = [] {
    if (const char* shared = std::getenv("WZ_WHOLE_GAME_KIT")) return std::filesystem::path(shared);
    const std::filesystem::path folder = TestFolder() / "kit";
    EXPECT_EQ(WriteWholeGameKit(folder), "");
    return folder;
  }();
  return root;
}

// One player's install data, its servers on the test's service.
std::filesystem::path WriteInstallData(const std::string& name, uint16_t dispatch_port) {
  const std::filesystem::path root = TestFolder() / name;
  WriteWholeGameInstallData(KitTemplate(), root, dispatch_port);
  return root;
}

// One player's install, its servers on the test's service, the test build's game beside it.
std::filesystem::path WriteInstall(const std::string& name, uint16_t dispatch_port) {
  const std::filesystem::path root = TestFolder() / name;
  WriteWholeGameInstall(KitTemplate(), root, dispatch_port, WZ_GAME_PROGRAM);
  return root;
}

// Runs scripts/install with the test build's programs; its exit status.
int RunInstallScript(const std::vector<std::string>& arguments) {
  std::vector<std::string> args = {INSTALL_SCRIPT, "--bin", PROGRAM_FOLDER};
  args.insert(args.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A WZChat playing the script in its install folder; its stderr goes to steps.log there.
struct Client {
  std::string name;
  std::filesystem::path root;
  std::filesystem::path program = WZCHAT_PROGRAM;
  pid_t pid = -1;
  std::optional<int> exit_code;

  std::string Log() const {
    std::ifstream in(root / "steps.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

pid_t StartClient(const std::filesystem::path& program, const std::filesystem::path& root,
                  const std::string& steps) {
  // The first of two equal names wins: the client and its game run offscreen, headless, silent,
  // and the game plays by itself on a fast virtual clock.
  std::vector<std::string> env = {"WZ_STEPS=" + steps,    "QT_QPA_PLATFORM=offscreen",
                                  "SDL_AUDIODRIVER=dummy", "WZ_HEADLESS=1",
                                  "WZ_AUTOPLAY=1",         "WZ_FRAME_MS=100",
                                  std::string("LSAN_OPTIONS=suppressions=") + QT_LEAK_SUPPRESSIONS};
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string program_path = program.string();
  char* argv[] = {program_path.data(), nullptr};
  const std::string log = (root / "steps.log").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, root.c_str());
  posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? pid : -1;
}

// Waits until the client's log has the line, or it ended; false at the limit.
bool WaitForLine(Client& c, const std::string& line) {
  const auto limit = std::chrono::steady_clock::now() + kRunLimit;
  while (std::chrono::steady_clock::now() < limit) {
    if (c.Log().find(line) != std::string::npos) return true;
    if (waitpid(c.pid, nullptr, WNOHANG) == c.pid) {
      c.exit_code = -1;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// Waits for every client to end; those still running at the limit are killed.
void WaitForAll(std::vector<Client>& clients) {
  const auto limit = std::chrono::steady_clock::now() + kRunLimit;
  size_t running = clients.size();
  while (running > 0 && std::chrono::steady_clock::now() < limit) {
    running = 0;
    for (Client& c : clients) {
      if (c.exit_code) continue;
      int status = 0;
      if (waitpid(c.pid, &status, WNOHANG) == c.pid) {
        c.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      } else {
        ++running;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  for (Client& c : clients) {
    if (c.exit_code) continue;
    kill(c.pid, SIGKILL);
    waitpid(c.pid, nullptr, 0);
    c.exit_code = -1;
  }
}

// The games still running in an install folder, by process ID.
std::vector<pid_t> GamesIn(const std::filesystem::path& root) {
  std::vector<pid_t> games;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::filesystem::path cwd = std::filesystem::read_symlink(entry.path() / "cwd", error);
    if (error || cwd != root) continue;
    const std::filesystem::path exe = std::filesystem::read_symlink(entry.path() / "exe", error);
    if (!error && exe.filename() == "WZGame") games.push_back(std::stoi(name));
  }
  return games;
}

// The service's books, read from its database.
struct Ledger {
  struct Account {
    int64_t balls = 0;
    int64_t games = 0;
    int64_t strokes = 0;  // over the games of every level
  };
  struct HoleScore {
    std::string user;
    int64_t hole = 0;
    int64_t strokes = 0;
  };
  struct Transfer {
    std::string reporter;
    std::string user;
    int64_t kind = 0;
    int64_t amount = 0;
    int64_t booked = 0;
  };
  std::map<std::string, Account> accounts;
  std::vector<HoleScore> hole_scores;
  std::vector<Transfer> transfers;
};

Ledger ReadLedger(const std::filesystem::path& db_path) {
  Ledger ledger;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(db_path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "cannot open " << db_path;
    sqlite3_close(db);
    return ledger;
  }
  const auto each_row = [db](const char* sql, const auto& take) {
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    while (sqlite3_step(statement) == SQLITE_ROW) take(statement);
    sqlite3_finalize(statement);
  };
  const auto text = [](sqlite3_stmt* s, int column) {
    const unsigned char* value = sqlite3_column_text(s, column);
    return value == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(value));
  };
  each_row("SELECT user_id, balls, games, hard_strokes + easy_strokes FROM accounts",
           [&](sqlite3_stmt* s) {
             ledger.accounts[text(s, 0)] = {sqlite3_column_int64(s, 1), sqlite3_column_int64(s, 2),
                                            sqlite3_column_int64(s, 3)};
           });
  each_row("SELECT user_id, hole, strokes FROM hole_scores", [&](sqlite3_stmt* s) {
    ledger.hole_scores.push_back({text(s, 0), sqlite3_column_int64(s, 1), sqlite3_column_int64(s, 2)});
  });
  each_row("SELECT reporter, user_id, kind, amount, booked FROM ball_transfers", [&](sqlite3_stmt* s) {
    ledger.transfers.push_back({text(s, 0), text(s, 1), sqlite3_column_int64(s, 2),
                                sqlite3_column_int64(s, 3), sqlite3_column_int64(s, 4)});
  });
  sqlite3_close(db);
  return ledger;
}

// Every account holds what it started with and what the transfers booked to it; settlements move
// balls from one player to another (the service keeps its commission of the winner's part).
void ExpectBallsAddUp(const Ledger& ledger, const std::vector<std::string>& players) {
  int64_t settled = 0;
  for (const std::string& player : players) {
    int64_t booked = 0;
    for (const Ledger::Transfer& t : ledger.transfers) {
      if (t.user == player) booked += t.booked;
      if (t.user == player && t.kind == 0) settled += t.amount;
    }
    ASSERT_TRUE(ledger.accounts.contains(player)) << player;
    EXPECT_EQ(ledger.accounts.at(player).balls, kStartingBalls + booked) << player;
  }
  EXPECT_EQ(settled, 0) << "what one player lost, another won";
}

class WholeGame : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(KitTemplate().empty());
    StartService(CurrentTest());
  }

  // A service of its own for the test (or a case of it), its books in a fresh database.
  void StartService(const std::string& name) {
    db_path_ = TestFolder() / (name + ".db");
    std::filesystem::remove(db_path_);
    std::optional<ServiceProcess> started =
        ServiceProcess::Start(GAMESERVICE_PROGRAM, {"--db", db_path_.string()});
    ASSERT_TRUE(started.has_value()) << "gameservice did not start";
    service_.emplace(std::move(*started));
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(TestFolder()); }

  static const char* CurrentTest() {
    return ::testing::UnitTest::GetInstance()->current_test_info()->name();
  }

  struct Script {
    std::string name;
    std::string steps;
    // Started once the first client's log has this line; at once when empty.
    std::string after_line;
  };

  // Starts every client with its steps, waits for all to end and stops the service, so its books
  // are complete. Each plays in an install of the test build's WZChat and WZGame, unless
  // `installs` names the ones the clients start their own WZChat in.
  std::vector<Client> Play(const std::vector<Script>& scripts,
                           const std::vector<std::filesystem::path>& installs = {}) {
    std::vector<Client> clients;
    for (size_t i = 0; i < scripts.size(); ++i) {
      Client c;
      c.name = scripts[i].name;
      if (i < installs.size()) {
        c.root = installs[i];
        c.program = c.root / "WZChat";
      } else {
        c.root = WriteInstall(std::string(CurrentTest()) + "-" + c.name, service_->DispatchPort());
      }
      clients.push_back(c);
    }
    for (size_t i = 0; i < scripts.size(); ++i) {
      if (!scripts[i].after_line.empty()) {
        EXPECT_TRUE(WaitForLine(clients[0], scripts[i].after_line))
            << clients[0].name << " never reached '" << scripts[i].after_line << "'";
      }
      clients[i].pid = StartClient(clients[i].program, clients[i].root, scripts[i].steps);
      EXPECT_GT(clients[i].pid, 0) << clients[i].name;
    }
    WaitForAll(clients);
    service_.reset();
    for (const Client& c : clients) {
      EXPECT_EQ(c.exit_code, 0) << c.name << " did not play its steps:\n" << c.Log();
      // A game whose client has gone would run on for ever.
      for (const pid_t game : GamesIn(c.root)) {
        ADD_FAILURE() << c.name << "'s game outlived its client";
        kill(game, SIGKILL);
      }
    }
    return clients;
  }

  std::filesystem::path db_path_;
  std::optional<ServiceProcess> service_;
};

TEST_F(WholeGame, TwoPlayersPlayAHoleAndTheServiceBooksItOnce) {
  Play({{"ann", "login ann pw; create links; bet 10; players 2; start; playing; game-end; "
                "game-gone; quit", ""},
        {"ben", "login ben pw; join links; ready; playing; game-end; game-gone; quit", ""}});

  const Ledger ledger = ReadLedger(db_path_);
  // The result: one game for each, with the strokes of the hole each played.
  for (const std::string player : {"ANN", "BEN"}) {
    ASSERT_TRUE(ledger.accounts.contains(player)) << player;
    EXPECT_EQ(ledger.accounts.at(player).games, 1) << player;
    int scores = 0;
    for (const Ledger::HoleScore& score : ledger.hole_scores) {
      if (score.user != player) continue;
      ++scores;
      EXPECT_EQ(score.hole, kWholeGameShortHole);
      EXPECT_GE(score.strokes, 1);
      EXPECT_EQ(ledger.accounts.at(player).strokes, score.strokes) << player;
    }
    EXPECT_EQ(scores, 1) << player << "'s hole score, once";
  }
  // Transfers once each, reported by one game. The room plays stroke play: both stake ANN's bet of
  // 10 and the fewer strokes take both stakes, whatever the difference; a tie settles nothing.
  std::map<std::string, int64_t> strokes;
  for (const Ledger::HoleScore& score : ledger.hole_scores) strokes[score.user] = score.strokes;
  const std::string winner = strokes["ANN"] < strokes["BEN"] ? "ANN" : "BEN";
  int settlements = 0;
  for (const Ledger::Transfer& t : ledger.transfers) {
    if (t.kind != 0) continue;
    ++settlements;
    EXPECT_EQ(t.amount, t.user == winner ? 10 : -10) << t.user << " with " << strokes[t.user];
  }
  EXPECT_EQ(settlements, strokes["ANN"] == strokes["BEN"] ? 0 : 2);
  ExpectBallsAddUp(ledger, {"ANN", "BEN"});
}

// The install that scripts/run makes and the copy it makes for a second client, each with the
// programs the install step put there: two players play a hole from them.
TEST_F(WholeGame, TwoPlayersPlayFromTheInstallsTheRunScriptMakes) {
  const std::filesystem::path first = WriteInstallData("run-kit", service_->DispatchPort());
  ASSERT_EQ(RunInstallScript({first.string()}), 0);
  const std::filesystem::path second = TestFolder() / "run-kit-2";
  ASSERT_EQ(RunInstallScript({"--copy-of", first.string(), second.string()}), 0);
  for (const std::filesystem::path& install : {first, second}) {
    for (const char* program : {"WZChat", "WZGame", "WZAutoUp"}) {
      const std::filesystem::path path = install / program;
      EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)))
          << path << " is a program of the install itself";
    }
  }
  ASSERT_EQ(RunInstallScript({second.string()}), 0) << "an install kept as it is";

  Play({{"ann", "login ann pw; create links; bet 10; players 2; start; playing; game-end; "
                "game-gone; quit", ""},
        {"ben", "login ben pw; join links; ready; playing; game-end; game-gone; quit", ""}},
       {first, second});
  const Ledger ledger = ReadLedger(db_path_);
  for (const std::string player : {"ANN", "BEN"}) {
    ASSERT_TRUE(ledger.accounts.contains(player)) << player;
    EXPECT_EQ(ledger.accounts.at(player).games, 1) << player << " played the game through";
  }
  EXPECT_EQ(ledger.hole_scores.size(), 2u);
  ExpectBallsAddUp(ledger, {"ANN", "BEN"});
}

TEST_F(WholeGame, APlayerWhoClosesTheGameMidHoleLeavesAndTheOtherPlaysOn) {
  Play({{"ann", "login ann pw; create links; bet 10; players 2; start; playing; players 1; "
                "game-end; game-gone; quit", ""},
        {"ben", "login ben pw; join links; ready; playing; close-game; message 48; lobby; "
                "game-gone; quit", ""}});

  const Ledger ledger = ReadLedger(db_path_);
  // ANN finished the hole; the result counts the game for both, BEN as the one who left.
  ASSERT_TRUE(ledger.accounts.contains("ANN"));
  ASSERT_TRUE(ledger.accounts.contains("BEN"));
  EXPECT_EQ(ledger.accounts.at("ANN").games, 1);
  EXPECT_EQ(ledger.accounts.at("BEN").games, 1);
  ASSERT_EQ(ledger.hole_scores.size(), 1u);
  EXPECT_EQ(ledger.hole_scores[0].user, "ANN");
  EXPECT_EQ(ledger.hole_scores[0].hole, kWholeGameShortHole);
  // Whatever the leaver paid went to the one who stayed, once.
  for (const Ledger::Transfer& t : ledger.transfers) {
    if (t.kind == 0) {
      EXPECT_NE(t.reporter, "BEN") << "a closed game reports nothing";
    }
  }
  ExpectBallsAddUp(ledger, {"ANN", "BEN"});
}

// A betted room of two: a player who leaves after his first two strokes forfeits the bet, and the
// one who stays takes the pot: it is paid to him, once, and he plays the game to its end. The
// leaver may be the host, whose game began the turns, or the other player.
TEST_F(WholeGame, ALeaversForfeitIsPaidToThePlayerWhoStaysAndPlaysOn) {
  struct Case {
    std::string leaver;
    std::string stayer;
    bool host_leaves;
  };
  const std::string leave = "shots 2; close-game; message 48; lobby; game-gone; quit";
  const std::string stay = "players 1; game-end; game-gone; quit";
  for (const Case& c : {Case{"BEN", "ANN", false}, Case{"ANN", "BEN", true}}) {
    if (!service_) StartService(std::string(CurrentTest()) + "-" + c.leaver);
    Play({{"ann", "login ann pw; create links; bet 10; players 2; start; playing; " +
                      (c.host_leaves ? leave : stay),
           ""},
          {"ben", "login ben pw; join links; ready; playing; " + (c.host_leaves ? stay : leave),
           ""}});

    const Ledger ledger = ReadLedger(db_path_);
    int forfeits = 0;
    int pots = 0;
    for (const Ledger::Transfer& t : ledger.transfers) {
      if (t.kind != 0) continue;
      EXPECT_EQ(t.reporter, c.stayer) << "the game that stays reports the forfeit and the pot";
      if (t.user == c.leaver) {
        ++forfeits;
        EXPECT_EQ(t.booked, -10) << c.leaver << " forfeits the bet";
      } else {
        ++pots;
        EXPECT_EQ(t.amount, 10) << c.stayer << " takes the pot";
        EXPECT_EQ(t.booked, 9) << "less the commission";
      }
    }
    EXPECT_EQ(forfeits, 1) << c.leaver << " left";
    EXPECT_EQ(pots, 1) << c.leaver << " left";
    ASSERT_TRUE(ledger.accounts.contains(c.stayer));
    EXPECT_EQ(ledger.accounts.at(c.stayer).games, 1) << c.stayer << " played the game to its end";
    ExpectBallsAddUp(ledger, {"ANN", "BEN"});
  }
}

TEST_F(WholeGame, AnObserverJoinsARunningGameAndWatchesItToTheEnd) {
  const std::vector<Client> clients = Play(
      {{"ann", "login ann pw; create links; bet 10; players 2; start; playing; observers 1; "
               "game-end; game-gone; quit", ""},
       {"ben", "login ben pw; join links; ready; playing; game-end; game-gone; quit", ""},
       {"cat", "login cat pw; observe links; playing; game-end; game-gone; quit",
        "steps: 6 playing done"}});
  // The observer's own Start.ini said it joins a game under way; the game read it and removed it.
  EXPECT_FALSE(std::filesystem::exists(clients[2].root / "Info" / "ENG" / "Start.ini"));

  const Ledger ledger = ReadLedger(db_path_);
  for (const std::string player : {"ANN", "BEN"}) {
    ASSERT_TRUE(ledger.accounts.contains(player)) << player;
    EXPECT_EQ(ledger.accounts.at(player).games, 1) << player;
  }
  // The observer plays no game and reports nothing.
  ASSERT_TRUE(ledger.accounts.contains("CAT"));
  EXPECT_EQ(ledger.accounts.at("CAT").games, 0);
  EXPECT_EQ(ledger.accounts.at("CAT").balls, kStartingBalls);
  EXPECT_EQ(ledger.hole_scores.size(), 2u);
  for (const Ledger::HoleScore& score : ledger.hole_scores) EXPECT_NE(score.user, "CAT");
  for (const Ledger::Transfer& t : ledger.transfers) EXPECT_NE(t.reporter, "CAT");
  ExpectBallsAddUp(ledger, {"ANN", "BEN"});
}

}  // namespace
}  // namespace wz
