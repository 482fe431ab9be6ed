// The window's system menu: entries with command numbers, appended after the window is built.
// Where an application cannot add entries to the window manager's own menu, they live in a
// popup menu of this component, which the owner opens from its background and from the keyboard.
#pragma once

#include <QObject>
#include <cstdint>

class QMenu;
class QPoint;
class QWidget;

class GameMenu final : public QObject {
  Q_OBJECT
 public:
  explicit GameMenu(QWidget& owner);

  // The popup that holds the entries.
  QMenu* popupMenu() const { return menu_; }
  // Appends a text entry; "&" marks its shortcut letter inside the menu.
  void addItem(const QString& text, std::uint16_t command);
  void addSeparator();
  // Opens the popup at a point of the screen.
  void popup(const QPoint& globalPos);
  // The same for the keyboard: the first entry is highlighted at once, so that the arrow keys
  // start there and a screen reader says where the focus is.
  void popupForKeyboard(const QPoint& globalPos);

 signals:
  // A popup entry was chosen: its command number, for the owner's system-command handler.
  void systemCommand(std::uint16_t command);

 private:
  QMenu* menu_;
};
