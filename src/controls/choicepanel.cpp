// The choice panel: its two looks, its activation, its focus mark and its accessible state.
#include "controls/choicepanel.h"

#include <QBitmap>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "desktop/accessibleaction.h"
#include "desktop/activation.h"
#include "desktop/gamecursors.h"

namespace {

class AccessibleChoice final : public PressableAccessible {
 public:
  explicit AccessibleChoice(ChoicePanel* panel)
      : PressableAccessible(panel, QAccessible::RadioButton, [panel] { emit panel->clicked(); }) {}

  QAccessible::State state() const override {
    QAccessible::State state = PressableAccessible::state();
    state.checkable = true;
    state.checked = static_cast<const ChoicePanel*>(widget())->isChosen();
    return state;
  }
};

QAccessibleInterface* AccessiblePanel(ChoicePanel* panel) { return new AccessibleChoice(panel); }

// The picture a cursor shows, null for the system's shapes. A cursor of one-bit planes is made in
// the screen's pixels, `screenRatio` to a pixel of the layout.
QImage PictureOf(const QCursor& cursor, qreal screenRatio) {
  if (cursor.shape() != Qt::BitmapCursor) return {};
  if (!cursor.pixmap().isNull()) return cursor.pixmap().toImage();
  QImage picture = CursorPicture(cursor.bitmap(), cursor.mask());
  picture.setDevicePixelRatio(screenRatio);
  return picture;
}

}  // namespace

ChoicePanel::ChoicePanel(QWidget* parent) : QFrame(parent) {
  InstallAccessible<ChoicePanel, &AccessiblePanel>();
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  // In the tab order until told whether it is chosen: Qt links into the order only controls
  // that take the focus from the keyboard.
  setFocusPolicy(Qt::TabFocus);
}

void ChoicePanel::setChosen(bool chosen) {
  setFocusPolicy(chosen ? Qt::TabFocus : Qt::NoFocus);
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
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      emit stepped(-1);
      return;
    case Qt::Key_Right:
    case Qt::Key_Down:
      emit stepped(1);
      return;
    default:
      break;
  }
  if (IsActivatingKey(*event))
    emit clicked();
  else
    QFrame::keyPressEvent(event);
}

void ChoicePanel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (!hasFocus()) return;
  PaintFocusMark(*this);
  // Over the mark, which some styles fill with a tint.
  const QImage picture = PictureOf(cursor(), devicePixelRatioF());
  if (picture.isNull()) return;
  QRect place(QPoint(), picture.deviceIndependentSize().toSize());
  place.moveCenter(rect().center());
  QPainter(this).drawImage(place, picture);
}
