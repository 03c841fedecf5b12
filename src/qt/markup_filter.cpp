#include "qt/markup_filter.h"

#include <algorithm>

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include "qt/mini_html.h"

namespace {

struct OwnTag {
  const char* name;
  QStringList attributes;
};

const OwnTag* FindTag(const QString& name) {
  static const OwnTag tags[] = {
      {"b", {}},      {"i", {}},     {"u", {}},   {"s", {}},      {"strike", {}},
      {"sub", {}},    {"sup", {}},   {"br", {}},  {"center", {}}, {"hr", {}},
      {"nobr", {}},   {"p", {QStringLiteral("align")}}, {"ind", {QStringLiteral("x")}},
      {"font", {QStringLiteral("color"), QStringLiteral("size"), QStringLiteral("face")}},
      {"a", {QStringLiteral("href")}},
      {"img", {QStringLiteral("src"), QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("align")}},
  };
  for (const OwnTag& tag : tags)
    if (name.compare(QLatin1String(tag.name), Qt::CaseInsensitive) == 0) return &tag;
  return nullptr;
}

QString Unquoted(const QString& value) {
  if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
      value.back() == value.front())
    return value.mid(1, value.size() - 2);
  return value;
}

// A font size in points, at most kMaxFontPoints; 0 unless it is digits only.
constexpr int kMaxFontPoints = 72;
int FontPoints(const QString& value) {
  if (value.isEmpty() || value.size() > 3) return 0;
  for (const QChar c : value)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return 0;
  return std::min(value.toInt(), kMaxFontPoints);
}

// The tag between "<" and ">" as the program's own mark-up would write it;
// empty when it is not the program's own. As in HTML, a name follows "<"
// (or "</") at once: "a < b" is no tag.
QString OwnTagText(const QString& inside) {
  static const QRegularExpression shape(QStringLiteral("^(/?)([A-Za-z]+)((?:\\s+[A-Za-z-]+\\s*=\\s*"
                                                       "(?:\"[^\"<>]*\"|'[^'<>]*'|[^\\s\"'<>=]+))*)\\s*/?\\s*$"));
  static const QRegularExpression attribute(
      QStringLiteral("([A-Za-z-]+)\\s*=\\s*(\"[^\"<>]*\"|'[^'<>]*'|[^\\s\"'<>=]+)"));
  const QRegularExpressionMatch match = shape.match(inside);
  if (!match.hasMatch()) return {};
  const OwnTag* tag = FindTag(match.captured(2));
  if (!tag) return {};
  const bool closing = !match.captured(1).isEmpty();
  QString written = QLatin1Char('<') + match.captured(1) + QLatin1String(tag->name);
  auto it = attribute.globalMatch(match.captured(3));
  while (it.hasNext()) {
    const QRegularExpressionMatch pair = it.next();
    const QString name = pair.captured(1).toLower();
    const QString value = Unquoted(pair.captured(2));
    if (closing || !tag->attributes.contains(name)) return {};
    // A picture is one of the named ones, never a file or an address.
    if (name == QLatin1String("src") && NamedPicture(value).isNull()) return {};
    // The program's font sizes are points; a renderer reads a bare size as
    // the HTML scale of 1 to 7, where 8 is its largest and 6 twice the text.
    if (name == QLatin1String("size")) {
      const int points = FontPoints(value);
      if (points <= 0) return {};
      written += QStringLiteral(" style=\"font-size:%1pt\"").arg(points);
      continue;
    }
    written += QLatin1Char(' ') + name + QLatin1String("=\"") + value.toHtmlEscaped() + QLatin1Char('"');
  }
  if (!closing && tag->attributes.contains(QLatin1String("src")) && !written.contains(QLatin1String(" src=")))
    return {};
  return written + QLatin1Char('>');
}

}  // namespace

QString OwnMarkupOnly(const QString& html) {
  QString out;
  out.reserve(html.size());
  qsizetype at = 0;
  while (at < html.size()) {
    const QChar c = html[at];
    if (c == QLatin1Char('>')) {
      out += QLatin1String("&gt;");
      ++at;
      continue;
    }
    if (c != QLatin1Char('<')) {
      out += c;
      ++at;
      continue;
    }
    const qsizetype close = html.indexOf(QLatin1Char('>'), at + 1);
    const qsizetype nextOpen = html.indexOf(QLatin1Char('<'), at + 1);
    QString own;
    if (close >= 0 && (nextOpen < 0 || nextOpen > close)) own = OwnTagText(html.mid(at + 1, close - at - 1));
    if (own.isEmpty()) {
      out += QLatin1String("&lt;");
      ++at;
      continue;
    }
    out += own;
    at = close + 1;
  }
  return out;
}

QVariant MarkupDocument::loadResource(int, const QUrl&) {
  ++refused_;
  return {};
}
