#pragma once
// The mark-up the program writes itself, told apart from everything else:
// texts read from files (names, crews, race names) may hold anything that
// looks like a tag, and only the program's own small vocabulary may ever be
// drawn as mark-up. Whatever else looks like a tag is shown as the text it
// is, and nothing drawn may make the renderer fetch a file or an address.
#include <QString>
#include <QTextDocument>
#include <QVariant>

class QUrl;

// The html with every tag outside the program's own vocabulary written as
// text: bold, italic, underline, struck-out, sub- and superscript, fonts
// (colour, size, face), line breaks, paragraphs and their alignment,
// centring, indents, rules, links (which load nothing) and the named pictures
// (<img src="WARNING">). A tag with an attribute outside it, or a picture
// that is not a named one (a file, an address), is text as a whole.
QString OwnMarkupOnly(const QString& html);

// A rich-text document that loads nothing from outside: pictures come only
// from what was added to it (the named ones), never from a file, a folder
// or the network, whatever a text asks for.
class MarkupDocument : public QTextDocument {
 public:
  using QTextDocument::QTextDocument;
  // How often a text asked for something the document did not hold.
  int RefusedResources() const { return refused_; }

 protected:
  QVariant loadResource(int type, const QUrl& name) override;

 private:
  int refused_ = 0;
};
