// A modal window shown inside the window that owns it, for Wayland.
#include "desktop/insideowner.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <vector>

namespace {

bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
      return true;
    default:
      return false;
  }
}

// The first control of `dialog` that Tab would reach.
QWidget* FirstInTabOrder(QDialog& dialog) {
  for (QWidget* widget = dialog.nextInFocusChain(); widget && widget != &dialog; widget = widget->nextInFocusChain())
    if (dialog.isAncestorOf(widget) && widget->isVisibleTo(&dialog) && widget->isEnabled() &&
        (widget->focusPolicy() & Qt::TabFocus))
      return widget;
  return nullptr;
}

// The modal windows shown inside their owners, the frontmost last.
std::vector<QDialog*>& Shown() {
  static std::vector<QDialog*> shown;
  return shown;
}

// To the control that had the keyboard in `dialog` last, or to its first one.
void GiveKeyboardTo(QDialog& dialog) {
  QWidget* focus = dialog.focusWidget();
  if (!focus || !focus->isVisible() || !focus->isEnabled()) focus = FirstInTabOrder(dialog);
  (focus ? focus : &dialog)->setFocus(Qt::ActiveWindowFocusReason);
}

class InsideOwner final : public QObject {
 public:
  InsideOwner(QDialog& dialog, QWidget& owner) : QObject(&dialog), dialog_(dialog), owner_(owner) {
    dialog.setParent(&owner, Qt::Widget);
    dialog.hide();
    // A child is drawn over its parent's pixels unless it fills its own background, as a
    // window's surface does.
    dialog.setAutoFillBackground(true);
    dialog.installEventFilter(this);
    owner.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &dialog_) {
      if (event->type() == QEvent::Show) shown();
      if (event->type() == QEvent::Hide) hidden();
      if (event->type() == QEvent::Paint) paintEdge();
      return false;
    }
    if (watched == &owner_ && event->type() == QEvent::Resize) centre();
    if (!IsInput(event->type()) || !inFront() || !blocked(watched)) return false;
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)
      QMetaObject::invokeMethod(this, &InsideOwner::takeFocus, Qt::QueuedConnection);
    return true;
  }

 private:
  void shown() {
    Shown().push_back(&dialog_);
    centre();
    dialog_.raise();
    qApp->installEventFilter(this);
    takeFocus();
  }

  void hidden() {
    qApp->removeEventFilter(this);
    auto& shown = Shown();
    shown.erase(std::remove(shown.begin(), shown.end(), &dialog_), shown.end());
    // Focus goes back to the modal window behind, if any, as it would between windows.
    if (!shown.empty()) GiveKeyboardTo(*shown.back());
  }

  // A line round the window, as a compositor's frame would show its edge; the title bar draws
  // over the top one.
  void paintEdge() {
    QPainter painter(&dialog_);
    painter.setPen(dialog_.palette().color(QPalette::Dark));
    painter.drawRect(dialog_.rect().adjusted(0, 0, -1, -1));
  }

  void centre() {
    const QSize room = owner_.size() - dialog_.size();
    dialog_.move(std::max(room.width() / 2, 0), std::max(room.height() / 2, 0));
  }

  void takeFocus() {
    if (dialog_.isVisible() && inFront()) GiveKeyboardTo(dialog_);
  }

  bool inFront() const { return !Shown().empty() && Shown().back() == &dialog_; }

  // Input for the owner's window outside this dialog. Other windows (the boxes and file
  // dialogs this one opens, which the platform keeps modal itself) are not touched.
  bool blocked(QObject* watched) const {
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget && widget->window() == owner_.window() && widget != &dialog_ && !dialog_.isAncestorOf(widget);
  }

  QDialog& dialog_;
  QWidget& owner_;
};

}  // namespace

void ShowInsideOwner(QDialog& dialog) {
  if (QWidget* owner = dialog.parentWidget()) new InsideOwner(dialog, *owner);
}
