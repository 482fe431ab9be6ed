// On Windows a window that may be resized has a thick, sizing frame; the game's window has the
// fixed border instead, keeps the minimise and maximise boxes, and its system menu then offers
// no "Size" entry.
#include <windows.h>

#include <QWidget>

#include "desktop/mainframe.h"

void GiveFixedFrame(QWidget& window) {
  const auto handle = reinterpret_cast<HWND>(window.winId());
  const LONG_PTR style = ::GetWindowLongPtrW(handle, GWL_STYLE);
  ::SetWindowLongPtrW(handle, GWL_STYLE, (style & ~LONG_PTR{WS_THICKFRAME}) | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
  ::SetWindowPos(handle, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
