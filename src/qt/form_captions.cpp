/*
 * Prepares captions for plain widgets and decides which controls are laid out as containers.
 */
#include "qt/form_captions.h"

#include <QSpinBox>
#include <QStringList>

#include "core/text.h"
#include "platform/controls.h"
#include "platform/grid_table.h"
#include "qt/qtext.h"

QString WrappedCaption(const std::string& caption) {
  const QString text = ToQ(caption);
  if (text.size() <= kCaptionLine) return text;
  QString wrapped;
  int lineLength = 0;
  for (const QString& word : text.split(QLatin1Char(' '))) {
    // A word after 55 characters fits with 4 letters (55 + 1 + 4 = 60) and starts a new line with
    // 5. A word longer than the limit stays whole, on its own line.
    if (lineLength > 0 && lineLength + 1 + word.size() > kCaptionLine) {
      wrapped += QLatin1Char('\n');
      lineLength = 0;
    } else if (!wrapped.isEmpty()) {
      wrapped += QLatin1Char(' ');
      ++lineLength;
    }
    wrapped += word;
    lineLength += word.size();
  }
  return wrapped;
}

QString CheckCaption(const TComponent& control) {
  if (control.ClassName() != "THTMLRadioButton" && control.ClassName() != "THTMLCheckBox")
    return WrappedCaption(control.Caption);
  // Breaks become newlines first, before the tags are stripped.
  return ToQ(StripHtml(ReplaceAll(control.Caption, "<br>", "\n", true)));
}

bool IsContainer(const TComponent& c) {
  const std::string& kind = c.ClassName();
  // These four kinds count even when empty; other kinds need children.
  return kind == "TPanel" || kind == "TGroupBox" || kind == "TTabSheet" || kind == "TForm" ||
         (!dynamic_cast<const TRadioGroup*>(&c) && !dynamic_cast<const TPageControl*>(&c) && !c.Children().empty() &&
          !dynamic_cast<const TAdvStringGrid*>(&c));
}

QSpinBox* NumberBox(QWidget* parent) {
  auto* box = new QSpinBox(parent);
  // FormView::MakeCaptioned looks for this fixed policy to keep the box right after its label.
  box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  return box;
}
