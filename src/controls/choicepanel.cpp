// The choice panel: its two looks, its activation, its focus mark and its accessible state.
#include "controls/choicepanel.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <mutex>

#include "controls/activation.h"

namespace {

class AccessibleChoice final : public QAccessibleWidget {
 public:
  explicit AccessibleChoice(ChoicePanel* panel) : QAccessibleWidget(panel, QAccessible::RadioButton) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = static_cast<const ChoicePanel*>(widget())->isChosen();
    return state;
  }
};

QAccessibleInterface* AccessiblePanel(const QString& className, QObject* object) {
  if (className != QLatin1String(ChoicePanel::staticMetaObject.className())) return nullptr;
  return new AccessibleChoice(static_cast<ChoicePanel*>(object));
}

}  // namespace

ChoicePanel::ChoicePanel(QWidget* parent) : QFrame(parent) {
  static std::once_flag once;
  std::call_once(once, [] { QAccessible::installFactory(AccessiblePanel); });
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setFocusPolicy(Qt::TabFocus);
}

void ChoicePanel::setChosen(bool chosen) {
  if (chosen == isChosen()) return;
  setFrameShadow(chosen ? QFrame::Sunken : QFrame::Raised);
  QAccessible::State changed;
  changed.checked = true;
  QAccessibleStateChangeEvent event(this, changed);
  QAccessible::updateAccessibility(&event);
}

void ChoicePanel::mouseReleaseEvent(QMouseEvent* event) {
  if (IsActivatingRelease(*this, *event)) emit clicked();
}

void ChoicePanel::keyPressEvent(QKeyEvent* event) {
  if (IsActivatingKey(*event)) emit clicked();
  else QFrame::keyPressEvent(event);
}

void ChoicePanel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  PaintFocusMark(*this);
}
