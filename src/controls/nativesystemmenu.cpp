// The window's real system menu on Windows.
#include "controls/nativesystemmenu.h"

#include <windows.h>

namespace nativemenu {

// Wraps the Win32 menu calls behind plain types, so that callers need no windows.h. SystemMenuOf
// yields the handle both append functions take; SysCommandOf reads a command back out of a
// message.
void* SystemMenuOf(std::uintptr_t window) { return GetSystemMenu(reinterpret_cast<HWND>(window), FALSE); }

void AppendItem(void* menu, const std::u16string& text, std::uint16_t command) {
  AppendMenuW(static_cast<HMENU>(menu), MF_STRING, command, reinterpret_cast<LPCWSTR>(text.c_str()));
}

void AppendSeparator(void* menu) { AppendMenuW(static_cast<HMENU>(menu), MF_SEPARATOR, 0, nullptr); }

std::optional<std::uint32_t> SysCommandOf(const void* message) {
  // The pointer must be to a MSG; nothing here checks it.
  const auto* msg = static_cast<const MSG*>(message);
  if (msg->message != WM_SYSCOMMAND) return std::nullopt;
  return static_cast<std::uint32_t>(msg->wParam);
}

}  // namespace nativemenu
