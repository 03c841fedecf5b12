#include "qt/edit_lookup.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QCompleter>
#include <QLineEdit>
#include <QStringListModel>
#include <memory>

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

}  // namespace

void AttachEditLookup(QLineEdit& line, TAdvEdit& edit, std::function<void(int index)> choose) {
  auto* entries = new QStringListModel(&line);
  auto* completer = new QCompleter(entries, &line);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  completer->setCompletionMode(QCompleter::PopupCompletion);
  completer->setFilterMode(Qt::MatchStartsWith);
  line.setCompleter(completer);
  // The edit may go before its widget: the widget then offers nothing.
  struct State {
    TAdvEdit* edit;
    unsigned revision = ~0u;
    Connection gone;
  };
  auto state = std::make_shared<State>(State{&edit});
  state->gone = edit.Destroyed.Connect([raw = state.get()] { raw->edit = nullptr; });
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
                   [&line, completer, state, choose](const QModelIndex& index) {
                     // The popup lists the filtered entries: back to the whole list's row.
                     auto* filtered = qobject_cast<QAbstractProxyModel*>(completer->completionModel());
                     const int row = filtered ? filtered->mapToSource(index).row() : index.row();
                     // After the line has shown the chosen entry: the value replaces it.
                     QMetaObject::invokeMethod(
                         &line, [state, choose, row] {
                           if (state->edit) choose(row);
                         },
                         Qt::QueuedConnection);
                   });
}
