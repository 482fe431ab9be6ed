// The window's system menu: entries with command numbers, appended after the window is built.
// On Windows the entries go into the window's real system menu. Where an application cannot
// add entries to the window manager's own menu (Linux and the others), they live in a popup
// menu of this component, which the owner opens from its background and from the keyboard.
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

  // The menu that holds the entries: the native menu's handle on Windows, the popup elsewhere.
  void* menuHandle() const { return menuHandle_; }
  // The popup that holds the entries where there is no native menu to hold them.
  QMenu* popupMenu() const { return menu_; }
  // Appends a text entry; "&" marks its shortcut letter inside the menu.
  void addItem(const QString& text, std::uint16_t command);
  void addSeparator();
  // Opens the popup at a point of the screen; on Windows the real system menu serves instead.
  void popup(const QPoint& globalPos);

 signals:
  // A popup entry was chosen: its command number, for the owner's system-command handler.
  void systemCommand(std::uint16_t command);

 private:
  QMenu* menu_;
  void* menuHandle_ = nullptr;
};
