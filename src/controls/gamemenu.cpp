// The window's system menu: the native one on Windows, a popup of its own elsewhere.
#include "controls/gamemenu.h"

#include <QMenu>
#include <QWidget>

#ifdef Q_OS_WIN
#include "controls/nativesystemmenu.h"
#endif

// Puts one menu interface over two backends chosen at compile time. On Windows, entries go to the
// native menu of the owner's window; elsewhere they go to a QMenu parented to the owner, and popup
// shows it.
GameMenu::GameMenu(QWidget& owner) : QObject(&owner), menu_(new QMenu(&owner)) {
#ifdef Q_OS_WIN
  menuHandle_ = nativemenu::SystemMenuOf(owner.winId());
#else
  menuHandle_ = menu_;
#endif
}

void GameMenu::addItem(const QString& text, std::uint16_t command) {
#ifdef Q_OS_WIN
  nativemenu::AppendItem(menuHandle_, text.toStdU16String(), command);
#else
  QAction* action = menu_->addAction(text);
  // The number is captured by value, so each action keeps its own.
  connect(action, &QAction::triggered, this, [this, command] { emit systemCommand(command); });
#endif
}

void GameMenu::addSeparator() {
#ifdef Q_OS_WIN
  nativemenu::AppendSeparator(menuHandle_);
#else
  menu_->addSeparator();
#endif
}

void GameMenu::popup(const QPoint& globalPos) {
#ifndef Q_OS_WIN
  menu_->popup(globalPos);
#else
  Q_UNUSED(globalPos);
#endif
}
