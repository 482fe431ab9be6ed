// The link label: its activation, its focus mark and its accessible role.
#include "controls/linklabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "desktop/accessibleaction.h"
#include "desktop/activation.h"

namespace {

// Its press action opens the link, as a click does.
QAccessibleInterface* AccessibleLink(LinkLabel* link) {
  return new PressableAccessible(link, QAccessible::Link, [link] { emit link->activated(); });
}

}  // namespace

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
  InstallAccessible<LinkLabel, &AccessibleLink>();
  setFocusPolicy(Qt::TabFocus);
}

// The left button is taken, so that a press and release over the label make one click; the
// others go on to the window.
void LinkLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton)
    QLabel::mouseReleaseEvent(event);
  else if (IsActivatingRelease(*this, *event))
    emit activated();
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
  if (IsActivatingKey(*event))
    emit activated();
  else
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  PaintFocusMark(*this);
}
