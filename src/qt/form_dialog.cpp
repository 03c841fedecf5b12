#include "qt/form_dialog.h"

#include <QScreen>
#include <QVBoxLayout>

#include "platform/controls.h"
#include "core/presenter.h"
#include "qt/form_view.h"
#include "qt/qtext.h"

FormDialog::FormDialog(TForm& form, QWidget* owner) : QDialog(owner), form_(form) {
  setObjectName(ToQ(form.Name));
  setWindowTitle(ToQ(form.Caption));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  view_ = new FormView(form, this);
  view_->setObjectName(ToQ(form.Name) + QStringLiteral("_view"));
  view_->OnButton = [this](TButton& button) { ButtonPressed(button); };
  layout->addWidget(view_);
}

void FormDialog::PullAll() { view_->PullAll(); }

void FormDialog::ButtonPressed(TComponent& component) {
  auto& button = static_cast<TButton&>(component);
  form_.ModalResult = 0;
  button.Click();
  PullAll();
  if (form_.ModalResult != 0) done(form_.ModalResult);
}

void FormDialog::reject() {
  if (form_.OnCloseQuery && !form_.OnCloseQuery(mrCancel)) return;
  QDialog::reject();
}

int FormDialog::Run() {
  form_.ModalResult = 0;
  // A dialog larger than the screen would hide its buttons below its edge.
  adjustSize();
  if (const QScreen* screen = this->screen()) resize(size().boundedTo(screen->availableGeometry().size()));
  const int result = exec();
  if (form_.ModalResult != 0) return form_.ModalResult;
  return result > 0 && result != QDialog::Accepted ? result : mrCancel;
}

int RunFormDialog(TForm& form, QWidget* owner) {
  FormDialog dialog(form, owner);
  return dialog.Run();
}
