#pragma once

#include <QNetworkAccessManager>
#include <QPointer>
#include <QTextBrowser>
#include <functional>
#include <string>

class QNetworkReply;

namespace wz {

// A notice pane: it fetches one web page (http or https only, also after redirects; at most
// kMaxPageBytes; given up after kTimeoutMs) and shows it as rich text. Nothing else is loaded:
// no pictures, no scripts, no local files. A click on a link hands it to `open_link`. The pane is
// hidden until a page has arrived: a page that cannot be fetched shows nothing, and no error.
class WebPane : public QTextBrowser {
  Q_OBJECT

 public:
  static constexpr qint64 kMaxPageBytes = 256 * 1024;
  static constexpr int kTimeoutMs = 10000;

  WebPane(QWidget* parent, std::function<void(const std::string&)> open_link);
  ~WebPane() override;

  void Navigate(const std::string& url);
  // A page is on its way.
  bool Waiting() const { return !reply_.isNull(); }

 protected:
  QVariant loadResource(int type, const QUrl& name) override;

 private:
  void Finished();

  std::function<void(const std::string&)> open_link_;
  QNetworkAccessManager network_;
  QPointer<QNetworkReply> reply_;
};

}  // namespace wz
