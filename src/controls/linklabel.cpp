// The link label: its activation, its focus mark and its accessible role.
#include "controls/linklabel.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <mutex>

#include "controls/activation.h"

namespace {

QAccessibleInterface* AccessibleLink(const QString& className, QObject* object) {
  if (className != QLatin1String(LinkLabel::staticMetaObject.className())) return nullptr;
  return new QAccessibleWidget(static_cast<LinkLabel*>(object), QAccessible::Link);
}

}  // namespace

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
  static std::once_flag once;
  std::call_once(once, [] { QAccessible::installFactory(AccessibleLink); });
  setFocusPolicy(Qt::TabFocus);
}

// The left button is taken, so that a press and release over the label make one click; the
// others go on to the window.
void LinkLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) QLabel::mouseReleaseEvent(event);
  else if (IsActivatingRelease(*this, *event)) emit activated();
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
  if (IsActivatingKey(*event)) emit activated();
  else QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  PaintFocusMark(*this);
}
