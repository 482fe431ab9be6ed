// Removing pending files when the console ends the process: Ctrl+C, Ctrl+Break, the console
// window closed, log-off and shut-down arrive at a console control handler, which Windows runs
// on a thread of its own. The handler deletes the armed names and lets the next handler (in the
// end the system's, which ends the process) have the event. A program without a console, such
// as the game, gets no such events; its pending files go with their objects.
#include "files/signalslots.h"

#include <windows.h>

#include <mutex>

namespace {

BOOL WINAPI RemovePendingFiles(DWORD) {
  RemoveArmedNames([](const wchar_t* name) { ::DeleteFileW(name); });
  return FALSE;
}

}  // namespace

void InstallRemovalHandler() {
  static std::once_flag installed;
  std::call_once(installed, [] { ::SetConsoleCtrlHandler(RemovePendingFiles, TRUE); });
}
