// Removing pending files on SIGINT, SIGTERM and SIGHUP: a fixed table of preformatted names,
// so that the handler does nothing but unlink, restore the earlier handler and raise again.
#include "files/signalcleanup.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace {

constexpr std::array kSignals{SIGINT, SIGTERM, SIGHUP};
// A build and a set load each keep one name at a time; a few more slots spare threads a wait.
constexpr std::size_t kSlotCount = 8;

enum SlotState : int { kFree, kFilling, kArmed };

struct Slot {
  std::atomic<int> state{kFree};
  char name[PATH_MAX]{};
};
static_assert(std::atomic<int>::is_always_lock_free, "the handler reads the slots' state");

std::array<Slot, kSlotCount> slots;
std::array<struct sigaction, kSignals.size()> previous{};

void RemovePendingFiles(int signal) {
  const int savedErrno = errno;
  for (Slot& slot : slots) {
    if (slot.state.load() == kArmed) ::unlink(slot.name);
  }
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    if (kSignals[i] == signal) ::sigaction(signal, &previous[i], nullptr);
  }
  ::raise(signal);
  errno = savedErrno;
}

// Puts the handler in front of whatever handles each signal now, unless it is already there
// or the signal is ignored. Checked at every registration, since others may set handlers too.
void InstallHandler() {
  struct sigaction ours {};
  ours.sa_handler = RemovePendingFiles;
  // An earlier handler that returns lets the process go on: the call the signal broke then
  // carries on instead of failing with EINTR.
  ours.sa_flags = SA_RESTART;
  sigemptyset(&ours.sa_mask);
  for (const int signal : kSignals) sigaddset(&ours.sa_mask, signal);
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    struct sigaction current {};
    if (::sigaction(kSignals[i], nullptr, &current) != 0) continue;
    if (current.sa_handler == SIG_IGN || current.sa_handler == RemovePendingFiles) continue;
    previous[i] = current;
    ::sigaction(kSignals[i], &ours, nullptr);
  }
}

int Claim(const std::filesystem::path& name) {
  const std::string& native = name.native();
  if (native.size() >= PATH_MAX) return -1;
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    int expected = kFree;
    if (!slots[i].state.compare_exchange_strong(expected, kFilling)) continue;
    std::memcpy(slots[i].name, native.c_str(), native.size() + 1);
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
