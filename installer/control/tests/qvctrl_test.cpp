#include "qvctrl/qvctrl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <thread>

#include "platform/registry/registry_store.h"
#include "test_support/http_test_server.h"
#include "test_support/wait_until.h"
#include "test_support/zip_maker.h"

namespace wz::installer {
namespace {

using wz::test::HttpReply;

QVVariant Text(const char* text) {
  QVVariant v{};
  v.vt = QV_VT_BSTR;
  v.text = const_cast<char*>(text);
  return v;
}

QVVariant Number(int32_t vt, int32_t value) {
  QVVariant v{};
  v.vt = vt;
  v.number = value;
  return v;
}

// A page's host: timers kept in a table the test runs, the frame's repaints counted, and a
// registry of its own (XDG_CONFIG_HOME points into the test's folder).
class QVCtrlTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_CONFIG_HOME", (temp_.Path() / "config").c_str(), 1);
    std::filesystem::create_directories(Drive());
    void* factory = nullptr;
    ASSERT_EQ(DllGetClassObject(&QV_CLSID_QVExec, &QV_IID_IClassFactory, &factory), QV_S_OK);
    void* object = nullptr;
    ASSERT_EQ(QVClassFactory_CreateInstance(static_cast<QVClassFactory*>(factory), &QV_IID_IQVExec,
                                            &object),
              QV_S_OK);
    QVClassFactory_Release(static_cast<QVClassFactory*>(factory));
    control_ = static_cast<QVExec*>(object);
    const std::string drive = Drive().string();
    const QVHostSettings settings{drive.c_str(), "HKEY_CURRENT_USER\\Software\\Tarvel"};
    ASSERT_EQ(QVExec_SetHostSite(control_, &site_, &settings), QV_S_OK);
  }
  void TearDown() override {
    if (control_ != nullptr) {
      EXPECT_EQ(QVExec_Release(control_), 0u);
    }
    EXPECT_EQ(DllCanUnloadNow(), QV_S_OK);
    unsetenv("XDG_CONFIG_HOME");
  }

  std::filesystem::path Drive() const { return temp_.Path() / "drive"; }

  QVFrameState Frame() {
    QVFrameState state{};
    EXPECT_EQ(QVExec_GetFrameState(control_, &state), QV_S_OK);
    return state;
  }
  int32_t Status() {
    int32_t status = -5;
    EXPECT_EQ(QVExec_get_Status(control_, &status), QV_S_OK);
    return status;
  }
  // Runs the control's timers as the host's message loop would, until `done` or a limit only a
  // fault reaches.
  template <typename Done>
  void RunTimersUntil(Done done) {
    const auto end = std::chrono::steady_clock::now() + wz::test::kEventLimit;
    while (!done() && !timers_.empty() && std::chrono::steady_clock::now() < end) {
      const int32_t id = timers_.contains(2) ? 2 : timers_.begin()->first;
      QVExec_OnTimer(control_, id);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  wz::test::TempFolder temp_;
  wz::test::HttpTestServer server_;
  const QVHostSite site_{
      this,
      [](void* self, int32_t id, uint32_t ms) {
        static_cast<QVCtrlTest*>(self)->timers_[id] = ms;
      },
      [](void* self, int32_t id) { static_cast<QVCtrlTest*>(self)->timers_.erase(id); },
      [](void* self) { ++static_cast<QVCtrlTest*>(self)->repaints_; }};
  QVExec* control_ = nullptr;
  std::map<int32_t, uint32_t> timers_;
  int repaints_ = 0;
};

TEST_F(QVCtrlTest, TheClassObjectKnowsOnlyItsClassAndInterfaces) {
  void* object = nullptr;
  EXPECT_EQ(DllGetClassObject(&QV_IID_IQVExec, &QV_IID_IClassFactory, &object),
            QV_CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(DllGetClassObject(&QV_CLSID_QVExec, &QV_IID_IQVExec, &object), QV_E_NOINTERFACE);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(QVExec_QueryInterface(control_, &QV_IID_IQVExecEvents, &object), QV_E_NOINTERFACE);
  ASSERT_EQ(QVExec_QueryInterface(control_, &QV_IID_IDispatch, &object), QV_S_OK);
  EXPECT_EQ(object, control_);
  EXPECT_EQ(DllCanUnloadNow(), QV_S_FALSE);
  EXPECT_EQ(QVExec_Release(control_), 1u);
  EXPECT_EQ(QV_CLSID_QVExec.data1, 0x55A548B3u);
  EXPECT_EQ(QV_IID_IQVExec.data4[7], 0x2C);
}

TEST_F(QVCtrlTest, PropertiesThroughInvoke) {
  int32_t id = 0;
  ASSERT_EQ(QVExec_GetIDsOfNames(control_, "caption", &id), QV_S_OK);
  EXPECT_EQ(id, QV_DISPID_Caption);
  EXPECT_EQ(QVExec_GetIDsOfNames(control_, "Launch", &id), QV_DISP_E_UNKNOWNNAME);

  const QVVariant caption = Text("Tarvel 설치");
  ASSERT_EQ(
      QVExec_Invoke(control_, QV_DISPID_Caption, QV_DISPATCH_PROPERTYPUT, &caption, 1, nullptr),
      QV_S_OK);
  QVVariant result{};
  ASSERT_EQ(
      QVExec_Invoke(control_, QV_DISPID_Caption, QV_DISPATCH_PROPERTYGET, nullptr, 0, &result),
      QV_S_OK);
  EXPECT_EQ(result.vt, QV_VT_BSTR);
  EXPECT_STREQ(result.text, "Tarvel 설치");
  QVVariantClear(&result);

  const QVVariant seven = Number(QV_VT_I4, 7);
  ASSERT_EQ(
      QVExec_Invoke(control_, QV_DISPID_AutoSize, QV_DISPATCH_PROPERTYPUT, &seven, 1, nullptr),
      QV_S_OK);
  ASSERT_EQ(
      QVExec_Invoke(control_, QV_DISPID_AutoSize, QV_DISPATCH_PROPERTYGET, nullptr, 0, &result),
      QV_S_OK);
  EXPECT_EQ(result.vt, QV_VT_BOOL);
  EXPECT_EQ(result.number, -1);
  EXPECT_EQ(
      QVExec_Invoke(control_, QV_DISPID_Alignment, QV_DISPATCH_PROPERTYPUT, &seven, 1, nullptr),
      QV_E_INVALIDARG);
  EXPECT_EQ(QVExec_Invoke(control_, QV_DISPID_Status, QV_DISPATCH_PROPERTYPUT, &seven, 1, nullptr),
            QV_DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(QVExec_Invoke(control_, QV_DISPID_Caption, QV_DISPATCH_PROPERTYPUT, &seven, 1, nullptr),
            QV_DISP_E_TYPEMISMATCH);
  ASSERT_EQ(
      QVExec_Invoke(control_, QV_DISPID_BevelOuter, QV_DISPATCH_PROPERTYGET, nullptr, 0, &result),
      QV_S_OK);
  EXPECT_EQ(result.number, QV_bvNone);

  QVVariant font{};
  font.vt = QV_VT_FONT;
  std::strcpy(font.font.name, "Liberation Sans");
  font.font.height = -13;
  font.font.bold = -1;
  ASSERT_EQ(QVExec_Invoke(control_, QV_DISPID_Font, QV_DISPATCH_PROPERTYPUTREF, &font, 1, nullptr),
            QV_S_OK);
  ASSERT_EQ(QVExec_Invoke(control_, QV_DISPID_Font, QV_DISPATCH_PROPERTYGET, nullptr, 0, &result),
            QV_S_OK);
  EXPECT_STREQ(result.font.name, "Liberation Sans");
  EXPECT_EQ(result.font.height, -13);
  EXPECT_EQ(result.font.bold, -1);
}

TEST_F(QVCtrlTest, RegistryMethodsThroughInvokeAndTypedEntries) {
  const QVVariant set[] = {Text("HKEY_CURRENT_USER"), Text("Software\\Tarvel\\Golf"),
                           Text("Folder"), Text("C:\\Games\\Tarvel")};
  ASSERT_EQ(QVExec_Invoke(control_, QV_DISPID_SetRegist, QV_DISPATCH_METHOD, set, 4, nullptr),
            QV_S_OK)
      << QVExec_GetErrorInfo(control_);
  QVVariant result{};
  ASSERT_EQ(QVExec_Invoke(control_, QV_DISPID_GetRegist, QV_DISPATCH_METHOD, set, 3, &result),
            QV_S_OK);
  EXPECT_STREQ(result.text, "C:\\Games\\Tarvel");
  QVVariantClear(&result);
  // The value really is in this system's registry, in the user's configuration.
  wz::RegistryValue value;
  EXPECT_EQ(
      wz::RegistryStore(temp_.Path() / "config" / "tarvel" / "registry")
          .ReadValue(wz::RegistryRoot::kCurrentUser, "Software\\Tarvel\\Golf", "Folder", value),
      wz::RegistryStatus::kOk);

  char* text = nullptr;
  EXPECT_EQ(
      QVExec_GetRegist(control_, "HKEY_CURRENT_USER", "Software\\Microsoft\\Windows", "Run", &text),
      QV_E_ACCESSDENIED);
  EXPECT_EQ(text, nullptr);
  EXPECT_STREQ(QVExec_GetErrorInfo(control_), "Access denied to key Software\\Microsoft\\Windows");
  // The scope the host gave holds only the current user's key.
  EXPECT_EQ(QVExec_SetRegist(control_, "HKEY_LOCAL_MACHINE", "Software\\Tarvel", "x", "y"),
            QV_E_ACCESSDENIED);
  EXPECT_EQ(QVExec_Invoke(control_, QV_DISPID_GetRegist, QV_DISPATCH_METHOD, set, 2, &result),
            QV_DISP_E_BADPARAMCOUNT);
  const QVVariant wrong[] = {Text("HKEY_CURRENT_USER"), Number(QV_VT_I4, 1), Text("x")};
  EXPECT_EQ(QVExec_Invoke(control_, QV_DISPID_GetRegist, QV_DISPATCH_METHOD, wrong, 3, &result),
            QV_DISP_E_TYPEMISMATCH);
  EXPECT_EQ(QVExec_Invoke(control_, QV_DISPID_GetRegist, QV_DISPATCH_PROPERTYGET, set, 3, &result),
            QV_DISP_E_MEMBERNOTFOUND);
}

struct EventLog {
  std::vector<int32_t> ids;
  int32_t offered_width = 0;
};

TEST_F(QVCtrlTest, EventsReachTheAdvisedSinkWithByReferenceArguments) {
  EventLog log;
  const QVEventSink sink{&log, [](void* context, int32_t id, QVVariant* args, uint32_t count) {
                           auto* log = static_cast<EventLog*>(context);
                           log->ids.push_back(id);
                           if (id == QV_DISPID_OnCanResize && count == 3) {
                             log->offered_width = args[0].number;
                             args[0].number = 300;  // the page narrows the panel
                           }
                           if (id == QV_DISPID_OnConstrainedResize && count == 4) {
                             args[3].number = 80;  // and caps its height
                           }
                         }};
  uint32_t cookie = 0;
  EXPECT_EQ(QVExec_Advise(control_, &QV_IID_IQVExec, &sink, &cookie), QV_E_NOINTERFACE);
  ASSERT_EQ(QVExec_Advise(control_, &QV_IID_IQVExecEvents, &sink, &cookie), QV_S_OK);
  QVExec_PanelResize(control_, 466, 104);
  QVExec_PanelClick(control_);
  QVExec_PanelDblClick(control_);
  EXPECT_EQ(log.offered_width, 466);
  EXPECT_EQ(log.ids,
            (std::vector<int32_t>{QV_DISPID_OnCanResize, QV_DISPID_OnConstrainedResize,
                                  QV_DISPID_OnResize, QV_DISPID_OnClick, QV_DISPID_OnDblClick}));
  EXPECT_EQ(Frame().width, 300);
  EXPECT_EQ(Frame().height, 104);
  EXPECT_GT(repaints_, 0);
  EXPECT_EQ(QVExec_Unadvise(control_, cookie + 1), QV_E_INVALIDARG);
  ASSERT_EQ(QVExec_Unadvise(control_, cookie), QV_S_OK);
  QVExec_PanelClick(control_);
  EXPECT_EQ(log.ids.size(), 5u);
}

TEST_F(QVCtrlTest, RegistrationWritesTheControlIntoTheRegistryAndUnregistrationRemovesIt) {
  ASSERT_EQ(DllRegisterServer(), QV_S_OK);
  const wz::RegistryStore store(temp_.Path() / "config" / "tarvel" / "registry");
  const auto read = [&](const std::string& key, const std::string& name) {
    wz::RegistryValue value;
    return store.ReadValue(wz::RegistryRoot::kClassesRoot, key, name, value) ==
                   wz::RegistryStatus::kOk
               ? value.data
               : std::string("<missing>");
  };
  const std::string clsid = "CLSID\\{55A548B3-AFA8-41E3-8057-FD24931C6388}";
  EXPECT_EQ(read(clsid, ""), "QVExec Control");
  EXPECT_TRUE(read(clsid + "\\InprocServer32", "").ends_with("libQVCtrl.so"));
  EXPECT_EQ(read(clsid + "\\InprocServer32", "ThreadingModel"), "Apartment");
  EXPECT_EQ(read(clsid + "\\MiscStatus\\1", ""), "73728");
  EXPECT_EQ(read("QVCtrl.QVExec\\CLSID", ""), "{55A548B3-AFA8-41E3-8057-FD24931C6388}");
  EXPECT_EQ(read("TypeLib\\{65AC8DB9-320D-4295-9E78-0D8B53B30EC9}\\1.0", ""), "QVCtrl Library");
  EXPECT_EQ(read("Interface\\{AB644167-7C78-4EE9-ABED-ACE088354F2C}", ""), "IQVExec");
  EXPECT_EQ(read("Interface\\{BDFB40EE-19C8-4957-A9B3-3058EAF184AC}\\TypeLib", ""),
            "{65AC8DB9-320D-4295-9E78-0D8B53B30EC9}");
  ASSERT_EQ(DllUnregisterServer(), QV_S_OK);
  EXPECT_EQ(read(clsid, ""), "<missing>");
  EXPECT_EQ(read("QVCtrl.QVExec\\CLSID", ""), "<missing>");
}

TEST_F(QVCtrlTest, FreeInsExeInstallsFromTheServerAndStartsTheProgram) {
  const auto zip = temp_.Path() / "Tarvel.zip";
  ASSERT_TRUE(wz::test::WriteZip(
      zip,
      {{"WZChat", "#!/bin/sh\n{ pwd; echo \"$@\"; } > started.tmp && mv started.tmp started.txt\n",
        0100755},
       {"Info/ENG/ATString.ini", "00 host"},
       {"Version.ini", "1.0.0"}}));
  server_.Serve("/Tarvel.zip", HttpReply::Body(wz::test::ReadText(zip)));
  ASSERT_EQ(QVExec_FreeInsExe(control_, "WZChat", "MULTIWEB player", "Tarvel.zip",
                              server_.Url("/Tarvel.zip").c_str(), "Tarvel", "Tarvel", "golf"),
            QV_S_OK)
      << QVExec_GetErrorInfo(control_);
  EXPECT_EQ(Status(), 1);
  EXPECT_TRUE(Frame().visible);
  RunTimersUntil([&] { return Status() == 0; });
  EXPECT_EQ(Status(), 0);
  EXPECT_FALSE(Frame().visible);
  EXPECT_TRUE(timers_.empty());
  const auto started = Drive() / "Tarvel" / "started.txt";
  wz::test::WaitUntil([&] { return std::filesystem::exists(started); });
  EXPECT_EQ(wz::test::ReadText(started),
            std::filesystem::weakly_canonical(Drive() / "Tarvel").string() + "\nMULTIWEB player\n");
  EXPECT_EQ(wz::test::ReadText(Drive() / "Tarvel" / "Info/ENG/ATString.ini"), "00 host");
}

TEST_F(QVCtrlTest, AFailedDownloadShowsItsErrorAndEndsTheInstall) {
  ASSERT_EQ(QVExec_FreeInsExe(control_, "WZChat", "", "Tarvel.zip",
                              server_.Url("/missing.zip").c_str(), "Tarvel", "Tarvel", ""),
            QV_S_OK);
  RunTimersUntil([&] { return Status() == 0; });
  EXPECT_EQ(Status(), 0);
  EXPECT_STREQ(Frame().message, "Error occurred while downloading.");
  EXPECT_STREQ(Frame().progress, "The file is not on the server.");
  EXPECT_STREQ(Frame().detail, "the server answered 404");
  EXPECT_EQ(Frame().phase, QV_PHASE_FAILED);
  EXPECT_TRUE(Frame().visible);
  EXPECT_TRUE(timers_.empty());
  EXPECT_EQ(wz::test::ListFiles(Drive()), std::vector<std::string>{});
}

TEST_F(QVCtrlTest, AnInstallFolderTwoLevelsDeepIsNotMadeAndTheInstallSaysSo) {
  server_.Serve("/Tarvel.zip", HttpReply::Body("PK"));
  ASSERT_EQ(QVExec_FreeInsExe(control_, "WZChat", "", "Tarvel.zip",
                              server_.Url("/Tarvel.zip").c_str(), "Games\\Golf", "Tarvel", ""),
            QV_S_OK);
  RunTimersUntil([&] { return Status() == 0; });
  EXPECT_EQ(Status(), 0);
  EXPECT_STREQ(Frame().message, "Error occurred while downloading.");
  EXPECT_STREQ(Frame().progress, "A file could not be written to the disk.");
  EXPECT_NE(std::string(Frame().detail).find("cannot write"), std::string::npos)
      << Frame().detail;
  EXPECT_TRUE(std::filesystem::is_empty(Drive()));
  EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(QVCtrlTest, BothCancelsStopAStalledDownloadAndLeaveNothing) {
  server_.Serve("/Tarvel.zip", HttpReply::Stalled(std::string(3000, 'P'), 100000));
  for (const bool button : {false, true}) {
    ASSERT_EQ(QVExec_FreeInsExe(control_, "WZChat", "", "Tarvel.zip",
                                server_.Url("/Tarvel.zip").c_str(), "Tarvel", "Tarvel", ""),
              QV_S_OK)
        << QVExec_GetErrorInfo(control_);
    RunTimersUntil([&] { return Frame().bar_position >= 3000; });
    EXPECT_STREQ(Frame().message, "Downloading Tarvel...");
    EXPECT_STREQ(Frame().progress, "2 KByte / 97 KByte");
    EXPECT_EQ(Status(), 1);
    if (button) {
      QVExec_FrameCancelClick(control_);
    } else {
      QVExec_Cancel(control_);
    }
    EXPECT_EQ(Status(), 0);
    EXPECT_FALSE(Frame().visible);
    EXPECT_TRUE(timers_.empty());
    EXPECT_EQ(wz::test::ListFiles(Drive()), std::vector<std::string>{}) << button;
  }
}

// Archives whose unpacking fails while files are moved into place, and one without the program:
// the install fails and says why, no part of the archive stays, and nothing is started.
TEST_F(QVCtrlTest, AnInstallThatDidNotPlaceTheWholeProgramFailsAndStartsNothing) {
  struct Case {
    std::string what;
    std::vector<wz::test::ZipEntry> entries;
    std::string reason;
    std::vector<std::string> files_left;  // in the install folder, the archive aside
  };
  const std::string client =
      "#!/bin/sh\n{ pwd; echo \"$@\"; } > started.tmp && mv started.tmp started.txt\n";
  std::string deep;
  for (int i = 0; i < 20; ++i) deep += std::string(250, 'd') + "/";
  const Case cases[] = {
      {"a path too long",
       {{"WZChat", client, 0100755}, {deep + "x.txt", "x"}, {"Version.ini", "1.0.0"}},
       "its path is too long",
       {}},
      {"a file and a folder that differ in case",
       {{"WZChat", client, 0100755}, {"Data", "d"}, {"DATA/x.txt", "x"}, {"Version.ini", "1.0.0"}},
       "Not a directory",
       {}},
      {"no program", {{"Info/ENG/ATString.ini", "00 host"}, {"Version.ini", "1.0.0"}},
       "Tarvel.zip does not hold WZChat",
       {"Info/ENG/ATString.ini", "Version.ini"}},
  };
  for (const Case& c : cases) {
    const auto zip = temp_.Path() / "Tarvel.zip";
    ASSERT_TRUE(wz::test::WriteZip(zip, c.entries)) << c.what;
    server_.Serve("/Tarvel.zip", HttpReply::Body(wz::test::ReadText(zip)));
    std::filesystem::remove_all(Drive() / "Tarvel");
    ASSERT_EQ(QVExec_FreeInsExe(control_, "WZChat", "", "Tarvel.zip",
                                server_.Url("/Tarvel.zip").c_str(), "Tarvel", "Tarvel", ""),
              QV_S_OK)
        << QVExec_GetErrorInfo(control_);
    RunTimersUntil([&] { return Status() == 0; });
    EXPECT_EQ(Status(), 0) << c.what;
    EXPECT_STREQ(Frame().message, "Error occurred while installation.") << c.what;
    EXPECT_NE((std::string(Frame().progress) + Frame().detail).find(c.reason), std::string::npos)
        << c.what << ": " << Frame().progress << " - " << Frame().detail;
    EXPECT_TRUE(Frame().visible) << c.what;
    EXPECT_TRUE(timers_.empty()) << c.what;
    auto files = wz::test::ListFiles(Drive() / "Tarvel");
    std::erase(files, "Tarvel.zip");
    EXPECT_EQ(files, c.files_left) << c.what;
  }
}

// Without a drive root from the host and without HOME, "C:\" would be the root of the file
// system: the control refuses to install or start anything there and says why.
TEST_F(QVCtrlTest, WithoutADriveRootOrHomeTheControlRefusesAndSaysWhy) {
  // The host's settings are taken, with HOME, when it hands them over.
  const char* home = std::getenv("HOME");
  const std::string saved = home != nullptr ? home : "";
  unsetenv("HOME");
  const QVHostSettings settings{"", "HKEY_CURRENT_USER\\Software\\Tarvel"};
  const QVResult configured = QVExec_SetHostSite(control_, &site_, &settings);
  if (home != nullptr) setenv("HOME", saved.c_str(), 1);
  ASSERT_EQ(configured, QV_S_OK);
  // A folder the page may name on any machine; it must stay untouched.
  const std::string below_root = Drive().relative_path().string();
  server_.Serve("/Tarvel.zip", HttpReply::Body("PK"));
  const QVResult install =
      QVExec_FreeInsExe(control_, "WZChat", "", "Tarvel.zip", server_.Url("/Tarvel.zip").c_str(),
                        below_root.c_str(), "Tarvel", "");
  const std::string install_error = QVExec_GetErrorInfo(control_);
  ASSERT_EQ(QVExec_SetRegist(control_, "HKEY_CURRENT_USER", "Software\\Tarvel", "Folder",
                             below_root.c_str()),
            QV_S_OK);
  const QVResult start =
      QVExec_Execute(control_, "HKEY_CURRENT_USER", "Software\\Tarvel", "Folder", "WZChat", "");
  const std::string start_error = QVExec_GetErrorInfo(control_);
  EXPECT_EQ(install, QV_E_ACCESSDENIED);
  EXPECT_EQ(start, QV_E_ACCESSDENIED);
  for (const std::string& error : {install_error, start_error}) {
    EXPECT_EQ(error, "No folder stands for C:\\: the host gave no drive root and HOME is not set");
  }
  EXPECT_EQ(Status(), 0);
  EXPECT_TRUE(timers_.empty());
  EXPECT_TRUE(server_.Requests().empty());
  EXPECT_TRUE(std::filesystem::is_empty(Drive()));
}

TEST_F(QVCtrlTest, HostilePageParametersAreRefusedWithTheReason) {
  EXPECT_EQ(QVExec_FreeInsExe(control_, "../../../bin/sh", "", "x.zip", "http://127.0.0.1/x.zip",
                              "Tarvel", "x", ""),
            QV_E_INVALIDARG);
  EXPECT_STREQ(QVExec_GetErrorInfo(control_), "The program must be a file name: ../../../bin/sh");
  EXPECT_EQ(QVExec_FreeInsExe(control_, "WZChat", "", "x.zip", "http://127.0.0.1/x.zip",
                              "..\\..\\..\\tmp", "x", ""),
            QV_E_ACCESSDENIED);
  EXPECT_EQ(
      QVExec_FreeInsExe(control_, "WZChat", "", "x.zip", "file:///etc/passwd", "Tarvel", "x", ""),
      QV_E_INVALIDARG);
  EXPECT_EQ(QVExec_Execute(control_, "HKEY_CURRENT_USER", "Software\\Tarvel", "Missing", "sh",
                           "-c 'touch pwned'"),
            QV_E_ACCESSDENIED);
  EXPECT_EQ(Status(), 0);
  EXPECT_TRUE(timers_.empty());
  EXPECT_EQ(wz::test::ListFiles(Drive()), std::vector<std::string>{});
}

}  // namespace
}  // namespace wz::installer
