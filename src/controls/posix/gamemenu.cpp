// The window's game menu: a popup of its own, since no application can add entries to the
// window manager's menu on Linux.
#include "controls/gamemenu.h"

#include <QMenu>
#include <QWidget>
#include <algorithm>

#include "desktop/dialoglook.h"

GameMenu::GameMenu(QWidget& owner) : QObject(&owner), menu_(new QMenu(&owner)), owner_(owner) {
  menu_->setTitle(QStringLiteral("Game menu"));
  menu_->setAccessibleName(menu_->title());
  // The shipped faces give the entries a font where the system has none. Registering them starts
  // the font system, which start-up need not pay for: the menu's first showing does, before it
  // lays out its entries.
  connect(menu_, &QMenu::aboutToShow, this, [] { RegisterShippedFaces(); });
}

void GameMenu::addItem(const QString& text, std::uint16_t command) {
  commands_.push_back(command);
  QAction* action = menu_->addAction(text);
  connect(action, &QAction::triggered, this, [this, command] { emit systemCommand(command); });
}

void GameMenu::addSeparator() { menu_->addSeparator(); }

void GameMenu::popup(const QPoint& globalPos) { menu_->popup(globalPos); }

void GameMenu::popupForKeyboard(const QPoint& globalPos) {
  menu_->popup(globalPos);
  const QList<QAction*> entries = menu_->actions();
  const auto first = std::find_if(entries.begin(), entries.end(), [](const QAction* entry) {
    return !entry->isSeparator() && entry->isEnabled() && entry->isVisible();
  });
  if (first != entries.end()) menu_->setActiveAction(*first);
}
