// The window's system menu: entries with command numbers, appended after the window is built.
// Where an application cannot add entries to the window manager's own menu, they live in a
// popup menu of this component, which the owner opens from its background and from the keyboard.
// On Windows they go into the window's own system menu as well (controls/windows/).
#pragma once

#include <QObject>
#include <algorithm>
#include <cstdint>
#include <vector>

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
  // Whether `command` is one of the entries added here.
  bool ownsCommand(std::uint16_t command) const {
    return std::find(commands_.begin(), commands_.end(), command) != commands_.end();
  }

 signals:
  // A popup entry was chosen: its command number, for the owner's system-command handler.
  void systemCommand(std::uint16_t command);

 private:
  QMenu* menu_;
  QWidget& owner_;
  std::vector<std::uint16_t> commands_;
};
