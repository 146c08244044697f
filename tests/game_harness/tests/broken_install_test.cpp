#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "game_harness/harness_install.h"
#include "test_support/child_process.h"
#include "protocol/game_setup/game_level.h"

namespace wz::game::testing {
namespace {

StartSettings SoloGame() {
  StartSettings start;
  start.club_code = kTestClub;
  start.game_level = LevelNumber(GameLevel::kEasy);
  start.max_players = 1;
  start.players[0] = {"P1", 1, 0, 0, 0, 200};
  return start;
}

// Runs the game headless in `folder` to its end; its exit status and what it wrote.
test::ChildRun RunGame(const std::filesystem::path& folder) {
  const std::filesystem::path output = folder.parent_path() / (folder.filename().string() + ".out");
  test::ChildRun run = test::RunChild(test::ChildLaunch({WZ_GAME_PROGRAM}, folder)
                                          .Set({{"WZ_HEADLESS", "1"},
                                                {"SDL_AUDIODRIVER", "dummy"},
                                                {"WZ_AUTOPLAY", "1"},
                                                {"WZ_FRAME_MS", "10"}})
                                          .OutputTo(output));
  std::filesystem::remove(output);
  return run;
}

size_t Occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

struct BrokenInstall {
  const char* name;
  std::function<void(const TempInstall&)> spoil;
  int status;
  std::string message;  // what the player is told, once
};

class BrokenInstallTest : public ::testing::TestWithParam<BrokenInstall> {};

// A broken install never ends the game silently: the message names the file and why, and the
// exit status says whether the game could play.
TEST_P(BrokenInstallTest, TellsWhatFailedAndEndsWithItsStatus) {
  TempInstall install;
  StartSettings start = SoloGame();
  start.end_hole = 1;
  WriteGameInstall(install, start);
  GetParam().spoil(install);
  const test::ChildRun run = RunGame(install.Root());
  EXPECT_EQ(run.exit_code, GetParam().status) << run.output;
  EXPECT_EQ(Occurrences(run.output, GetParam().message), 1u) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenInstallTest,
    ::testing::Values(
        BrokenInstall{"no_option_ini",
                      [](const TempInstall& i) { std::filesystem::remove(i.PathOf("Option.ini")); },
                      1, "Option.ini: not found (the game starts in its install folder"},
        BrokenInstall{"unknown_language",
                      [](const TempInstall& i) { i.Write("Option.ini", "LANGUAGE XYZ\r\n"); }, 1,
                      "Info/XYZ/Start.ini: not found (LANGUAGE XYZ of Option.ini names no folder "
                      "Info/XYZ)"},
        BrokenInstall{"garbage_start_ini",
                      [](const TempInstall& i) {
                        i.Write("Info\\ENG\\Start.ini", std::string("\x01\xFFgarbage\n\n", 11));
                      },
                      1, "Info/ENG/Start.ini: MAXPLAYERS must be 1 to 4 (it is 0)"},
        BrokenInstall{"no_image_folder",
                      [](const TempInstall& i) {
                        std::filesystem::remove_all(i.PathOf("Image"));
                      },
                      1, "Image/ENG/GameString.ini: not found"},
        BrokenInstall{"club_without_holes",
                      [](const TempInstall& i) {
                        StartSettings start = SoloGame();
                        start.club_code = 42;
                        i.Write("Info\\ENG\\Start.ini", WriteStartFile(start));
                      },
                      1, "Map/Club_42/Hole_00/Hole.ini: not found"},
        BrokenInstall{"damaged_hole_record",
                      [](const TempInstall& i) {
                        i.Write("Map\\Club_01\\Hole_00\\Hole.ini", "not a hole");
                      },
                      1, "Map/Club_01/Hole_00/Hole.ini: damaged or not a hole record"},
        BrokenInstall{"damaged_course_model",
                      [](const TempInstall& i) {
                        i.Write("Map\\Club_01\\Hole_01\\HoleData.qlx", "QLX but not really");
                      },
                      1, "Map/Club_01/Hole_01/HoleData.qlx: not found, damaged or not a model"},
        // A damaged picture keeps the game playing; it is named once over both holes.
        BrokenInstall{"damaged_flag_picture",
                      [](const TempInstall& i) { i.Write("Nature\\T998.qli", "QLI?"); }, 0,
                      "Nature/T998.qli: not found or damaged; drawn without its picture"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BrokenInstall, AGameStartedOutsideAnInstallFolderSaysWhereItLooked) {
  TempInstall empty;
  const test::ChildRun run = RunGame(empty.Root());
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.output.find("Option.ini: not found (the game starts in its install folder " +
                            empty.Root().string()),
            std::string::npos)
      << run.output;
}

}  // namespace
}  // namespace wz::game::testing
