#include <gtest/gtest.h>

#include <fstream>

#include "installer/control_members.h"
#include "installer/qvexec_control.h"
#include "installer_fakes/installer_fakes.h"
#include "test_support/zip_maker.h"

namespace wz::installer {
namespace {

class ControlTest : public testing::Test {
 protected:
  ControlSettings Settings() {
    ControlSettings settings;
    settings.drive_root = temp_.Path() / "drive";
    std::filesystem::create_directories(settings.drive_root);
    return settings;
  }
  std::filesystem::path Drive() const { return temp_.Path() / "drive"; }
  MemberAnswer FreeInsExe(const std::string& exe, const std::string& path,
                          const std::string& source = "http://127.0.0.1/Tarvel.zip",
                          const std::string& file = "Tarvel.zip") {
    return control_.FreeInsExe(exe, "MULTIWEB id", file, source, path, "Tarvel", "golf");
  }

  test::TempFolder temp_;
  test::FakeTimers timers_;
  test::FakeDownloader downloader_;
  test::FakeUnpacker unpacker_;
  test::FakeStarter starter_;
  RegistryStore store_{temp_.Path() / "registry"};
  std::shared_ptr<InstallBusy> busy_ = std::make_shared<InstallBusy>();
  QVExecControl control_{
      {downloader_, unpacker_, starter_, timers_}, store_, busy_, Settings(), nullptr};
};

TEST_F(ControlTest, PropertiesStartWithThePanelsValuesAndCheckWhatIsPut) {
  int32_t value = 0;
  const std::pair<int32_t, int32_t> initial[] = {
      {dispid::kAlignment, 2},    {dispid::kBevelOuter, 0}, {dispid::kEnabled, -1},
      {dispid::kVisible, -1},     {dispid::kAutoSize, 0},   {dispid::kColor, kColorButtonFace},
      {dispid::kDragCursor, -12}, {dispid::kStatus, 0},
  };
  for (const auto& [id, expected] : initial) {
    ASSERT_EQ(control_.GetNumber(id, value).result, kSOk) << id;
    EXPECT_EQ(value, expected) << id;
  }
  EXPECT_EQ(control_.PutNumber(dispid::kAutoSize, 5).result, kSOk);
  control_.GetNumber(dispid::kAutoSize, value);
  EXPECT_EQ(value, -1);
  EXPECT_EQ(control_.PutNumber(dispid::kAlignment, 3).result, kEInvalidArg);
  EXPECT_EQ(control_.PutNumber(dispid::kBevelInner, -1).result, kEInvalidArg);
  EXPECT_EQ(control_.PutNumber(dispid::kCursor, 70000).result, kEInvalidArg);
  EXPECT_EQ(control_.PutNumber(dispid::kStatus, 1).result, kDispEMemberNotFound);
  EXPECT_EQ(control_.PutNumber(dispid::kVisibleDockClientCount, 1).result, kDispEMemberNotFound);
  EXPECT_EQ(control_.PutNumber(999, 1).result, kDispEMemberNotFound);
}

TEST_F(ControlTest, FreeInsExeStartsAnInstalledProgramAtOnce) {
  std::filesystem::create_directories(Drive() / "Tarvel");
  std::ofstream(Drive() / "Tarvel" / "WZChat") << "#!/bin/sh\n";
  ASSERT_EQ(FreeInsExe("WZChat", "tarvel").result, kSOk);  // the folder in another case
  ASSERT_EQ(starter_.starts.size(), 1u);
  EXPECT_EQ(starter_.starts[0].program.filename(), "WZChat");
  EXPECT_EQ(starter_.starts[0].args, (std::vector<std::string>{"MULTIWEB", "id"}));
  EXPECT_EQ(control_.Status(), 0);
  EXPECT_FALSE(control_.Frame().Look().visible);
  EXPECT_TRUE(downloader_.urls.empty());
}

TEST_F(ControlTest, FreeInsExeInstallsAMissingProgramAndIsBusyUntilTheEnd) {
  ASSERT_EQ(FreeInsExe("WZChat", "Tarvel").result, kSOk);
  EXPECT_EQ(control_.Status(), 1);
  EXPECT_TRUE(timers_.IsRunning(kStepTimer));
  // Another control of the library sees the same flag, and cannot start a second install.
  QVExecControl other({downloader_, unpacker_, starter_, timers_}, store_, busy_, Settings(),
                      nullptr);
  EXPECT_EQ(other.Status(), 1);
  const auto again = other.FreeInsExe("WZChat", "", "Tarvel.zip", "http://127.0.0.1/x.zip",
                                      "Tarvel", "Tarvel", "");
  EXPECT_EQ(again.result, kEFail);
  EXPECT_EQ(again.error, "An install is already under way");
  control_.Cancel();
  EXPECT_EQ(other.Status(), 0);
}

TEST_F(ControlTest, HostilePageParametersAreRefusedAndNothingHappens) {
  struct Case {
    std::string exe, path, source, file;
    HResult result;
  };
  const Case cases[] = {
      {"../../bin/sh", "Tarvel", "http://a/T.zip", "T.zip", kEInvalidArg},
      {"/bin/sh", "Tarvel", "http://a/T.zip", "T.zip", kEInvalidArg},
      {"WZChat", "..\\..\\etc", "http://a/T.zip", "T.zip", kEAccessDenied},
      {"WZChat", "Tarvel\\..\\..", "http://a/T.zip", "T.zip", kEAccessDenied},
      {"WZChat", "", "http://a/T.zip", "T.zip", kEAccessDenied},
      {"WZChat", "Tarvel", "file:///etc/passwd", "T.zip", kEInvalidArg},
      {"WZChat", "Tarvel", "http://a/T.zip", "..\\..\\.bashrc", kEInvalidArg},
  };
  for (const auto& c : cases) {
    const auto answer = FreeInsExe(c.exe, c.path, c.source, c.file);
    EXPECT_EQ(answer.result, c.result) << c.exe << " " << c.path << " " << c.source;
    EXPECT_FALSE(answer.error.empty());
    EXPECT_EQ(control_.Status(), 0);
  }
  EXPECT_TRUE(starter_.starts.empty());
  EXPECT_TRUE(timers_.running.empty());
  EXPECT_TRUE(std::filesystem::is_empty(Drive()));
}

TEST_F(ControlTest, ExecuteStartsABareProgramInTheRegisteredFolder) {
  ASSERT_EQ(
      control_.SetRegist("HKEY_CURRENT_USER", "Software\\Tarvel", "Folder", "C:\\Games\\Tarvel")
          .result,
      kSOk);
  ASSERT_EQ(control_
                .Execute("HKEY_CURRENT_USER", "Software\\Tarvel", "Folder", "WZChat",
                         "MULTI id \"pass word\"")
                .result,
            kSOk);
  ASSERT_EQ(starter_.starts.size(), 1u);
  EXPECT_EQ(starter_.starts[0].program,
            std::filesystem::weakly_canonical(Drive()) / "Games" / "Tarvel" / "WZChat");
  EXPECT_EQ(starter_.starts[0].args, (std::vector<std::string>{"MULTI", "id", "pass word"}));
}

TEST_F(ControlTest, ExecuteRefusesWhatWouldLeaveTheInstallFolder) {
  control_.SetRegist("HKEY_CURRENT_USER", "Software\\Tarvel", "Escape", "C:\\..\\..\\usr\\bin");
  struct Case {
    std::string key, name, file;
    HResult result;
  };
  const Case cases[] = {
      {"Software\\Tarvel", "Missing", "WZChat", kEAccessDenied},  // no folder: nothing to start
      {"Software\\Tarvel", "Escape", "sh", kEAccessDenied},
      {"Software\\Tarvel", "Folder", "../../../bin/sh", kEInvalidArg},
      {"Software\\Microsoft", "Folder", "WZChat", kEAccessDenied},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(control_.Execute("HKEY_CURRENT_USER", c.key, c.name, c.file, "").result, c.result)
        << c.name << " " << c.file;
  }
  EXPECT_TRUE(starter_.starts.empty());
}

class RecordingEvents final : public ControlEvents {
 public:
  void OnCanResize(int32_t& w, int32_t& h, bool& resize) override {
    log.push_back("CanResize " + std::to_string(w) + "x" + std::to_string(h));
    w = can_width;
    resize = allow;
    (void)h;
  }
  void OnClick() override { log.push_back("Click"); }
  void OnConstrainedResize(int32_t&, int32_t&, int32_t& max_w, int32_t&) override {
    log.push_back("ConstrainedResize");
    max_w = max_width;
  }
  void OnDblClick() override { log.push_back("DblClick"); }
  void OnResize() override { log.push_back("Resize"); }

  std::vector<std::string> log;
  int32_t can_width = 500;
  bool allow = true;
  int32_t max_width = 0;
};

TEST_F(ControlTest, PanelEventsReachTheSinkAndTheFrameFollowsTheOfferedSize) {
  control_.PanelResize(400, 120);  // no sink: still resizes
  EXPECT_EQ(control_.Frame().Look().width, 400);
  RecordingEvents events;
  control_.SetEventSink(&events);
  events.max_width = 450;
  control_.PanelResize(600, 104);
  EXPECT_EQ(control_.Frame().Look().width, 500);
  EXPECT_EQ(control_.PanelWidth(), 450);
  events.allow = false;
  control_.PanelResize(700, 90);
  EXPECT_EQ(control_.Frame().Look().width, 500);
  EXPECT_EQ(control_.Frame().Look().height, 90);
  EXPECT_EQ(control_.PanelWidth(), 450);
  control_.PanelClick();
  control_.PanelDblClick();
  EXPECT_EQ(events.log,
            (std::vector<std::string>{"CanResize 600x104", "ConstrainedResize", "Resize",
                                      "CanResize 700x90", "Click", "DblClick"}));
  control_.SetEventSink(nullptr);
  control_.PanelClick();
  EXPECT_EQ(events.log.size(), 6u);
}

TEST(ControlMembers, NamesAndIdsFindTheSameMember) {
  EXPECT_EQ(FindMember("freeinsexe")->dispid, dispid::kFreeInsExe);
  EXPECT_EQ(FindMember(dispid::kCaption)->name, "Caption");
  EXPECT_EQ(FindMember("Nothing"), nullptr);
  EXPECT_EQ(GuidText(kClsidQVExec), "{55A548B3-AFA8-41E3-8057-FD24931C6388}");
  EXPECT_EQ(GuidText(kLibidQVCtrl), "{65AC8DB9-320D-4295-9E78-0D8B53B30EC9}");
}

}  // namespace
}  // namespace wz::installer
