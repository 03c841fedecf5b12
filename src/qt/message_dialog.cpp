/*
 * Builds and runs the modal message window: a picture beside rich text, a panel of answer buttons,
 * a check box and a fading auto-close. The constructor's order matters: the button set fixes the
 * button widths, the text fixes the window's size, and only then can the buttons be spread over
 * its width. A button's enabled flag marks it as part of the set; placing, focus and Escape read
 * it. Run blocks in exec until an answer or the timer ends the dialog.
 */
#include "qt/message_dialog.h"

#include <cmath>

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

#include "core/text.h"
#include "qt/markup_filter.h"
#include "qt/mini_html.h"
#include "qt/qt_timer.h"
#include "qt/qtext.h"

namespace {

constexpr int kPictureColumn = 48;
constexpr int kTopMargin = 24;
constexpr int kButtonPanelHeight = 60;
constexpr int kButtonHeight = 28;
constexpr int kMinWidth = 450;
// Room beside the text: the picture column and the margins around the text.
constexpr int kTextChrome = kPictureColumn + 48;

QSize ScreenSize(const QWidget* widget) {
  const QScreen* screen = widget->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry().size() : QSize(1024, 768);
}

}  // namespace

MessageDialog::MessageDialog(const MessageRequest& request, QWidget* parent, const TimerFactory& timers)
    : QDialog(parent) {
  setObjectName(QStringLiteral("MessageForm"));
  setWindowTitle(ToQ(request.caption));
  // A dialog border without the close box: the window answers through its buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);

  auto* top = new QWidget(this);
  top->setObjectName(QStringLiteral("PanelTop"));
  picture_ = new QLabel(top);
  picture_->setObjectName(QStringLiteral("MessageImage"));
  picture_->setFixedWidth(kPictureColumn);
  picture_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  picture_->setPixmap(NamedPicture(ToQ(request.picture)));
  text_ = new QTextBrowser(top);
  text_->setObjectName(QStringLiteral("MessageText"));
  text_->setFrameShape(QFrame::NoFrame);
  text_->setOpenLinks(false);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text_->viewport()->setAutoFillBackground(false);
  text_->setFocusPolicy(Qt::ClickFocus);
  // The message is drawn by a document that fetches nothing a text names.
  text_->setDocument(new MarkupDocument(text_));
  // The pictures are stored in the document itself, so this follows setDocument and precedes
  // setHtml, whose text may name them.
  AddNamedPictures(*text_->document());

  auto* topLayout = new QHBoxLayout(top);
  topLayout->setContentsMargins(12, 0, 12, 0);
  topLayout->addWidget(picture_, 0, Qt::AlignTop);
  auto* textColumn = new QVBoxLayout;
  textColumn->setContentsMargins(0, 0, 0, 0);
  textColumn->addSpacing(kTopMargin);
  textColumn->addWidget(text_, 1);
  topLayout->addLayout(textColumn, 1);
  picture_->setContentsMargins(0, kTopMargin, 0, 0);

  buttonPanel_ = new QWidget(this);
  buttonPanel_->setObjectName(QStringLiteral("PanelButtons"));
  buttonPanel_->setFixedHeight(kButtonPanelHeight);
  yes_ = AddButton("YesButton", "Да", mrYes);
  ok_ = AddButton("OkButton", "OK", mrOk);
  no_ = AddButton("NoButton", "Нет", mrNo);
  cancel_ = AddButton("CancelButton", "Отмена", mrCancel);
  noMore_ = new QCheckBox(ToQ("больше не задавать этот вопрос"), buttonPanel_);
  noMore_->setObjectName(QStringLiteral("NoMore"));
  noMore_->setChecked(false);
  noMore_->setVisible(request.showNoMore);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(top, 1);
  layout->addWidget(buttonPanel_);

  ApplyButtonSet(request.buttons);
  // The mark-up filter runs before the centring paragraph is added. SizeToText gets the same
  // string as the browser, so it measures what is shown.
  const QString html =
      QStringLiteral("<p align=\"center\">") + ResolveColourNames(OwnMarkupOnly(ToQ(MessageToHtml(request.text)))) + QStringLiteral("</p>");
  text_->setHtml(html);
  SizeToText(html);
  PlaceButtons();

  // Created here but started by showEvent, so the countdown runs from when the window appears.
  // Zero or negative seconds leave totalMs_ at 0, which means no auto-close.
  timer_ = (timers ? timers : QtTimers())(kFadeTickMs, false);
  timer_->OnTimeout = [this] { Tick(); };
  totalMs_ = request.autoCloseSeconds > 0 ? request.autoCloseSeconds * 1000 : 0;
  remainingMs_ = totalMs_;
  setWindowOpacity(1.0);
}

// Creates a button hidden and disabled; ApplyButtonSet turns on those the request needs. The event
// filter lets the dialog see focus arrive, and a click ends the dialog with the given result.
QPushButton* MessageDialog::AddButton(const char* objectName, const char* caption, int result) {
  auto* button = new QPushButton(ToQ(caption), buttonPanel_);
  button->setObjectName(QLatin1String(objectName));
  button->setVisible(false);
  button->setEnabled(false);
  button->setAutoDefault(true);
  button->installEventFilter(this);
  connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
  return button;
}

// A number other than 1, 3 or 4 gives OK alone, so the window has at least one button to answer
// with.
void MessageDialog::ApplyButtonSet(int buttons) {
  std::vector<QPushButton*> shown;
  switch (buttons) {
    case 1: shown = {yes_, cancel_}; cancel_->setDefault(true); break;
    case 3: shown = {yes_, no_, cancel_}; break;
    case 4: shown = {yes_, no_}; yes_->setDefault(true); break;
    default: shown = {ok_}; ok_->setDefault(true); break;
  }
  // Widths are measured in bold because eventFilter makes the focused button bold, and the fixed
  // width must hold that too. An advance of 80 gives 80 * 1.1 + 26 = 114; one of 40 gives 70 and
  // is raised to 100.
  QFont bold = font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  for (QPushButton* button : shown) {
    button->setEnabled(true);
    button->setVisible(true);
    const int width = static_cast<int>(std::max(metrics.horizontalAdvance(button->text()) * 1.1 + 26, 100.0));
    button->setFixedSize(width, kButtonHeight);
  }
}

void MessageDialog::SizeToText(const QString& html) {
  // Each paragraph and each <br> starts a line; a line with <b> is measured bold.
  int textWidth = kPictureColumn;
  int textHeight = 0;
  const QFont plain = text_->font();
  QFont bold = plain;
  bold.setBold(true);
  const QStringList paragraphs = html.split(QStringLiteral("</p>"));
  for (const QString& paragraph : paragraphs) {
    const QStringList lines = paragraph.split(QStringLiteral("<br>"));
    for (const QString& line : lines) {
      const bool isBold = line.contains(QStringLiteral("<B>"), Qt::CaseInsensitive);
      const QFontMetrics metrics(isBold ? bold : plain);
      // Upper case and one extra digit leave the line some spare width. An empty piece, such as
      // the one after the last closing paragraph tag, still counts as a line.
      const QString bare = (ToQ(StripHtml(FromQ(line))) + QLatin1Char('0')).toUpper();
      textWidth = std::max(textWidth, metrics.horizontalAdvance(bare));
      textHeight += metrics.lineSpacing();
    }
  }
  const QSize screen = ScreenSize(this);
  // A text 600 wide gives a window of 696; on a screen 1920 wide, one of 2500 is held to 1910, and
  // a short one gets 450.
  const int width = std::max(kMinWidth, std::min(screen.width() - 10, textWidth + kTextChrome));
  // A line wider than the screen wraps: the text's height is that of its
  // lines as laid out in the column it gets, not a count of its breaks.
  QTextDocument* document = text_->document();
  // The width is set only to read the wrapped height, then put back so that measuring does not
  // alter the browser's own layout.
  const qreal oldWidth = document->textWidth();
  document->setTextWidth(width - kTextChrome);
  textHeight = std::max(textHeight, static_cast<int>(std::ceil(document->size().height())));
  document->setTextWidth(oldWidth);
  int height = kButtonPanelHeight + kTopMargin + textHeight + 32;
  // Taller than the screen, the text scrolls; the scroll bar shows only then.
  height = std::min(height, screen.height() - 20);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setFixedSize(width, height);
}

// Spreads the enabled buttons with equal gaps, by hand since the panel has no layout. Two of 100
// in a width of 450 leave 250 / 3 = 83, so they start at 83 and 266.
void MessageDialog::PlaceButtons() {
  std::vector<QPushButton*> shown;
  for (QPushButton* button : {yes_, ok_, no_, cancel_})
    if (button->isEnabled()) shown.push_back(button);
  const int panelWidth = width();
  int used = 0;
  for (QPushButton* button : shown) used += button->width();
  const int gap = (panelWidth - used) / static_cast<int>(shown.size() + 1);
  int x = gap;
  for (QPushButton* button : shown) {
    button->move(x, 8);
    x += button->width() + gap;
  }
  noMore_->move(12, 8 + kButtonHeight + 2);
  noMore_->adjustSize();
}

void MessageDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Focus column of the button sets: OK alone, Cancel for Yes+Cancel and
  // Yes+No+Cancel, Yes for Yes+No.
  QPushButton* focus = ok_;
  if (no_->isEnabled()) focus = no_;
  if (cancel_->isEnabled()) focus = cancel_;
  for (QPushButton* candidate : {cancel_, yes_, ok_, no_})
    if (candidate->isDefault()) {
      focus = candidate;
      break;
    }
  focus->setFocus(Qt::OtherFocusReason);
  if (totalMs_ > 0) timer_->Start();
}

bool MessageDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    // Only focus arriving is handled, so the last focused button stays bold while the check box or
    // the text has the focus.
    for (QPushButton* button : {yes_, ok_, no_, cancel_}) {
      QFont f = button->font();
      f.setBold(button == watched);
      button->setFont(f);
    }
  }
  return QDialog::eventFilter(watched, event);
}

// With Yes and No alone this gives mrNo; the other sets, OK alone included, give mrCancel.
void MessageDialog::reject() {
  // Escape answers as the window's cancel buttons do; closing otherwise is Cancel.
  if (no_->isEnabled() && !cancel_->isEnabled())
    done(mrNo);
  else
    done(mrCancel);
}

void MessageDialog::Tick() {
  const int steps = totalMs_ / kFadeTickMs;
  // The step is a whole number: over 10 ticks alpha drops by 25 each and ends at 5. The guard
  // avoids dividing by zero when the total is shorter than one tick.
  if (steps > 0) alpha_ = std::max(0, alpha_ - 255 / steps);
  setWindowOpacity(alpha_ / 255.0);
  remainingMs_ -= kFadeTickMs;
  if (remainingMs_ <= 0) {
    timer_->Stop();
    done(mrCancel);
  }
}

MessageAnswer MessageDialog::Run() {
  const int result = exec();
  timer_->Stop();
  MessageAnswer answer;
  answer.result = result == 0 ? mrCancel : result;
  // isHidden tells whether the box itself was hidden; isVisible would be false here in either
  // case, as the window has already closed.
  answer.noMore = !noMore_->isHidden() && noMore_->isChecked();
  return answer;
}
