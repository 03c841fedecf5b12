/*
 * Turns cp1251 texts with the program's small tag set into Qt rich text and supplies the pictures
 * they name. Text with tags is filtered, then its colour names are resolved; other text is escaped
 * whole. Both paths add line breaks last, so the inserted tags are neither filtered nor escaped.
 */
#include "qt/mini_html.h"

#include <QApplication>
#include <QHash>
#include <QPair>
#include <QPalette>
#include <QRegularExpression>
#include <QStyle>
#include <QTextDocument>
#include <QUrl>

#include "core/colours.h"
#include "qt/markup_filter.h"
#include "qt/qt_look.h"
#include "qt/qtext.h"

namespace {

const char* const kPictureNames[] = {"WARNING", "ERROR", "NOTE", "YACHT", "ANCHOR"};

// Expects an upper-case name from kPictureNames. WARNING has no test of its own and takes the
// final return, as would a name added to the list alone.
QStyle::StandardPixmap PictureIcon(const QString& name) {
  if (name == QLatin1String("ERROR")) return QStyle::SP_MessageBoxCritical;
  if (name == QLatin1String("NOTE")) return QStyle::SP_MessageBoxInformation;
  if (name == QLatin1String("YACHT")) return QStyle::SP_ArrowUp;
  if (name == QLatin1String("ANCHOR")) return QStyle::SP_ArrowDown;
  return QStyle::SP_MessageBoxWarning;
}

}  // namespace

// Looking after the first "<" is enough: "a < b" is plain, while "3 < 5 > 2" counts as mark-up.
bool IsMiniHtml(std::string_view cp1251) {
  const auto open = cp1251.find('<');
  return open != std::string_view::npos && cp1251.find('>', open) != std::string_view::npos;
}

QString ResolveColourNames(QString html) {
  // Nothing is required before "color", so "bgcolor" matches too.
  static const QRegularExpression ident(QStringLiteral("(color\\s*=\\s*[\"']?)(cl[A-Za-z0-9]+)"),
                                        QRegularExpression::CaseInsensitiveOption);
  qsizetype from = 0;
  QRegularExpressionMatch match;
  while ((match = ident.match(html, from)).hasMatch()) {
    TColor colour = clNone;
    QString name = match.captured(2);
    if (IdentToColor(FromQ(name), colour)) {
      const QColor q = ToQColor(colour);
      name = (q.isValid() ? q : QApplication::palette().color(QPalette::Text)).name();
    }
    html.replace(match.capturedStart(2), match.capturedLength(2), name);
    // The search resumes after the name written, so an unknown name, left as it was, is not
    // matched again forever.
    from = match.capturedStart(2) + name.size();
  }
  return html;
}

namespace {

QString WithLineBreaks(QString text) {
  // The pair goes first; otherwise each Windows line end would become two breaks.
  text.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
  text.replace(QChar(0x0D), QLatin1String("<br>"));
  text.replace(QChar(0x13), QLatin1String("<br>"));
  text.replace(QChar(0x0A), QLatin1String("<br>"));
  return text;
}

}  // namespace

QString MiniHtmlToRich(std::string_view cp1251) {
  if (!IsMiniHtml(cp1251)) return PlainToRich(cp1251);
  return WithLineBreaks(ResolveColourNames(OwnMarkupOnly(ToQ(cp1251))));
}

QString PlainToRich(std::string_view cp1251) { return WithLineBreaks(ToQ(cp1251).toHtmlEscaped()); }

QPixmap NamedPicture(const QString& name, int size) {
  // Decoding a picture costs far more than painting it: each is made once
  // per size and kept (a QPixmap shares its data when copied).
  // Kept for the whole run: a pixmap must not outlive the application
  // object at exit, so the cache is never destroyed.
  static auto* made = new QHash<QPair<QString, int>, QPixmap>;
  // The key is the upper-case name and size, so "error" and "ERROR" share one entry. The style is
  // not part of it: a later style change leaves kept pictures as they are.
  const QString upper = name.toUpper();
  const auto found = made->constFind({upper, size});
  if (found != made->constEnd()) return *found;
  for (const char* known : kPictureNames)
    if (upper == QLatin1String(known))
      return (*made)[{upper, size}] = QApplication::style()->standardIcon(PictureIcon(upper)).pixmap(size, size);
  return {};
}

void AddNamedPictures(QTextDocument& document) {
  for (const char* known : kPictureNames)
    document.addResource(QTextDocument::ImageResource, QUrl(QLatin1String(known)), NamedPicture(QLatin1String(known)));
}
