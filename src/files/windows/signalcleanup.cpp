// Removing pending files when the console ends the process: Ctrl+C, Ctrl+Break, the console
// window closed, log-off and shut-down arrive at a console control handler, which Windows runs
// on a thread of its own. The handler deletes the armed names and lets the next handler (in the
// end the system's, which ends the process) have the event. A program without a console, such
// as the game, gets no such events; its pending files go with their objects.
#include "files/signalcleanup.h"

#include <windows.h>

#include <array>
#include <atomic>
#include <cstring>
#include <mutex>

namespace {

// A build and a set load each keep one name at a time; a few more slots spare threads a wait.
constexpr std::size_t kSlotCount = 8;
constexpr std::size_t kNameMax = 4096;

enum SlotState : int { kFree, kFilling, kArmed };

struct Slot {
  std::atomic<int> state{kFree};
  wchar_t name[kNameMax]{};
};

std::array<Slot, kSlotCount> slots;

BOOL WINAPI RemovePendingFiles(DWORD) {
  for (Slot& slot : slots) {
    if (slot.state.load() == kArmed) ::DeleteFileW(slot.name);
  }
  return FALSE;
}

void InstallHandler() {
  static std::once_flag installed;
  std::call_once(installed, [] { ::SetConsoleCtrlHandler(RemovePendingFiles, TRUE); });
}

int Claim(const std::filesystem::path& name) {
  const std::wstring& native = name.native();
  if (native.size() >= kNameMax) return -1;
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    int expected = kFree;
    if (!slots[i].state.compare_exchange_strong(expected, kFilling)) continue;
    std::memcpy(slots[i].name, native.c_str(), (native.size() + 1) * sizeof(wchar_t));
    slots[i].state.store(kArmed);
    return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

RemoveOnSignal::RemoveOnSignal(const std::filesystem::path& name) : slot_(Claim(name)) {
  if (slot_ >= 0) InstallHandler();
}

RemoveOnSignal::~RemoveOnSignal() {
  if (slot_ >= 0) slots[static_cast<std::size_t>(slot_)].state.store(kFree);
}
