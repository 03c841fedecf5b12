#pragma once
// The program's mini-HTML (<b>, <i>, <u>, <font ...>, <br>, <p align=...>,
// <img src="NAME">) as Qt rich text. Cell and message texts are cp1251.
#include <QPixmap>
#include <QString>
#include <string_view>

class QTextDocument;

// True when the text holds mark-up and must be drawn as rich text.
bool IsMiniHtml(std::string_view cp1251);
// Rich text for a cell or label: line breaks (carriage return, the stored
// line break, line feed) become <br>; a plain text is escaped so that a "<"
// typed by the user shows as itself, and of a text with mark-up only the
// program's own tags stay tags (qt/markup_filter.h).
QString MiniHtmlToRich(std::string_view cp1251);
// A text that is never mark-up (one read from a file) as rich text: all of
// it escaped, its line breaks kept.
QString PlainToRich(std::string_view cp1251);
// Colours written as the program's identifiers ("clRed"), which Qt does not
// know, as "#rrggbb" (clNone and clDefault: the text's own colour).
QString ResolveColourNames(QString html);
// The named pictures that texts refer to ("WARNING", "ERROR", "NOTE",
// "YACHT", "ANCHOR"); a null pixmap for an unknown name.
QPixmap NamedPicture(const QString& name, int size = 48);
// Makes the named pictures resolvable from <img src="NAME"> in a document.
void AddNamedPictures(QTextDocument& document);
