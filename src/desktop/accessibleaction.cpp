// The press action of the game's own controls, and windows that leave their decoration out.
#include "desktop/accessibleaction.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace {
constexpr const char* kDecoration = "splattoDecoration";

// A click reaches a control only while it is enabled and no modal window blocks its own.
bool TakesClicks(const QWidget& widget) {
  const QWidget* modal = QApplication::activeModalWidget();
  return widget.isEnabled() && (!modal || modal == widget.window());
}
}  // namespace

PressableAccessible::PressableAccessible(QWidget* widget, QAccessible::Role role, std::function<void()> press)
    : QAccessibleWidget(widget, role), press_(std::move(press)) {}

QStringList PressableAccessible::actionNames() const {
  return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

// The press runs from the event loop, as Qt's own buttons do theirs: a press that opens a modal
// window would otherwise keep the tool waiting for its answer until that window closes.
void PressableAccessible::doAction(const QString& actionName) {
  if (actionName != pressAction()) {
    QAccessibleWidget::doAction(actionName);
    return;
  }
  QWidget* control = widget();
  QMetaObject::invokeMethod(
      control,
      [control, press = press_] {
        if (TakesClicks(*control)) press();
      },
      Qt::QueuedConnection);
}

QStringList PressableAccessible::keyBindingsForAction(const QString& actionName) const {
  if (actionName == pressAction() && widget()->focusPolicy() != Qt::NoFocus) return {QStringLiteral("Space")};
  return QAccessibleWidget::keyBindingsForAction(actionName);
}

void HideFromAssistiveTools(QWidget& widget) { widget.setProperty(kDecoration, true); }

std::vector<QAccessibleInterface*> AccessibleWithoutDecoration::shownChildren() const {
  std::vector<QAccessibleInterface*> shown;
  const int count = QAccessibleWidget::childCount();
  for (int i = 0; i < count; ++i) {
    QAccessibleInterface* each = QAccessibleWidget::child(i);
    if (each && !(each->object() && each->object()->property(kDecoration).toBool())) shown.push_back(each);
  }
  return shown;
}

int AccessibleWithoutDecoration::childCount() const { return int(shownChildren().size()); }

QAccessibleInterface* AccessibleWithoutDecoration::child(int index) const {
  const std::vector<QAccessibleInterface*> shown = shownChildren();
  return index >= 0 && index < int(shown.size()) ? shown[std::size_t(index)] : nullptr;
}

int AccessibleWithoutDecoration::indexOfChild(const QAccessibleInterface* child) const {
  const std::vector<QAccessibleInterface*> shown = shownChildren();
  const auto it = std::find(shown.begin(), shown.end(), child);
  return it == shown.end() ? -1 : int(it - shown.begin());
}
