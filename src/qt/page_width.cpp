#include "qt/page_width.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QCheckBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/text.h"
#include "platform/check_list.h"
#include "platform/controls.h"
#include "platform/grid_table.h"
#include "qt/form_captions.h"
#include "qt/mini_html.h"
#include "qt/qtext.h"
#include "qt/size_hints.h"

namespace {

// What the form view makes of a control, tried in the order it tries them.
enum class Made { Nothing, Pages, Choice, Grid, Container, Label, Button, Check, Field };

Made MadeOf(const TComponent& c) {
  if (dynamic_cast<const TPageControl*>(&c)) return Made::Pages;
  if (dynamic_cast<const TRadioGroup*>(&c)) return Made::Choice;
  if (dynamic_cast<const TAdvStringGrid*>(&c)) return Made::Grid;
  if (IsContainer(c)) return Made::Container;
  if (dynamic_cast<const TLabel*>(&c)) return Made::Label;
  if (dynamic_cast<const TButton*>(&c)) return Made::Button;
  if (dynamic_cast<const TCheckableControl*>(&c)) return Made::Check;
  if (dynamic_cast<const TCheckListBox*>(&c)) return Made::Nothing;
  if (dynamic_cast<const TCustomEdit*>(&c) || dynamic_cast<const TMemo*>(&c) || dynamic_cast<const TAdvSpinEdit*>(&c) ||
      dynamic_cast<const TUpDown*>(&c) || dynamic_cast<const TDateTimePicker*>(&c) ||
      dynamic_cast<const TColorBox*>(&c) || dynamic_cast<const TComboBox*>(&c))
    return Made::Field;
  return Made::Nothing;
}

// The width a layout gives a widget it holds.
int LaidOutWidth(const QWidget& widget) {
  return widget.sizeHint().expandedTo(widget.minimumSize()).boundedTo(widget.maximumSize()).width();
}

// Widths that depend on the style and font alone, and field widths by what
// decides them, measured once on stand-ins: a page of fields has a handful
// of kinds, each measured once, not a widget made for every control.
class Reckoner {
 public:
  explicit Reckoner(const QWidget& context)
      : font_(context.font()),
        metrics_(font_),
        stockKey_(QLatin1Char('|') + font_.key() + QLatin1Char('|') + context.style()->name()),
        advances_(Advances(stockKey_)) {
    margins_ = Stock(QStringLiteral("margins"), [this] {
      auto host = Stand<QWidget>();
      auto* column = new QVBoxLayout(host.get());
      column->addWidget(Fixed(host.get()));
      return LaidOutWidth(*host) - kProbe;
    });
    spacing_ = Stock(QStringLiteral("spacing"), [this] {
      auto form = Stand<QWidget>();
      auto* outer = new QVBoxLayout(form.get());
      auto* rows = new QFormLayout;
      outer->addLayout(rows);
      rows->addRow(Fixed(form.get()), Fixed(form.get()));
      return LaidOutWidth(*form) - 2 * kProbe - margins_;
    });
    checkChrome_ = Stock(QStringLiteral("check"), [this] { return Chrome(Stand<QCheckBox>(QStringLiteral("x"))); });
    radioChrome_ = Stock(QStringLiteral("radio"), [this] { return Chrome(Stand<QRadioButton>(QStringLiteral("x"))); });
    frameChrome_ = Stock(QStringLiteral("frame"), [this] {
      auto box = Stand<QGroupBox>();
      auto* grid = new QGridLayout(box.get());
      grid->addWidget(Fixed(box.get()), 0, 0);
      return LaidOutWidth(*box) - kProbe;
    });
  }

  // A container's children as the view lays them out, in a layout with the
  // style's margins unless the container is a plain panel.
  int Children(const TComponent& container) {
    std::vector<const TComponent*> framed;
    for (const auto& child : container.Children())
      if (auto* frame = dynamic_cast<const TRadioGroup*>(child.get()); frame && frame->ButtonsPanel)
        framed.push_back(frame->ButtonsPanel);
    std::vector<const TComponent*> shown;
    // A hidden widget takes no room in its layout.
    for (const auto& child : container.Children())
      if (child->Visible && std::find(framed.begin(), framed.end(), child.get()) == framed.end())
        shown.push_back(child.get());
    const int margins = container.ClassName() == "TPanel" ? 0 : margins_;
    switch (container.Layout.Kind) {
      case TLayoutKind::Column: return margins + Column(shown);
      case TLayoutKind::Row: return margins + Line(shown);
      case TLayoutKind::Grid: return margins + Grid(shown);
      case TLayoutKind::Splitter:
      case TLayoutKind::VSplitter: return Line(shown);
    }
    return margins;
  }

 private:
  static constexpr int kProbe = 100;

  template <class W, class... Args>
  std::unique_ptr<W> Stand(Args&&... args) {
    auto widget = std::make_unique<W>(std::forward<Args>(args)...);
    widget->setFont(font_);
    return widget;
  }
  static QWidget* Fixed(QWidget* parent) {
    auto* probe = new QWidget(parent);
    probe->setFixedWidth(kProbe);
    return probe;
  }
  template <class W>
  int Chrome(const std::unique_ptr<W>& button) {
    return LaidOutWidth(*button) - Text(QStringLiteral("x"));
  }
  // A width kept for the process by what it depends on: the key, the font
  // and the style.
  template <class Measure>
  int Stock(const QString& key, Measure measure) {
    static QHash<QString, int> stock;
    const QString full = key + stockKey_;
    const auto found = stock.constFind(full);
    if (found != stock.constEnd()) return *found;
    const int width = measure();
    stock.insert(full, width);
    return width;
  }

  // The widest line of a caption: the advances of its characters added up,
  // each looked up once. Shaping every caption (as drawing it does) cost as
  // much as making the page; kerning only ever takes a little off the sum.
  int Text(const QString& text) {
    qreal widest = 0, line = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
      QChar c = text[i];
      if (c == QLatin1Char('\n')) {
        widest = std::max(widest, line);
        line = 0;
        continue;
      }
      // A mnemonic mark is not drawn; "&&" draws one "&".
      if (c == QLatin1Char('&') && i + 1 < text.size()) c = text[++i];
      auto found = advances_.constFind(c);
      if (found == advances_.constEnd()) found = advances_.insert(c, exact_.horizontalAdvance(c));
      line += *found;
    }
    return static_cast<int>(std::ceil(std::max(widest, line)));
  }

  int Label(const TComponent& control) {
    if (control.Caption.find('<') == std::string::npos) return Text(ToQ(control.Caption));
    return Stock(QStringLiteral("label:") + ToQ(control.Caption), [&] {
      auto label = Stand<QLabel>(MiniHtmlToRich(control.Caption));
      return LaidOutWidth(*label);
    });
  }

  int Field(const TComponent& control) {
    QString key = ToQ(control.ClassName()) + QLatin1Char(':') + QString::number(control.SizeHint.MinChars) +
                  QLatin1Char(':') + QString::number(control.SizeHint.PreferredChars);
    std::function<std::unique_ptr<QWidget>()> make;
    if (auto* spin = dynamic_cast<const TAdvSpinEdit*>(&control)) {
      const bool ranged = spin->MinValue != 0 || spin->MaxValue != 0;
      const int low = ranged ? spin->MinValue : std::numeric_limits<int>::min();
      const int high = ranged ? spin->MaxValue : std::numeric_limits<int>::max();
      key += QLatin1Char(':') + QString::number(low) + QLatin1Char(':') + QString::number(high);
      make = [this, low, high] { return Number(low, high); };
    } else if (auto* updown = dynamic_cast<const TUpDown*>(&control)) {
      key += QLatin1Char(':') + QString::number(updown->Min) + QLatin1Char(':') + QString::number(updown->Max);
      make = [this, updown] { return Number(updown->Min, updown->Max); };
    } else if (auto* picker = dynamic_cast<const TDateTimePicker*>(&control)) {
      key += QLatin1Char(':') + QString::number(picker->Kind);
      make = [this, picker] {
        auto edit = Stand<QDateTimeEdit>();
        edit->setDisplayFormat(picker->Kind == dtkTime ? QStringLiteral("HH:mm:ss") : QStringLiteral("dd.MM.yyyy"));
        edit->setCalendarPopup(picker->Kind == dtkDate);
        return std::unique_ptr<QWidget>(std::move(edit));
      };
    } else if (auto* combo = dynamic_cast<const TComboBox*>(&control)) {
      for (const std::string& item : combo->Items) key += QLatin1Char('\n') + ToQ(item);
      make = [this, combo] {
        auto box = Stand<QComboBox>();
        box->setEditable(combo->Style != csDropDownList);
        for (const std::string& item : combo->Items) box->addItem(ToQ(item));
        return std::unique_ptr<QWidget>(std::move(box));
      };
    } else if (dynamic_cast<const TMemo*>(&control)) {
      make = [this] { return std::unique_ptr<QWidget>(Stand<QPlainTextEdit>()); };
    } else if (dynamic_cast<const TColorBox*>(&control)) {
      make = [this] { return std::unique_ptr<QWidget>(Stand<QPushButton>(QStringLiteral("#FFFFFF"))); };
    } else {
      make = [this] { return std::unique_ptr<QWidget>(Stand<QLineEdit>()); };
    }
    return Stock(key, [&] {
      const std::unique_ptr<QWidget> widget = make();
      ApplySizeHint(control, *widget);
      return LaidOutWidth(*widget);
    });
  }

  std::unique_ptr<QWidget> Number(int low, int high) {
    std::unique_ptr<QWidget> box(NumberBox(nullptr));
    box->setFont(font_);
    static_cast<QSpinBox*>(box.get())->setRange(low, high);
    return box;
  }

  int Button(const TComponent& control) {
    const std::string& text = control.Caption.empty() ? control.Hint : control.Caption;
    return Stock(QStringLiteral("button:") + ToQ(text), [&] {
      auto button = Stand<QPushButton>(text.find('<') == std::string::npos ? ToQ(text) : QString());
      int width = LaidOutWidth(*button);
      if (text.find('<') != std::string::npos) {
        auto face = Stand<QLabel>(MiniHtmlToRich(text));
        width = std::max(width, LaidOutWidth(*face) + 16);
      }
      return width;
    });
  }

  // A control as the view shows it without a caption beside it.
  int Control(const TComponent& control) {
    switch (Kind(control)) {
      case Made::Pages: {
        int widest = 0;
        for (const auto& page : control.Children()) widest = std::max(widest, Children(*page));
        return widest + 2 * margins_;
      }
      case Made::Choice: {
        const auto& group = static_cast<const TRadioGroup&>(control);
        int widest = Text(ToQ(group.Caption));
        for (const std::string& item : group.Items) widest = std::max(widest, radioChrome_ + Text(WrappedCaption(item)));
        if (group.ButtonsPanel && group.ButtonsPanel->Visible) widest = std::max(widest, Control(*group.ButtonsPanel));
        return frameChrome_ + widest;
      }
      case Made::Grid: return 256;
      case Made::Container:
        if (control.ClassName() == "TGroupBox")
          return frameChrome_ - margins_ + std::max(Children(control), margins_ + Text(ToQ(control.Caption)));
        return Children(control);
      case Made::Label: return Label(control);
      case Made::Button: return Button(control);
      case Made::Check:
        return (dynamic_cast<const TCustomRadioButton*>(&control) ? radioChrome_ : checkChrome_) +
               Text(CheckCaption(control));
      case Made::Field: return Field(control);
      case Made::Nothing: return 0;
    }
    return 0;
  }

  // A field's caption as its label asks for it: a long one wraps, and its
  // label then tries a half and a quarter of eighty characters' width, as a
  // word-wrapping label does.
  int Caption(const TComponent& control) {
    const QString text = ToQ(StripHtml(control.Caption));
    if (text.size() <= kCaptionLine) return Text(text);
    const int flags = Qt::AlignLeft | Qt::TextWordWrap | Qt::TextShowMnemonic;
    const int room = metrics_.averageCharWidth() * 80;
    QRect bounds = metrics_.boundingRect(0, 0, room, 2000, flags, text);
    if (bounds.height() < 4 * metrics_.lineSpacing() && bounds.width() > room / 2)
      bounds = metrics_.boundingRect(0, 0, room / 2, 2000, flags, text);
    if (bounds.height() < 2 * metrics_.lineSpacing() && bounds.width() > room / 4)
      bounds = metrics_.boundingRect(0, 0, room / 4, 2000, flags, text);
    return bounds.width();
  }

  bool Labelled(const TComponent& control) const {
    return Kind(control) == Made::Field && !control.Caption.empty();
  }

  // The control with its caption before it, when it is a field.
  int Captioned(const TComponent& control) {
    return Labelled(control) ? Caption(control) + spacing_ + Control(control) : Control(control);
  }

  int Column(const std::vector<const TComponent*>& shown) {
    int labels = 0, fields = 0, whole = 0, buttons = 0;
    for (const TComponent* child : shown) {
      const TComponent& control = *child;
      if (Kind(control) == Made::Button) {
        buttons += (buttons > 0 ? spacing_ : 0) + Button(control);
      } else if (control.Place.Stretch > 0 || !Labelled(control)) {
        whole = std::max(whole, Captioned(control));
      } else {
        labels = std::max(labels, Caption(control));
        fields = std::max(fields, Control(control));
      }
    }
    const int paired = labels + fields > 0 ? labels + spacing_ + fields : 0;
    return std::max({paired, whole, buttons});
  }

  int Line(const std::vector<const TComponent*>& shown) {
    int width = 0;
    for (const TComponent* child : shown) {
      const int one = Captioned(*child);
      if (one > 0) width += (width > 0 ? spacing_ : 0) + one;
    }
    return width;
  }

  int Grid(const std::vector<const TComponent*>& shown) {
    std::vector<int> columns;
    std::vector<std::pair<const TComponent*, int>> spanning;
    for (const TComponent* child : shown) {
      const TPlacement& at = child->Place;
      const int span = std::max(1, at.ColSpan);
      if (static_cast<int>(columns.size()) < at.Col + span) columns.resize(static_cast<std::size_t>(at.Col + span), 0);
      if (span == 1)
        columns[static_cast<std::size_t>(at.Col)] = std::max(columns[static_cast<std::size_t>(at.Col)], Captioned(*child));
      else
        spanning.emplace_back(child, span);
    }
    for (const auto& [child, span] : spanning) {
      const int from = child->Place.Col;
      int room = (span - 1) * spacing_;
      for (int c = from; c < from + span; ++c) room += columns[static_cast<std::size_t>(c)];
      const int wanted = Captioned(*child);
      if (wanted > room) columns[static_cast<std::size_t>(from + span - 1)] += wanted - room;
    }
    int width = 0;
    for (const int column : columns) width += column;
    return width + std::max(0, static_cast<int>(columns.size()) - 1) * spacing_;
  }

  // The characters' advances in one font and style, kept for the process:
  // the pages of a form share most of their letters.
  // (A map: a reference to one font's table stays good while another's is
  // added.)
  static QHash<QChar, qreal>& Advances(const QString& fontAndStyle) {
    static std::map<QString, QHash<QChar, qreal>> kept;
    return kept[fontAndStyle];
  }
  // What each control is made as, looked up once a reckoning.
  Made Kind(const TComponent& control) const {
    const auto found = kinds_.find(&control);
    if (found != kinds_.end()) return found->second;
    return kinds_.emplace(&control, MadeOf(control)).first->second;
  }

  QFont font_;
  QFontMetrics metrics_;
  QFontMetricsF exact_{font_};
  QString stockKey_;
  QHash<QChar, qreal>& advances_;
  mutable std::unordered_map<const TComponent*, Made> kinds_;
  int margins_ = 0;
  int spacing_ = 0;
  int checkChrome_ = 0;
  int radioChrome_ = 0;
  int frameChrome_ = 0;
};

}  // namespace

int PageWidthFromModel(const TComponent& page, const QWidget& context) {
  Reckoner reckoner(context);
  // A few pixels to spare: the reckoning follows the layouts' rules, and a
  // page a pixel wider than reckoned would still move what stands beside it.
  return reckoner.Children(page) + QFontMetrics(context.font()).averageCharWidth();
}

void AppendShownControls(const TComponent& page, std::vector<bool>& shown) {
  for (const auto& child : page.Children()) {
    shown.push_back(child->Visible);
    AppendShownControls(*child, shown);
  }
}
