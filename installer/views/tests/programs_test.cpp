// The two programs as a user runs them: qvhost hosting the control for a page's script, and
// WZAutoUp updating an install folder, both against a package server on loopback.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "test_support/child_process.h"
#include "test_support/http_test_server.h"
#include "test_support/wait_until.h"
#include "test_support/zip_maker.h"

namespace wz::installer {
namespace {

using test::HttpReply;
using test::ReadText;

using Outcome = test::ChildRun;

// Runs a program to its end (killed after `limit`), its output caught in a file. The tests'
// environment is passed on, with offscreen Qt and XDG_CONFIG_HOME moved into `config`.
Outcome RunProgram(const std::string& program, const std::vector<std::string>& args,
                   const std::filesystem::path& config, const std::filesystem::path& output,
                   std::chrono::seconds limit = std::chrono::seconds(90)) {
  std::vector<std::string> all = {program};
  all.insert(all.end(), args.begin(), args.end());
  return test::RunChild(test::ChildLaunch(all)
                            .Set({{"XDG_CONFIG_HOME", config.string()},
                                  {"QT_QPA_PLATFORM", "offscreen"},
                                  {"LSAN_OPTIONS", "suppressions=" LSAN_QT_SUPPRESSIONS}})
                            .OutputTo(output),
                        limit);
}

std::string WaitForFile(const std::filesystem::path& file) {
  test::WaitUntil([&] { return std::filesystem::exists(file); });
  return ReadText(file);
}

constexpr const char* kClientScript =
    "#!/bin/sh\n{ pwd; echo \"$@\"; } > started.tmp && mv started.tmp started.txt\n";

class ProgramsTest : public testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(WZ_SHOT_FOLDER); }
  std::filesystem::path Config() const { return temp_.Path() / "config"; }
  std::filesystem::path Out() const { return temp_.Path() / "out.txt"; }

  test::TempFolder temp_;
  test::HttpTestServer server_;
};

TEST_F(ProgramsTest, QvhostInstallsFromAPageScriptAndShowsTheFrame) {
  const auto drive = temp_.Path() / "drive";
  std::filesystem::create_directories(drive);
  const auto zip = temp_.Path() / "Tarvel.zip";
  ASSERT_TRUE(test::WriteZip(zip, {{"WZChat", kClientScript, 0100755}, {"Version.ini", "1.0.0"}}));
  server_.Serve("/Tarvel.zip", HttpReply::Body(ReadText(zip)));
  server_.Serve("/slow.zip", HttpReply::Stalled(std::string(5000, 'P'), 200000));
  const std::string shot = std::string(WZ_SHOT_FOLDER) + "/qvhost_downloading.png";
  std::filesystem::remove(shot);
  std::ofstream(temp_.Path() / "page.txt")
      << "set Caption \"Tarvel\"\n"
      << "call SetRegist HKEY_CURRENT_USER Software\\Tarvel Folder C:\\Tarvel\n"
      << "call GetRegist HKEY_CURRENT_USER Software\\Tarvel Folder\n"
      << "call FreeInsExe WZChat \"MULTIWEB player\" slow.zip " << server_.Url("/slow.zip")
      << " Tarvel Tarvel \"\"\n"
      << "sleep 1500\n"
      << "get Status\n"
      << "screenshot " << shot << "\n"
      << "call Cancel\n"
      << "get Status\n"
      << "call FreeInsExe WZChat \"MULTIWEB player\" Tarvel.zip " << server_.Url("/Tarvel.zip")
      << " Tarvel Tarvel \"\"\n"
      << "wait-idle 30\n"
      << "get Status\n"
      << "quit\n";
  const Outcome run =
      RunProgram(QVHOST_PROGRAM,
                 {"--drive-root", drive.string(), "--script", (temp_.Path() / "page.txt").string()},
                 Config(), Out());
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("GetRegist = C:\\Tarvel\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Status = 1\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Status = 0\n"), std::string::npos) << run.output;
  EXPECT_EQ(WaitForFile(drive / "Tarvel" / "started.txt"),
            std::filesystem::weakly_canonical(drive / "Tarvel").string() + "\nMULTIWEB player\n");
  EXPECT_FALSE(std::filesystem::exists(drive / "Tarvel" / "slow.zip"));
  EXPECT_FALSE(std::filesystem::exists(drive / "Tarvel" / "slow.zip.part"));
  EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(ProgramsTest, QvhostShowsAFailedInstallAndStartsNothing) {
  const auto drive = temp_.Path() / "drive";
  std::filesystem::create_directories(drive);
  const auto zip = temp_.Path() / "Tarvel.zip";
  // "DATA/x.txt" cannot go below the file "Data": the unpacking fails while it moves files into
  // place, after the program was placed.
  ASSERT_TRUE(test::WriteZip(zip, {{"WZChat", kClientScript, 0100755},
                                   {"Data", "d"},
                                   {"DATA/x.txt", "x"},
                                   {"Version.ini", "1.0.0"}}));
  server_.Serve("/Tarvel.zip", HttpReply::Body(ReadText(zip)));
  const std::string shot = std::string(WZ_SHOT_FOLDER) + "/qvhost_install_failed.png";
  std::filesystem::remove(shot);
  const Outcome run = RunProgram(
      QVHOST_PROGRAM,
      {"--drive-root", drive.string(), "--exit", "-e",
       "call FreeInsExe WZChat \"MULTIWEB player\" Tarvel.zip " + server_.Url("/Tarvel.zip") +
           " Tarvel Tarvel \"\"",
       "-e", "wait-idle 30", "-e", "get Status", "-e", "screenshot " + shot},
      Config(), Out());
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_NE(run.output.find("Status = 0\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("FreeInsExe: failed: Error occurred while installation. A file could "
                            "not be written to the disk."),
            std::string::npos)
      << run.output;
  EXPECT_TRUE(std::filesystem::exists(shot));
  // Neither the archive nor the folder the install made stays.
  EXPECT_TRUE(std::filesystem::is_empty(drive));
}

// The README's way: no --exit. A download that fails is said as a failure (never "ok"), and
// once the frame's Close is pressed qvhost ends with status 1; an install that starts its
// program ends qvhost with status 0 and leaves the program's folder without the archive.
TEST_F(ProgramsTest, QvhostSaysHowAnInstallEndedAndClosesWhenItHasEnded) {
  const auto drive = temp_.Path() / "drive";
  std::filesystem::create_directories(drive);
  const auto zip = temp_.Path() / "Tarvel.zip";
  ASSERT_TRUE(test::WriteZip(zip, {{"WZChat", kClientScript, 0100755}, {"Version.ini", "1.0.0"}}));
  server_.Serve("/Tarvel.zip", HttpReply::Body(ReadText(zip)));
  const auto install = [&](const std::string& file, const std::vector<std::string>& after) {
    std::vector<std::string> args = {
        "--drive-root", drive.string(), "-e",
        "call FreeInsExe WZChat \"MULTIWEB player\" " + file + " " + server_.Url("/" + file) +
            " Tarvel Tarvel \"\""};
    for (const auto& command : after) args.insert(args.end(), {"-e", command});
    return RunProgram(QVHOST_PROGRAM, args, Config(), Out());
  };
  const Outcome missing = install("Missing.zip", {"wait-idle 30", "cancel-button"});
  EXPECT_EQ(missing.exit_code, 1) << missing.output;
  EXPECT_EQ(missing.output.find(": ok"), std::string::npos) << missing.output;
  EXPECT_NE(missing.output.find("FreeInsExe: failed: Error occurred while downloading. The file "
                                "is not on the server. - the server answered 404"),
            std::string::npos)
      << missing.output;
  EXPECT_TRUE(std::filesystem::is_empty(drive));

  const Outcome installed = install("Tarvel.zip", {});
  EXPECT_EQ(installed.exit_code, 0) << installed.output;
  EXPECT_NE(installed.output.find("FreeInsExe: installed; the program was started"),
            std::string::npos)
      << installed.output;
  EXPECT_EQ(WaitForFile(drive / "Tarvel" / "started.txt"),
            std::filesystem::weakly_canonical(drive / "Tarvel").string() + "\nMULTIWEB player\n");
  EXPECT_EQ(test::ListFiles(drive), (std::vector<std::string>{"Tarvel/Version.ini",
                                                              "Tarvel/WZChat",
                                                              "Tarvel/started.txt"}));
}

TEST_F(ProgramsTest, QvhostRefusesAHostilePageAndSaysWhy) {
  const auto drive = temp_.Path() / "drive";
  std::filesystem::create_directories(drive);
  const Outcome run = RunProgram(QVHOST_PROGRAM,
                                 {"--drive-root", drive.string(), "--exit", "-e",
                                  "call FreeInsExe ../../../bin/sh \"-c id\" x.zip " +
                                      server_.Url("/x.zip") + " Tarvel x \"\"",
                                  "-e", "call GetRegist HKEY_CURRENT_USER Software\\Microsoft Run"},
                                 Config(), Out());
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.output.find("call FreeInsExe: error 0x80070057 The program must be a file name"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("call GetRegist: error 0x80070005 Access denied"), std::string::npos)
      << run.output;
  EXPECT_TRUE(std::filesystem::is_empty(drive));
  EXPECT_TRUE(server_.Requests().empty());
}

// An install folder with WZAutoUp, English texts whose packages come from the test's server,
// version 1.0.0 and a client that notes where and with what it was started.
void WriteAutoUpInstall(const std::filesystem::path& install, const std::string& package_base) {
  std::filesystem::create_directories(install / "Info" / "ENG");
  std::filesystem::copy_file(WZAUTOUP_PROGRAM, install / "WZAutoUp");
  std::ofstream(install / "Option.ini") << "LANGUAGE ENG\r\n";
  std::ofstream(install / "Info/ENG/ATString.ini")
      << "00 127.0.0.1\r\n01 " << package_base
      << "\r\n02 Received.\r\n03 Updated.\r\n04 Up to date.\r\n05 Looking...\r\n"
         "06 Receiving...\r\n07 Tarvel Update\r\n08 Update failed.\r\n";
  std::ofstream(install / "Version.ini") << "1.0.0\r\n";
  std::ofstream(install / "WZChat") << kClientScript;
  std::filesystem::permissions(install / "WZChat", std::filesystem::perms::owner_all);
}

TEST_F(ProgramsTest, WZAutoUpUpdatesItsFolderAndStartsTheClientWithItsArguments) {
  const auto install = temp_.Path() / "install";
  WriteAutoUpInstall(install, server_.Url("/update/"));
  const auto package = temp_.Path() / "UpData.zip";
  ASSERT_TRUE(test::WriteZip(package, {{"Version.ini", "1.0.1\r\n"}, {"Map/new.txt", "new"}}));
  server_.Serve("/update/1.0.0/UpData.zip", HttpReply::Body(ReadText(package)));
  const Outcome run =
      RunProgram((install / "WZAutoUp").string(), {"MULTI", "id", "pw"}, Config(), Out());
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(WaitForFile(install / "started.txt"), install.string() + "\nMULTI id pw\n");
  EXPECT_EQ(ReadText(install / "Version.ini"), "1.0.1\r\n");
  EXPECT_EQ(ReadText(install / "Map/new.txt"), "new");
  EXPECT_EQ(server_.Requests(),
            (std::vector<std::string>{"/update/1.0.0/UpData.zip", "/update/1.0.1/UpData.zip"}));
  EXPECT_EQ(run.output.find("WZAutoUp:"), std::string::npos) << run.output;
}

TEST_F(ProgramsTest, WZAutoUpReportsAFailedUpdateAndStillStartsTheClient) {
  const auto install = temp_.Path() / "install";
  WriteAutoUpInstall(install, server_.Url("/update/"));
  server_.Serve("/update/1.0.0/UpData.zip", HttpReply::Status(500, "oops"));
  const Outcome run =
      RunProgram((install / "WZAutoUp").string(), {"MULTI", "id", "pw"}, Config(), Out());
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_NE(run.output.find("WZAutoUp: the server answered 500\n"), std::string::npos)
      << run.output;
  EXPECT_FALSE(std::filesystem::exists(install / "Upgrade"));
  EXPECT_EQ(WaitForFile(install / "started.txt"), install.string() + "\nMULTI id pw\n");
  EXPECT_EQ(ReadText(install / "Version.ini"), "1.0.0\r\n");
}

}  // namespace
}  // namespace wz::installer
