#include <gtest/gtest.h>

#include <chrono>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFontInfo>
#include <QMouseEvent>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include "client/ui/image_button.h"
#include "client/ui/pictures.h"
#include "client/ui/user_list_view.h"
#include "client/ui/web_pane.h"
#include "client_ui_fixtures/test_application.h"

namespace wz::client {
namespace {

QApplication& App() { return testing_client::TestApplication("client_ui_tests"); }

QPixmap Solid(QColor colour, QColor corner) {
  QImage image(20, 10, QImage::Format_RGB32);
  image.fill(colour);
  image.setPixelColor(0, 9, corner);
  return QPixmap::fromImage(image);
}

void Mouse(QWidget& widget, QEvent::Type type) {
  const QPointF at(5, 5);
  QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &event);
}

TEST(ImageButtonWidget, ClicksOnlyWhenPressedAndReleasedWhileEnabled) {
  App();
  TImageButton button(nullptr);
  button.SetPictures(Solid(Qt::blue, Qt::magenta), Solid(Qt::green, Qt::magenta),
                     Solid(Qt::red, Qt::magenta));
  EXPECT_EQ(button.size(), QSize(20, 10));
  int clicks = 0;
  QObject::connect(&button, &TImageButton::clicked, [&] { ++clicks; });
  Mouse(button, QEvent::MouseButtonPress);
  EXPECT_EQ(button.Shown(), ImageButtonState::Picture::kDown);
  Mouse(button, QEvent::MouseButtonRelease);
  EXPECT_EQ(clicks, 1);
  button.SetButtonEnabled(false);
  Mouse(button, QEvent::MouseButtonPress);
  Mouse(button, QEvent::MouseButtonRelease);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button.Shown(), ImageButtonState::Picture::kDisabled);
}

TEST(ImageButtonWidget, TheBottomLeftColourIsTransparent) {
  App();
  const QImage image = TransparentByBottomLeft(Solid(Qt::blue, Qt::magenta)).toImage();
  EXPECT_EQ(image.pixelColor(0, 9).alpha(), 0);
  EXPECT_EQ(image.pixelColor(5, 5).alpha(), 255);
}

TEST(UserListWidget, ShowsTheRowsOfThePageAndTheViewShown) {
  App();
  const InstallPaths install(std::filesystem::temp_directory_path());
  const Pictures pictures(install, "ENG");
  UserListState state;
  std::vector<std::vector<uint8_t>> sent;
  UserListModel model(
      state, [&](std::span<const uint8_t> body) { sent.emplace_back(body.begin(), body.end()); },
      [](UiSound) {});
  std::vector<std::pair<std::string, UserPopupOffers>> clicked;
  bool in_room = false;
  TfrUserList list(
      nullptr, pictures, model,
      [&](const TUserKey& key, const UserPopupOffers& offers) { clicked.emplace_back(key.UserID, offers); },
      [&] { return in_room; });
  EXPECT_EQ(list.PageText(), "1 / 1");
  EXPECT_FALSE(list.ViewButton(kListWaiting)->ButtonEnabled());

  UserPageAnswer answer;
  answer.page = 0;
  answer.page_count = 2;
  answer.keys[0] = {4, "KIM", 7};
  answer.keys[1] = {20, "LEE", 8};
  answer.keys[2] = {1, "PARK", 9};
  in_room = true;
  ASSERT_TRUE(model.ReceiveUserPage(answer));
  list.ShowUserPage();
  for (size_t i = 0; i < kUsersPerPage; ++i) EXPECT_EQ(list.Row(i)->isVisibleTo(&list), i < 3) << i;
  EXPECT_EQ(list.Row(1)->ShownId(), "LEE");
  Mouse(*list.Row(0), QEvent::MouseButtonRelease);
  ASSERT_EQ(clicked.size(), 1u);
  EXPECT_EQ(clicked[0].first, "KIM");
  EXPECT_TRUE(clicked[0].second[4]) << "in a room the list offers an invitation";

  Mouse(*list.NextButton(), QEvent::MouseButtonPress);
  Mouse(*list.NextButton(), QEvent::MouseButtonRelease);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], EncodeUserPageRequest(kListWaiting, 1));
  Mouse(*list.ViewButton(kListInGame), QEvent::MouseButtonPress);
  Mouse(*list.ViewButton(kListInGame), QEvent::MouseButtonRelease);
  EXPECT_FALSE(list.ViewButton(kListInGame)->ButtonEnabled());
  EXPECT_TRUE(list.ViewButton(kListWaiting)->ButtonEnabled());
  EXPECT_EQ(list.PageText(), "1 / 1");
}

TEST(UserListWidget, AJapaneseListShowsItsIdsInCp932InTheJapaneseFace) {
  App();
  const InstallPaths install(std::filesystem::temp_directory_path());
  UserListState state;
  UserListModel model(state, [](std::span<const uint8_t>) {}, [](UiSound) {});
  struct Case {
    const char* language;
    const char* family;
  };
  for (const Case c : {Case{"JPN", "IPAPGothic"}, Case{"ENG", "Liberation Sans"}}) {
    SCOPED_TRACE(c.language);
    const Pictures pictures(install, c.language);
    TfrUserList list(nullptr, pictures, model, {}, [] { return false; });
    EXPECT_EQ(QFontInfo(list.Row(0)->font()).family(), c.family);
    EXPECT_EQ(QFontInfo(list.font()).family(), c.family);
  }
  const Pictures pictures(install, "JPN");
  TfrUserList list(nullptr, pictures, model, {}, [] { return false; });
  // Half-width katakana are single bytes of CP932, the kanji double ones.
  list.Row(0)->SetUser({4, "\xBA\xDE\xD9\xCC\x91\xBE\x98\x59", 7}, 0);
  EXPECT_EQ(list.Row(0)->ShownId(), QString::fromUtf8("ｺﾞﾙﾌ太郎"));
}

// A web server on loopback that answers every request with one HTTP answer.
class OneAnswerServer {
 public:
  explicit OneAnswerServer(QByteArray answer) : answer_(std::move(answer)) {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      QTcpSocket* socket = server_.nextPendingConnection();
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
        if (!socket->readAll().contains("\r\n\r\n")) return;
        socket->write(answer_);
        socket->disconnectFromHost();
      });
    });
  }
  std::string Url(const char* path) const {
    return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
  }

 private:
  QByteArray answer_;
  QTcpServer server_;
};

QByteArray Answer(const char* status, const QByteArray& body) {
  return QByteArray("HTTP/1.1 ") + status + "\r\nContent-Type: text/html\r\nContent-Length: " +
         QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// Lets the pane's request run to its end; false when it never ends. The request runs on Qt's
// network thread, so the loop sleeps between looks rather than counting them: a count runs out in
// no time on a busy machine while the answer is still on its way. The minute only stops a hang.
bool Settle(WebPane& pane) {
  const QDeadlineTimer hang_guard(std::chrono::minutes(1));
  while (pane.Waiting() && !hang_guard.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
  return !pane.Waiting();
}

TEST(WebPaneWidget, ShowsAPageThatArrivesAndNothingForOneThatDoesNot) {
  App();
  QWidget screen;
  screen.resize(400, 200);
  std::vector<std::string> opened;
  WebPane pane(&screen, [&](const std::string& url) { opened.push_back(url); }, "ENG");
  screen.show();
  EXPECT_FALSE(pane.isVisible()) << "nothing before a page arrives";

  OneAnswerServer pages(Answer("200 OK", "<html><head><meta charset=\"utf-8\"></head><body><p>"
                                         "Welcome to the tee \xE2\x9B\xB3</p></body></html>"));
  pane.Navigate(pages.Url("/notice.html"));
  ASSERT_TRUE(Settle(pane));
  EXPECT_TRUE(pane.isVisible());
  EXPECT_EQ(pane.toPlainText(), QString::fromUtf8("Welcome to the tee \xE2\x9B\xB3"));

  struct Case {
    std::string what;
    std::string url;
  };
  OneAnswerServer missing(Answer("404 Not Found", "<p>no such page</p>"));
  QTcpServer closed;
  closed.listen(QHostAddress::LocalHost);
  const std::string refused = "http://127.0.0.1:" + std::to_string(closed.serverPort()) + "/";
  closed.close();
  const Case cases[] = {
      {"a page the server does not have", missing.Url("/lobby.html")},
      {"a server that is not there", refused},
      {"no web address", "file:///etc/passwd"},
      {"no address at all", ""},
  };
  for (const Case& c : cases) {
    pane.Navigate(pages.Url("/notice.html"));
    ASSERT_TRUE(Settle(pane));
    ASSERT_TRUE(pane.isVisible());
    pane.Navigate(c.url);
    ASSERT_TRUE(Settle(pane)) << c.what;
    EXPECT_FALSE(pane.isVisible()) << c.what;
    EXPECT_TRUE(pane.toPlainText().isEmpty()) << c.what;
  }
  EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace wz::client
