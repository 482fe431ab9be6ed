// What assistive tools (screen readers, switch access, scripts over AT-SPI) see of the game's own
// controls: the role of a class, the press action that does what a click does, and widgets that
// are only decoration and kept out of the tree.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <functional>
#include <mutex>
#include <vector>

// A control read as `role` whose press action runs `press`, as a click on it would; the widget's
// own action, moving the focus, follows it where the control takes the focus.
class PressableAccessible : public QAccessibleWidget {
 public:
  PressableAccessible(QWidget* widget, QAccessible::Role role, std::function<void()> press);

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;

 private:
  std::function<void()> press_;
};

// A window whose children marked with HideFromAssistiveTools are left out of what it shows.
class AccessibleWithoutDecoration final : public QAccessibleWidget {
 public:
  AccessibleWithoutDecoration(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

 private:
  std::vector<QAccessibleInterface*> shownChildren() const;
};

// Marks a widget that repeats what another shows (a shadow, a frame) so that a window read
// through AccessibleWithoutDecoration leaves it out.
void HideFromAssistiveTools(QWidget& widget);

// Makes `Make` the accessible interface of every widget whose most derived class is Widget;
// installed once, on the first call.
template <typename Widget, QAccessibleInterface* (*Make)(Widget*)>
void InstallAccessible() {
  static std::once_flag once;
  std::call_once(once, [] {
    QAccessible::installFactory([](const QString& className, QObject* object) -> QAccessibleInterface* {
      if (className != QLatin1String(Widget::staticMetaObject.className())) return nullptr;
      return Make(static_cast<Widget*>(object));
    });
  });
}

// An interface that gives a widget of class Widget the role `role` and nothing else.
template <typename Widget, QAccessible::Role role>
QAccessibleInterface* WithRole(Widget* widget) {
  return new QAccessibleWidget(widget, role);
}
