// Removing a pending file on a signal: the name goes, and a call the signal broke carries on
// when an earlier handler returns instead of ending the process.
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "files/signalcleanup.h"

namespace {

namespace fs = std::filesystem;

void Ignore(int) {}

TEST(RemoveOnSignal, ACallBrokenByAHandledSignalCarriesOn) {
  struct sigaction returning {};
  returning.sa_handler = Ignore;
  returning.sa_flags = SA_RESTART;
  sigemptyset(&returning.sa_mask);
  struct sigaction original {};
  ASSERT_EQ(::sigaction(SIGHUP, &returning, &original), 0);
  const fs::path pending = fs::temp_directory_path() / ("splatto-signal-" + std::to_string(::getpid()));
  std::ofstream(pending) << "half";
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);

  char byte = 0;
  ssize_t got = 0;
  int error = 0;
  {
    const RemoveOnSignal removal(pending);
    const pthread_t reader = ::pthread_self();
    // The signal comes while the read below waits; the byte comes after it.
    std::thread sender([&pipeEnds, reader] {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      ::pthread_kill(reader, SIGHUP);
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      EXPECT_EQ(::write(pipeEnds[1], "x", 1), 1);
    });
    got = ::read(pipeEnds[0], &byte, 1);
    error = errno;
    sender.join();
  }
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);
  ::sigaction(SIGHUP, &original, nullptr);

  EXPECT_FALSE(fs::exists(pending));
  fs::remove(pending);
  EXPECT_EQ(got, 1) << std::strerror(error);
  EXPECT_EQ(byte, 'x');
}

}  // namespace
