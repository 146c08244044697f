// room_start_timeline: how long a room's start takes, stage by stage. Plays the start of the
// whole-game cases' two-player game (gameservice, two WZChat in their own install folders, each
// starting its WZGame) a number of times with WZ_STAGES set, and prints each run's timeline from
// the host's countdown end (its client starts WZGame) to the last player's first aim frame, and
// the median and best time of every stage over the runs. Timing is measured here, never judged.
//
//   room_start_timeline [--runs N] [--window] [--each] [--folder DIR] [--programs DIR]
//
//   --runs N      runs (default 5)
//   --window      the clients and games on the X display DISPLAY names (the games full screen),
//                 whose screen is watched; else offscreen and headless
//   --each        every run's whole timeline, not only its totals
//   --folder DIR  where the kit, the installs and the marks go (default: a new temporary folder,
//                 removed at the end)
//   --programs DIR  WZChat, WZGame and gameservice from DIR instead of this build's (to compare
//                 two builds under the same load)
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/stage_marks.h"
#include "screen_watch.h"
#include "service_harness/service_process.h"
#include "stage_timeline.h"
#include "test_support/child_process.h"
#include "whole_game_kit.h"

namespace wz {
namespace {

namespace fs = std::filesystem;

constexpr auto kRunLimit = std::chrono::seconds(120);
constexpr auto kGameEndLimit = std::chrono::seconds(20);

// The two players of the whole-game case: the host creates the room with a bet and starts it.
struct Player {
  std::string who;
  std::string steps;
};
const Player kPlayers[] = {
    {"ann", "login ann pw; create links; bet 10; players 2; start; playing; game-end; game-gone; "
            "quit"},
    {"ben", "login ben pw; join links; ready; playing; game-end; game-gone; quit"},
};

constexpr std::string_view kOrigin = "ann WZChat spawn game";
constexpr std::string_view kFirstAim = "WZGame shown aim";

struct Options {
  int runs = 5;
  bool window = false;
  bool each = false;
  fs::path folder;
  fs::path client = WZCHAT_PROGRAM;
  fs::path game = WZ_GAME_PROGRAM;
  fs::path service = GAMESERVICE_PROGRAM;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--runs" && i + 1 < argc) {
      options.runs = std::atoi(argv[++i]);
      if (options.runs < 1 || options.runs > 100) return std::nullopt;
    } else if (arg == "--window") {
      options.window = true;
    } else if (arg == "--each") {
      options.each = true;
    } else if (arg == "--folder" && i + 1 < argc) {
      options.folder = argv[++i];
    } else if (arg == "--programs" && i + 1 < argc) {
      const fs::path programs = argv[++i];
      options.client = programs / "WZChat";
      options.game = programs / "WZGame";
      options.service = programs / "gameservice";
    } else {
      return std::nullopt;
    }
  }
  return options;
}

std::string LoadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

std::vector<StageMark> ReadFile(const fs::path& file, std::string_view who) {
  std::ifstream in(file);
  return ReadStageMarks(in, who);
}

bool HasMark(const fs::path& file, std::string_view text) {
  for (const StageMark& mark : ReadFile(file, "")) {
    if (mark.program + " " + mark.stage == text) return true;
  }
  return false;
}

// The game programs that marked into a file, by process ID.
std::set<pid_t> GamesOf(const fs::path& file) {
  std::set<pid_t> games;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    long long micros = 0;
    std::string program;
    pid_t pid = 0;
    if (fields >> micros >> program >> pid && program == "WZGame") games.insert(pid);
  }
  return games;
}

void EndGames(const std::set<pid_t>& games) {
  const auto limit = std::chrono::steady_clock::now() + kGameEndLimit;
  for (const pid_t game : games) {
    while (::kill(game, 0) == 0 && std::chrono::steady_clock::now() < limit) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (::kill(game, 0) == 0) ::kill(game, SIGKILL);
  }
}

struct RunResult {
  std::vector<StageMark> marks;
  bool complete = false;
  std::string load;
};

// One room start: the service, both installs, both clients; ended once both games show their
// first aim frame (the clients are stopped, their games end themselves).
RunResult PlayOnce(const fs::path& kit, const fs::path& folder, const Options& options) {
  RunResult result;
  result.load = LoadAverage();
  std::optional<ServiceProcess> service = ServiceProcess::Start(options.service);
  if (!service) {
    std::fprintf(stderr, "room_start_timeline: gameservice did not start\n");
    return result;
  }
  std::unique_ptr<ScreenWatch> watch;
  if (options.window) {
    std::string error;
    watch = ScreenWatch::Start(folder / "screen.stages", folder, error);
    if (!watch) std::fprintf(stderr, "room_start_timeline: %s\n", error.c_str());
  }
  std::vector<pid_t> clients;
  for (const Player& player : kPlayers) {
    const fs::path root = folder / player.who;
    WriteWholeGameInstall(kit, root, service->DispatchPort(), options.game);
    test::ChildLaunch launch({options.client.string()}, root);
    launch.Set({{"WZ_STEPS", player.steps},
                {std::string(StageMarks::kVariable), (folder / (player.who + ".stages")).string()},
                {"SDL_AUDIODRIVER", "dummy"},
                {"WZ_AUDIO", "null"}});
    if (options.window) {
      launch.Set("QT_QPA_PLATFORM", "xcb").Unset("WZ_HEADLESS").Unset("SDL_VIDEODRIVER");
    } else {
      launch.Set({{"QT_QPA_PLATFORM", "offscreen"}, {"WZ_HEADLESS", "1"}});
    }
    launch.Unset("WZ_FRAME_MS").Unset("WZ_AUTOPLAY").OutputTo(root / "steps.log");
    StageMarks::ToFile(folder / (player.who + ".stages"), "runner").Mark("spawn WZChat");
    clients.push_back(test::StartChild(launch));
  }
  const auto limit = std::chrono::steady_clock::now() + kRunLimit;
  while (std::chrono::steady_clock::now() < limit && !result.complete) {
    result.complete = true;
    for (const Player& player : kPlayers) {
      result.complete = result.complete && HasMark(folder / (player.who + ".stages"),
                                                   "WZGame shown aim");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Both games are on screen: the clients go, and with them their games.
  for (const pid_t client : clients) {
    if (client > 0) ::kill(client, SIGTERM);
  }
  for (const pid_t client : clients) test::WaitChild(client, kGameEndLimit);
  for (const Player& player : kPlayers) EndGames(GamesOf(folder / (player.who + ".stages")));
  watch.reset();
  for (const Player& player : kPlayers) {
    const std::vector<StageMark> marks = ReadFile(folder / (player.who + ".stages"), player.who);
    result.marks.insert(result.marks.end(), marks.begin(), marks.end());
  }
  if (options.window) {
    const std::vector<StageMark> marks = ReadFile(folder / "screen.stages", "screen");
    result.marks.insert(result.marks.end(), marks.begin(), marks.end());
  }
  if (!result.complete) {
    std::fprintf(stderr, "room_start_timeline: a game did not reach its aim screen in time; see %s\n",
                 folder.c_str());
  }
  return result;
}

void PrintTimeline(const std::vector<TimelineEntry>& timeline) {
  for (const TimelineEntry& entry : timeline) {
    std::printf("  %9.1f ms  %s\n", entry.ms, entry.name.c_str());
  }
}

int Main(int argc, char** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr,
                 "usage: room_start_timeline [--runs N] [--window] [--each] [--folder DIR] "
                 "[--programs DIR]\n");
    return 2;
  }
  const bool own_folder = options->folder.empty();
  const fs::path folder = own_folder ? fs::temp_directory_path() /
                                           ("wz-room-start-" + std::to_string(::getpid()))
                                     : options->folder;
  const fs::path kit = folder / "kit";
  if (!fs::exists(kit / "Option.ini")) {
    if (const std::string error = WriteWholeGameKit(kit); !error.empty()) {
      std::fprintf(stderr, "room_start_timeline: the kit: %s\n", error.c_str());
      return 1;
    }
  }
  std::vector<std::vector<TimelineEntry>> runs;
  std::vector<double> totals;
  std::map<std::string, std::vector<double>> client_starts;
  // From the first game window's mapping to the first game picture on the screen.
  std::vector<double> undrawn_windows;
  for (int run = 1; run <= options->runs; ++run) {
    const fs::path run_folder = folder / ("run-" + std::to_string(run));
    fs::remove_all(run_folder);
    fs::create_directories(run_folder);
    const RunResult result = PlayOnce(kit, run_folder, *options);
    if (!result.complete) continue;
    std::vector<TimelineEntry> timeline = Timeline(result.marks, kOrigin, kFirstAim);
    if (timeline.empty()) continue;
    const double total = timeline.back().ms;
    totals.push_back(total);
    std::printf("run %d: countdown end to both aim screens %.1f ms (load average %s)", run, total,
                result.load.c_str());
    for (const Player& player : kPlayers) {
      const std::optional<double> start =
          Span(result.marks, player.who + " runner spawn WZChat",
               player.who + " WZChat shown server selection");
      if (start) {
        client_starts[player.who].push_back(*start);
        std::printf("; %s's WZChat start to server selection %.1f ms", player.who.c_str(), *start);
      }
    }
    if (const std::optional<double> undrawn =
            Span(result.marks, "screen X mapped WZGame", "screen X screen game frame")) {
      undrawn_windows.push_back(*undrawn);
      std::printf("; a game window without its picture %.1f ms", *undrawn);
    }
    std::printf("\n");
    if (options->each) PrintTimeline(timeline);
    runs.push_back(std::move(timeline));
  }
  if (runs.empty()) {
    std::fprintf(stderr, "room_start_timeline: no run completed\n");
    return 1;
  }
  std::printf("\nmedian and best of %zu runs, ms from the host's countdown end:\n", runs.size());
  for (const StageSummary& stage : Summarise(runs)) {
    std::printf("  %9.1f %9.1f  %s\n", stage.median_ms, stage.best_ms, stage.name.c_str());
  }
  std::printf("\ncountdown end to both aim screens: median %.1f ms, best %.1f ms\n", Median(totals),
              *std::min_element(totals.begin(), totals.end()));
  for (const auto& [who, starts] : client_starts) {
    std::printf("%s's WZChat start to server selection: median %.1f ms, best %.1f ms\n",
                who.c_str(), Median(starts), *std::min_element(starts.begin(), starts.end()));
  }
  if (!undrawn_windows.empty()) {
    std::printf("a game window on the screen without its picture: median %.1f ms, longest %.1f ms\n",
                Median(undrawn_windows),
                *std::max_element(undrawn_windows.begin(), undrawn_windows.end()));
  }
  if (own_folder) fs::remove_all(folder);
  return 0;
}

}  // namespace
}  // namespace wz

int main(int argc, char** argv) { return wz::Main(argc, argv); }
