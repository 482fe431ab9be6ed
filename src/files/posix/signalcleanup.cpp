// Removing pending files on SIGINT, SIGTERM and SIGHUP: the handler does nothing but unlink the
// armed names, restore the earlier handler and raise the signal again.
#include "files/signalslots.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace {

constexpr std::array kSignals{SIGINT, SIGTERM, SIGHUP};
static_assert(PATH_MAX <= kSlotNameMax, "a slot keeps every name the system takes");

std::array<struct sigaction, kSignals.size()> previous{};

void RemovePendingFiles(int signal) {
  const int savedErrno = errno;
  RemoveArmedNames([](const char* name) { ::unlink(name); });
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    if (kSignals[i] == signal) ::sigaction(signal, &previous[i], nullptr);
  }
  ::raise(signal);
  errno = savedErrno;
}

}  // namespace

// Puts the handler in front of whatever handles each signal now, unless it is already there
// or the signal is ignored. Checked at every registration, since others may set handlers too.
void InstallRemovalHandler() {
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
