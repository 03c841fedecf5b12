#include "qt/edit_lookup.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QCompleter>
#include <QEvent>
#include <QLineEdit>
#include <QStringListModel>
#include <functional>
#include <memory>
#include <utility>

#include "platform/controls.h"
#include "qt/qt_look.h"
#include "qt/qtext.h"

namespace {

// Reads the lists again when they changed since the last time.
void Reload(QCompleter& completer, QStringListModel& entries, const TEditLookup& lookup, unsigned& revision) {
  if (!lookup.Enabled) {
    entries.setStringList({});
    revision = ~0u;
    return;
  }
  if (revision == lookup.Revision) return;
  revision = lookup.Revision;
  QStringList list;
  list.reserve(static_cast<qsizetype>(lookup.DisplayList.size()));
  for (const std::string& shown : lookup.DisplayList) list << ToQ(shown);
  entries.setStringList(list);
  QPalette palette = completer.popup()->palette();
  palette.setColor(QPalette::Base, ToQColor(lookup.Color));
  completer.popup()->setPalette(palette);
}

// The edit may go before its widget: the widget then offers nothing.
struct LookupState {
  TAdvEdit* edit = nullptr;
  std::function<void(int index)> choose;
  unsigned revision = ~0u;
  Connection gone;
};

// Makes the edit's completer when it is first needed: the edit takes the
// keys or is typed into. A form shows many edits with look-ups and a
// completer costs as much as the edit itself to make, so a start makes none.
class CompleterOnFirstUse : public QObject {
 public:
  CompleterOnFirstUse(QLineEdit& line, std::function<void()> make) : QObject(&line), make_(std::move(make)) {
    line.installEventFilter(this);
  }
  bool eventFilter(QObject* target, QEvent* event) override {
    switch (event->type()) {
      case QEvent::FocusIn:
      case QEvent::KeyPress:
      case QEvent::InputMethod: {
        target->removeEventFilter(this);
        // Made before the event goes on, so the keystroke that made it
        // is completed already.
        const std::function<void()> make = std::move(make_);
        deleteLater();
        if (make) make();
        break;
      }
      default: break;
    }
    return false;
  }

 private:
  std::function<void()> make_;
};

void MakeCompleter(QLineEdit& line, const std::shared_ptr<LookupState>& state) {
  auto* entries = new QStringListModel(&line);
  auto* completer = new QCompleter(entries, &line);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  completer->setCompletionMode(QCompleter::PopupCompletion);
  completer->setFilterMode(Qt::MatchStartsWith);
  line.setCompleter(completer);
  // The lists are read as the user types, so a fill made on entering the
  // field is offered at once.
  QObject::connect(&line, &QLineEdit::textEdited, completer, [&line, completer, entries, state] {
    if (!state->edit) {
      entries->setStringList({});
      return;
    }
    Reload(*completer, *entries, state->edit->Lookup, state->revision);
    if (line.text().size() < std::max(1, state->edit->Lookup.NumChars)) completer->popup()->hide();
  });
  QObject::connect(completer, qOverload<const QModelIndex&>(&QCompleter::activated), &line,
                   [&line, completer, state](const QModelIndex& index) {
                     // The popup lists the filtered entries: back to the whole list's row.
                     auto* filtered = qobject_cast<QAbstractProxyModel*>(completer->completionModel());
                     const int row = filtered ? filtered->mapToSource(index).row() : index.row();
                     // After the line has shown the chosen entry: the value replaces it.
                     QMetaObject::invokeMethod(
                         &line, [state, row] {
                           if (state->edit) state->choose(row);
                         },
                         Qt::QueuedConnection);
                   });
}

}  // namespace

void AttachEditLookup(QLineEdit& line, TAdvEdit& edit, std::function<void(int index)> choose) {
  auto state = std::make_shared<LookupState>();
  state->edit = &edit;
  state->choose = std::move(choose);
  state->gone = edit.Destroyed.Connect([raw = state.get()] { raw->edit = nullptr; });
  new CompleterOnFirstUse(line, [&line, state] { MakeCompleter(line, state); });
}
