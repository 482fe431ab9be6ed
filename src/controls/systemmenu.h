// The window's system menu: entries with command numbers, appended after the window is built.
// Where an application cannot add entries to the window manager's own menu (Linux and every
// platform but Windows), the entries live in a popup menu of this component, which the owner
// opens from its background and from the keyboard.
#pragma once

#include <QObject>
#include <cstdint>

class QMenu;
class QPoint;
class QWidget;

class TSystemMenu final : public QObject {
  Q_OBJECT
 public:
  explicit TSystemMenu(QWidget& owner);

  // The menu that holds the entries.
  QMenu* MenuHandle() const { return menu_; }
  // Appends a text entry; "&" marks its shortcut letter inside the menu.
  void AddItem(const QString& text, std::uint16_t command);
  void AddSeparator();
  // Opens the menu at a point of the screen.
  void popup(const QPoint& globalPos);

 signals:
  // An entry was chosen: its command number, for the owner's system-command handler.
  void systemCommand(std::uint16_t command);

 private:
  QMenu* menu_;
};
