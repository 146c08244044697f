#pragma once

#include <QFont>
#include <QString>
#include <QWidget>
#include <string>
#include <string_view>

#include "client/core/settings/client_settings.h"
#include "platform/text/code_page.h"

namespace wz::client {

// Texts of the core are bytes in the language's code page; widgets speak UTF-16.
QString ToQString(CodePage cp, std::string_view bytes);
// What the user typed, in the code page; characters the code page lacks are dropped.
std::string FromQString(CodePage cp, const QString& text);

// A face of the client's data ("굴림", "Courier New" ...) as an installed family, at a point size.
QFont FontOf(const FontSpec& spec, bool bold = false);
QFont FontOf(const std::string& face, int point_size, bool bold = false);
// Bold where the face has a bold of its own or is large enough to be thickened legibly.
void SetBoldIfReadable(QFont& font, bool bold);
// Gives a widget its language's own widget face (JPN, ENG), keeping its size and weight; other
// languages leave it as it is.
void SetWidgetFace(QWidget& widget, std::string_view language);

}  // namespace wz::client
