// The window's game menu on Windows: the entries go into the window's real system menu (that of
// its icon and of Alt+Space), and their commands come back as WM_SYSCOMMAND messages. The
// system sends those straight to the window procedure, where Qt runs no native event filter for
// them, so the window is subclassed to take the game's commands for the owner. Qt opens the menu
// of Alt+Space itself and hands its command past the subclass, so Alt+Space goes to the system's
// keyboard menu here. The popup of this component holds the entries too.
#include <windows.h>
// The subclassing calls; after windows.h, which they need.
#include <commctrl.h>

#include <QMenu>
#include <QWidget>

#include "controls/gamemenu.h"

namespace {

// The system keeps the low four bits of a system command for itself.
constexpr WPARAM kCommandMask = 0xFFF0;
constexpr UINT_PTR kSubclassId = 1;

LRESULT CALLBACK TakeSystemCommands(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
  auto& menu = *reinterpret_cast<GameMenu*>(data);
  if ((message == WM_SYSKEYDOWN || message == WM_SYSCHAR) && wParam == VK_SPACE) {
    // The system's own keyboard menu, once this key has been handled; its command comes back
    // through this procedure.
    if (message == WM_SYSKEYDOWN) ::PostMessageW(window, WM_SYSCOMMAND, SC_KEYMENU, L' ');
    return 0;
  }
  if (message == WM_SYSCOMMAND) {
    const auto command = static_cast<std::uint16_t>(wParam & kCommandMask);
    if (menu.ownsCommand(command)) {
      emit menu.systemCommand(command);
      return 0;
    }
  }
  return ::DefSubclassProc(window, message, wParam, lParam);
}

HWND WindowOf(QWidget& owner) { return reinterpret_cast<HWND>(owner.winId()); }

// The menu of the window, with the subclass that takes its commands in place.
HMENU SystemMenuOf(QWidget& owner, GameMenu& menu) {
  const HWND window = WindowOf(owner);
  ::SetWindowSubclass(window, TakeSystemCommands, kSubclassId, reinterpret_cast<DWORD_PTR>(&menu));
  return ::GetSystemMenu(window, FALSE);
}

}  // namespace

GameMenu::GameMenu(QWidget& owner) : QObject(&owner), menu_(new QMenu(&owner)), owner_(owner) {
  menu_->setTitle(QStringLiteral("Game menu"));
  menu_->setAccessibleName(menu_->title());
  connect(this, &QObject::destroyed, [&owner] {
    if (owner.internalWinId() != 0) ::RemoveWindowSubclass(WindowOf(owner), TakeSystemCommands, kSubclassId);
  });
}

void GameMenu::addItem(const QString& text, std::uint16_t command) {
  commands_.push_back(command);
  ::AppendMenuW(SystemMenuOf(owner_, *this), MF_STRING, command, reinterpret_cast<const wchar_t*>(text.utf16()));
  QAction* action = menu_->addAction(text);
  connect(action, &QAction::triggered, this, [this, command] { emit systemCommand(command); });
}

void GameMenu::addSeparator() {
  ::AppendMenuW(SystemMenuOf(owner_, *this), MF_SEPARATOR, 0, nullptr);
  menu_->addSeparator();
}

// The real system menu at that point, with the window's own entries (move, minimise, close) too.
void GameMenu::popup(const QPoint& globalPos) {
  const HWND window = WindowOf(owner_);
  const qreal ratio = owner_.devicePixelRatioF();
  const BOOL chosen = ::TrackPopupMenu(SystemMenuOf(owner_, *this), TPM_RETURNCMD | TPM_RIGHTBUTTON,
                                       static_cast<int>(globalPos.x() * ratio), static_cast<int>(globalPos.y() * ratio),
                                       0, window, nullptr);
  if (chosen != 0) ::PostMessageW(window, WM_SYSCOMMAND, static_cast<WPARAM>(chosen), 0);
}

// The system menu takes the arrow keys and tells assistive tools where its highlight is itself.
void GameMenu::popupForKeyboard(const QPoint& globalPos) { popup(globalPos); }
