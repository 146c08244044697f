#include "client/ui/ui_text.h"

#include <QFontDatabase>
#include <QFontInfo>

#include "platform/text/face_substitution.h"

namespace wz::client {

QString ToQString(CodePage cp, std::string_view bytes) {
  const std::optional<std::string> utf8 = ToUtf8(cp, bytes);
  if (utf8) return QString::fromStdString(*utf8);
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string FromQString(CodePage cp, const QString& text) {
  std::string bytes;
  for (const QChar& c : text) {
    if (c.isSurrogate()) continue;
    if (const std::optional<std::string> one = FromUtf8(cp, QString(c).toStdString())) bytes += *one;
  }
  return bytes;
}

QFont FontOf(const std::string& face, int point_size, bool bold) {
  QFont font(QString::fromStdString(SubstituteFace(face)));
  font.setPointSize(point_size > 0 ? point_size : 9);
  font.setStyleStrategy(QFont::NoAntialias);
  SetBoldIfReadable(font, bold);
  return font;
}

void SetBoldIfReadable(QFont& font, bool bold) {
  // A face without a bold of its own is made bold by thickening its strokes, which closes up the
  // small kanji of the Japanese faces: those stay regular up to 12 points.
  constexpr int kLargestBlotted = 12;
  const bool own_bold = QFontDatabase::styles(QFontInfo(font).family()).contains("Bold", Qt::CaseInsensitive);
  font.setBold(bold && (own_bold || font.pointSize() > kLargestBlotted));
}

QFont FontOf(const FontSpec& spec, bool bold) { return FontOf(spec.face, spec.size, bold); }

void SetWidgetFace(QWidget& widget, std::string_view language) {
  const std::optional<std::string> face = WidgetFaceOfLanguage(language);
  if (!face) return;
  QFont font = widget.font();
  font.setFamily(QString::fromStdString(SubstituteFace(*face)));
  font.setStyleStrategy(QFont::NoAntialias);
  widget.setFont(font);
}

}  // namespace wz::client
