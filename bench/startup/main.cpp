// bench_startup: from process start to the first complete paint of the game's main window, and
// the game's peak memory, against a program that shows one empty window of the same size. Both
// are started alike under each platform; the first-paint plugin tells when the window is painted.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "common/childprocess.h"
#include "common/figure.h"
#include "common/median.h"
#include "common/platforms.h"

namespace {

constexpr int kRuns = 10;
constexpr double kStartRatio = 1.3;
constexpr double kExtraMemoryMiB = 10;
constexpr std::chrono::seconds kPaintTimeout{30};
// The X server is still busy with a client killed a moment ago: a start that follows at once
// takes up to twice as long, so each start gets a quiet machine first.
constexpr std::chrono::milliseconds kBetweenStarts{100};
constexpr double kKiBPerMiB = 1024;

struct Start {
  double seconds = 0;
  double peakMiB = 0;
};

struct Series {
  std::vector<double> seconds;
  std::vector<double> peakMiB;
};

// One start of `program`, from just before the process is made to the plugin's word that the
// first window is painted; then the process is killed. Nothing when it never got there.
std::optional<Start> StartOnce(const std::string& program, const Environment& environment) {
  std::this_thread::sleep_for(kBetweenStarts);
  const auto begin = std::chrono::steady_clock::now();
  ChildProcess child({program}, environment);
  const auto painted = child.awaitMessage(kPaintTimeout);
  const auto end = std::chrono::steady_clock::now();
  const auto peakKiB = child.finish(SIGKILL);
  if (!painted || !peakKiB) {
    std::cerr << "bench_startup: " << program << " did not paint its window\n";
    return std::nullopt;
  }
  return Start{std::chrono::duration<double>(end - begin).count(), static_cast<double>(*peakKiB) / kKiBPerMiB};
}

// The game and the floor take turns, so that a slow spell of the machine falls on both; the
// first start of each is not counted and leaves the file cache warm for the others.
bool MeasurePlatform(const Platform& platform, int runs) {
  const Environment environment = WithFirstPaintPlugin(platform, PLUGIN_ROOT);
  Series game;
  Series floor;
  for (int run = -1; run < runs; ++run) {
    const auto floorStart = StartOnce(FLOOR_PROGRAM, environment);
    const auto gameStart = StartOnce(GAME_PROGRAM, environment);
    if (!floorStart || !gameStart) return false;
    if (run < 0) continue;
    for (auto [series, start] : {std::pair{&floor, *floorStart}, std::pair{&game, *gameStart}}) {
      series->seconds.push_back(start.seconds);
      series->peakMiB.push_back(start.peakMiB);
    }
  }
  const double floorMiB = Median(floor.peakMiB);
  PrintFigure({.name = "Start-up to first paint, " + platform.name,
               .value = Median(game.seconds),
               .floor = Median(floor.seconds),
               .unit = "s",
               .maxRatio = kStartRatio});
  PrintFigure({.name = "Start-up peak memory (floor + 10 MiB), " + platform.name,
               .value = Median(game.peakMiB),
               .floor = floorMiB,
               .unit = "MiB",
               .maxRatio = (floorMiB + kExtraMemoryMiB) / floorMiB});
  return true;
}

// "--runs N" sets the number of counted starts of each program.
int RunsFrom(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--runs") == 0) return std::max(1, std::atoi(argv[2]));
  return kRuns;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = RunsFrom(argc, argv);
  const Platforms platforms;
  bool complete = true;
  for (const Platform& platform : platforms.all()) complete = MeasurePlatform(platform, runs) && complete;
  return complete ? 0 : 1;
}
