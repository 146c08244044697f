#include "client/ui/web_pane.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>

#include "client/core/ports/ui.h"

namespace wz::client {

namespace {

// The language tag a reader of the client's language asks for.
QByteArray LanguageTag(std::string_view language) {
  if (language == "KOR") return "ko";
  if (language == "JPN") return "ja";
  return "en";
}

}  // namespace

WebPane::WebPane(QWidget* parent, std::function<void(const std::string&)> open_link,
                 std::string_view language)
    : QTextBrowser(parent), open_link_(std::move(open_link)), accept_language_(LanguageTag(language)) {
  setOpenLinks(false);
  setOpenExternalLinks(false);
  setFrameShape(QFrame::NoFrame);
  hide();
  connect(this, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& url) { open_link_(url.toString().toStdString()); });
}

WebPane::~WebPane() {
  if (reply_) reply_->abort();
}

void WebPane::Navigate(const std::string& url) {
  if (reply_) reply_->abort();
  clear();
  hide();
  if (!IsWebAddress(url)) return;
  QNetworkRequest request(QUrl(QString::fromStdString(url)));
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setMaximumRedirectsAllowed(5);
  request.setRawHeader("Accept-Language", accept_language_);
  request.setTransferTimeout(kTimeoutMs);
  reply_ = network_.get(request);
  connect(reply_, &QNetworkReply::redirected, reply_, [reply = reply_.data()](const QUrl& to) {
    if (!IsWebAddress(to.toString().toStdString())) reply->abort();
  });
  connect(reply_, &QNetworkReply::downloadProgress, reply_,
          [reply = reply_.data()](qint64 received, qint64) {
            if (received > kMaxPageBytes) reply->abort();
          });
  connect(reply_, &QNetworkReply::finished, this, &WebPane::Finished);
}

void WebPane::Finished() {
  QNetworkReply* reply = reply_.data();
  if (reply == nullptr) return;
  reply->deleteLater();
  reply_.clear();
  if (reply->error() != QNetworkReply::NoError) return;
  const QByteArray page = reply->read(kMaxPageBytes);
  // The page's own charset where it names one, UTF-8 otherwise.
  QStringDecoder decoder = QStringDecoder::decoderForHtml(page);
  setHtml(decoder.isValid() ? decoder.decode(page) : QString::fromUtf8(page));
  show();
}

QVariant WebPane::loadResource(int, const QUrl&) { return {}; }

}  // namespace wz::client
