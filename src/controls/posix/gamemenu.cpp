// The window's game menu: a popup of its own, since no application can add entries to the
// window manager's menu on Linux.
#include "controls/gamemenu.h"

#include <QMenu>
#include <QWidget>

GameMenu::GameMenu(QWidget& owner) : QObject(&owner), menu_(new QMenu(&owner)), owner_(owner) {}

void GameMenu::addItem(const QString& text, std::uint16_t command) {
  commands_.push_back(command);
  QAction* action = menu_->addAction(text);
  connect(action, &QAction::triggered, this, [this, command] { emit systemCommand(command); });
}

void GameMenu::addSeparator() { menu_->addSeparator(); }

void GameMenu::popup(const QPoint& globalPos) { menu_->popup(globalPos); }
