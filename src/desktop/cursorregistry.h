// Game cursors registered under numbers; a control shows the cursor its number names.
#pragma once

#include <QCursor>
#include <map>

class QWidget;

class CursorRegistry {
 public:
  // Registers `cursor` under `number`, replacing any cursor registered there before.
  void registerCursor(int number, const QCursor& cursor) { cursors_[number] = cursor; }
  // The cursor registered under `number`, or the default arrow when none is.
  QCursor cursor(int number) const;
  // Gives `widget` the cursor of `number` and remembers the number on it.
  void apply(QWidget& widget, int number) const;

 private:
  std::map<int, QCursor> cursors_;
};

// The cursor number last given to `widget` through CursorRegistry::apply, or 0.
int CursorNumberOf(const QWidget& widget);
