#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "installer/updater.h"
#include "installer/views/install_frame_widget.h"
#include "installer/views/installer_style.h"
#include "installer/views/updater_window.h"
#include "installer_fakes/installer_fakes.h"
#include "platform/net/archive_extraction.h"
#include "platform/net/http_download.h"
#include "platform/text/code_page.h"
#include "test_support/http_test_server.h"
#include "test_support/zip_maker.h"

namespace wz::installer {
namespace {

// The updater's texts in each language (in UTF-8 here), the reason of a server error in the
// language and the name its shots go by.
struct UpdaterLanguage {
  const char* language;
  const char* caption;
  const char* receiving;
  const char* failed;
  const char* server_error;
  const char* shot_name;
};
constexpr UpdaterLanguage kUpdaterLanguages[] = {
    {"KOR", "타벨 업데이트", "업데이트를 받는 중입니다...", "업데이트에 실패했습니다.",
     "서버가 요청을 거절했습니다.", "kor"},
    {"JPN", "タベル アップデート", "アップデートを受信しています...", "アップデートに失敗しました。",
     "サーバーが要求を拒否しました。", "jpn"},
    {"ENG", "Tarvel Update", "Receiving the update...", "The update failed.",
     "The server refused the request.", "eng"},
};

// Offscreen windows grabbed as the user would see them, written beside the build for review.
class InstallerViewsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "installer_view_tests";
    static char* argv[] = {name, nullptr};
    // No window system in tests, whatever the caller's environment says.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (QApplication::instance() == nullptr) app_ = new QApplication(argc, argv);
    std::filesystem::create_directories(WZ_SHOT_FOLDER);
  }

  static QImage Shot(QWidget& widget, const std::string& file) {
    QApplication::processEvents();
    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.save(QString(WZ_SHOT_FOLDER) + "/" + QString::fromStdString(file), "PNG");
    return image;
  }

  // Pixels in the rectangle much lighter than the navy ground: text drawn there.
  static int TextPixels(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        if (qGray(image.pixel(x, y)) > 150) ++count;
      }
    }
    return count;
  }

  // The rows of the rectangle that hold text, as [first, last]; {-1, -1} when none does.
  static std::pair<int, int> TextRows(const QImage& image, const QRect& area) {
    std::pair<int, int> rows{-1, -1};
    for (int y = area.top(); y <= area.bottom(); ++y) {
      if (TextPixels(image, QRect(area.left(), y, area.width(), 1)) == 0) continue;
      if (rows.first < 0) rows.first = y;
      rows.second = y;
    }
    return rows;
  }

  static int ColourDistance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
  }

  // Shows the window and grabs it: its caption is the language's, and both lines hold text,
  // each drawn whole: as tall as the same text drawn with no edge near it.
  static QImage ShotOfBothLines(UpdaterWindow& window, const UpdaterLanguage& texts,
                                const char* prefix) {
    window.show();
    EXPECT_EQ(window.windowTitle().toStdString(), texts.caption);
    const QImage image = Shot(window, prefix + std::string(texts.shot_name) + ".png");
    EXPECT_EQ(image.size(), QSize(324, 69)) << texts.language;
    EXPECT_GT(TextPixels(image, QRect(60, 16, 200, 12)), 40) << texts.language;
    EXPECT_GT(TextPixels(image, QRect(60, 32, 200, 12)), 40) << texts.language;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
      const QRect line = label->geometry().intersected(QRect(12, 0, 300, 69));
      const auto drawn = TextRows(image, line);
      const auto whole = TextRows(Unbounded(*label), QRect(0, 0, 400, 60));
      EXPECT_GE(drawn.second - drawn.first, whole.second - whole.first - 1)
          << texts.language << ": " << label->text().toStdString();
    }
    return image;
  }

  // A label's text drawn in its font and colour on a ground with room all round.
  static QImage Unbounded(const QLabel& label) {
    QImage image(400, 60, QImage::Format_RGB32);
    image.fill(QColor(0x16, 0x24, 0x52));
    QPainter painter(&image);
    painter.setFont(label.font());
    painter.setPen(label.palette().color(QPalette::WindowText));
    painter.drawText(image.rect(), Qt::AlignCenter, label.text());
    return image;
  }

  static inline QApplication* app_ = nullptr;
};

TEST_F(InstallerViewsTest, TheInstallFrameShowsItsDownloadProgress) {
  QWidget panel;
  panel.resize(466, 104);
  InstallFrameWidget frame(&panel, [] {});
  InstallFrameLook look;
  look.message = "Downloading Tarvel...";
  look.progress = "2 KByte / 4 KByte";
  look.bar_position = 3000;
  look.bar_maximum = 4096;
  frame.ShowLook(look);
  panel.show();
  const QImage image = Shot(panel, "install_frame_downloading.png");
  ASSERT_EQ(image.size(), QSize(466, 104));
  // Both text lines hold centred text; the margins stay empty.
  EXPECT_GT(TextPixels(image, QRect(150, 6, 166, 17)), 40);
  EXPECT_GT(TextPixels(image, QRect(150, 26, 166, 17)), 40);
  EXPECT_EQ(TextPixels(image, QRect(8, 6, 52, 36)), 0);
  // The bar is filled to about three quarters: its start differs from its end.
  const int row = 48 + 8;
  EXPECT_GT(ColourDistance(image.pixel(40, row), image.pixel(440, row)), 60);
  EXPECT_LT(ColourDistance(image.pixel(40, row), image.pixel(300, row)), 30);
  // The Cancel button sits centred under the bar.
  EXPECT_GT(TextPixels(image, QRect(195, 72, 75, 25)), 20);
}

TEST_F(InstallerViewsTest, TheInstallFrameFollowsItsWidthAndHides) {
  QWidget panel;
  panel.resize(300, 104);
  InstallFrameWidget frame(&panel, [] {});
  InstallFrameLook look;
  look.width = 300;
  look.message = "Installation is complete.";
  frame.ShowLook(look);
  panel.show();
  const QImage image = Shot(panel, "install_frame_narrow.png");
  EXPECT_GT(TextPixels(image, QRect(60, 6, 180, 17)), 40);
  EXPECT_GT(TextPixels(image, QRect(112, 72, 75, 25)), 20);
  look.visible = false;
  frame.ShowLook(look);
  const QImage hidden = Shot(panel, "install_frame_hidden.png");
  // Only the panel's own colour is left.
  int others = 0;
  for (int y = 0; y < hidden.height(); ++y) {
    for (int x = 0; x < hidden.width(); ++x) others += hidden.pixel(x, y) != hidden.pixel(0, 0);
  }
  EXPECT_EQ(others, 0);
}

// After a failure the button reads Close, the message and the reason both show.
TEST_F(InstallerViewsTest, TheInstallFrameShowsAFailureWithItsReasonAndClose) {
  QWidget panel;
  panel.resize(466, 104);
  InstallFrameWidget frame(&panel, [] {});
  InstallFrameLook look;
  look.message = "Error occurred while downloading.";
  look.progress = "The server cannot be reached.";
  look.detail = "Failed to connect to 127.0.0.1 port 1 after 20 ms: Couldn't connect to server";
  look.phase = InstallPhase::kFailed;
  frame.ShowLook(look);
  panel.show();
  const QImage image = Shot(panel, "install_frame_failed.png");
  EXPECT_GT(TextPixels(image, QRect(150, 6, 166, 17)), 40);
  EXPECT_GT(TextPixels(image, QRect(150, 26, 166, 17)), 40);
  const auto* button = frame.findChild<QPushButton*>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "Close");
  const auto* reason = frame.findChildren<QLabel*>().at(1);
  EXPECT_EQ(reason->text().toStdString(), look.progress);
  EXPECT_EQ(reason->toolTip().toStdString(), look.detail);
}

TEST_F(InstallerViewsTest, TheUpdaterWindowShowsItsTextsInTheLanguage) {
  for (const UpdaterLanguage& c : kUpdaterLanguages) {
    UpdaterWindow window;
    UpdaterLook look;
    look.language = c.language;
    look.caption = c.caption;
    look.message = std::string(c.receiving) + " (gjpqy)";
    look.progress = "120 KByte / 480 KByte";
    look.bar_position = 120;
    look.bar_maximum = 480;
    window.ShowLook(look);
    const QImage image = ShotOfBothLines(window, c, "updater_");
    EXPECT_GT(ColourDistance(image.pixel(20, 54), image.pixel(300, 54)), 60) << c.language;
  }
}

// The updater's window after a real failed update (the package server answers 500), in each
// language: the failure text of ATString.ini above the reason.
TEST_F(InstallerViewsTest, TheUpdaterWindowShowsAFailedUpdateWithItsReason) {
  test::HttpTestServer server;
  server.Serve("/update/1.0.0/UpData.zip", test::HttpReply::Status(500, "oops"));
  for (const UpdaterLanguage& c : kUpdaterLanguages) {
    test::TempFolder install;
    test::WriteUpdaterInstall(install.Path(), server.Url("/update/"));
    std::filesystem::create_directories(install.Path() / "Info" / c.language);
    const CodePage code_page = CodePageOfLanguage(c.language);
    std::ofstream(install.Path() / "Option.ini") << "LANGUAGE " << c.language << "\r\n";
    std::ofstream(install.Path() / "Info" / c.language / "ATString.ini", std::ios::binary)
        << "01 " << server.Url("/update/") << "\r\n07 " << *FromUtf8(code_page, c.caption)
        << "\r\n08 " << *FromUtf8(code_page, c.failed) << "\r\n";
    CurlDownloader downloader;
    ZipUnpacker unpacker;
    test::FakeStarter starter;
    test::FakeTimers timers;
    Updater updater({downloader, unpacker, starter, timers}, {install.Path(), {}, {}}, nullptr,
                    nullptr, nullptr);
    updater.Start();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (updater.State() != Updater::kRelaunch && std::chrono::steady_clock::now() < end) {
      updater.OnTimer(timers.IsRunning(kTransferTimer) ? kTransferTimer : kStepTimer);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(updater.Look().message, c.failed) << c.language;
    ASSERT_EQ(updater.Look().progress, c.server_error) << c.language;
    EXPECT_EQ(updater.Look().detail, "the server answered 500") << c.language;
    UpdaterWindow window;
    window.ShowLook(updater.Look());
    ShotOfBothLines(window, c, "updater_failed_");
  }
}

// A reason longer than its line is shortened in the middle, the whole of it in the tool tip.
TEST_F(InstallerViewsTest, AReasonLongerThanItsLineIsShortenedToFit) {
  UpdaterWindow window;
  UpdaterLook look;
  look.message = "Update failed.";
  look.progress =
      "cannot write Map/Club_01/Hole_01/" + std::string(200, 'n') + ": File name too long";
  window.ShowLook(look);
  window.show();
  const QLabel* line = nullptr;
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label->toolTip().toStdString() == look.progress) line = label;
  }
  ASSERT_NE(line, nullptr);
  EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->width());
  EXPECT_TRUE(line->text().startsWith("cannot write Map/"));
  EXPECT_TRUE(line->text().endsWith("File name too long"));
  Shot(window, "updater_failed_long_reason.png");
}

TEST_F(InstallerViewsTest, LargeCountsAreScaledIntoTheBar) {
  QProgressBar bar;
  SetBarValues(&bar, int64_t{3} << 32, int64_t{4} << 32);
  EXPECT_EQ(bar.maximum(), 4 << 22);
  EXPECT_EQ(bar.value(), 3 << 22);
  SetBarValues(&bar, 10, 0);
  EXPECT_EQ(bar.maximum(), 1);
}

}  // namespace
}  // namespace wz::installer
