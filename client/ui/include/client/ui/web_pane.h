#pragma once

#include <QNetworkAccessManager>
#include <QPointer>
#include <QTextBrowser>
#include <functional>
#include <string>

class QNetworkReply;

namespace wz::client {

// A notice pane: it fetches one web page (http or https only, also after redirects; at most
// kMaxPageBytes; given up after kTimeoutMs) and shows it as rich text. Nothing else is loaded:
// no pictures, no scripts, no local files. A click on a link hands it to `open_link`. The pane is
// hidden until a page has arrived: a page that cannot be fetched shows nothing, and no error.
// It asks for the page in the client's language (Accept-Language), which a server may honour.
class WebPane : public QTextBrowser {
  Q_OBJECT

 public:
  static constexpr qint64 kMaxPageBytes = 256 * 1024;
  static constexpr int kTimeoutMs = 10000;

  // `language` is the client's ("KOR", "JPN", "ENG").
  WebPane(QWidget* parent, std::function<void(const std::string&)> open_link, std::string_view language);
  ~WebPane() override;

  void Navigate(const std::string& url);
  // A page is on its way.
  bool Waiting() const { return !reply_.isNull(); }

 protected:
  QVariant loadResource(int type, const QUrl& name) override;

 private:
  void Finished();

  std::function<void(const std::string&)> open_link_;
  QByteArray accept_language_;
  QNetworkAccessManager network_;
  QPointer<QNetworkReply> reply_;
};

}  // namespace wz::client
