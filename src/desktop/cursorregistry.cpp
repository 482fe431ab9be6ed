// Game cursors registered under numbers.
#include "desktop/cursorregistry.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr const char* kCursorNumber = "cursorNumber";
}

QCursor CursorRegistry::cursor(int number) const {
  const auto it = cursors_.find(number);
  return it == cursors_.end() ? QCursor(Qt::ArrowCursor) : it->second;
}

void CursorRegistry::apply(QWidget& widget, int number) const {
  widget.setCursor(cursor(number));
  // Kept even when nothing is registered under the number and the arrow shows.
  widget.setProperty(kCursorNumber, number);
}

// A widget without the property yields an invalid QVariant, which toInt turns into 0.
int CursorNumberOf(const QWidget& widget) { return widget.property(kCursorNumber).toInt(); }
