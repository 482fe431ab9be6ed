// The window's system menu as a popup of its own.
#include "controls/systemmenu.h"

#include <QMenu>
#include <QWidget>

TSystemMenu::TSystemMenu(QWidget& owner) : QObject(&owner), menu_(new QMenu(&owner)) {}

void TSystemMenu::AddItem(const QString& text, std::uint16_t command) {
  QAction* action = menu_->addAction(text);
  connect(action, &QAction::triggered, this, [this, command] { emit systemCommand(command); });
}

void TSystemMenu::AddSeparator() { menu_->addSeparator(); }

void TSystemMenu::popup(const QPoint& globalPos) { menu_->popup(globalPos); }
