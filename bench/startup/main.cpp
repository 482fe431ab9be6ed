// bench_startup: from process start to the first complete paint of the game's main window and on to
// the end of the work it leaves for after that paint, and the game's peak memory at both points, against
// a program that shows one empty window of the same size. Both are started alike under each platform;
// the first-paint plugin tells when the window is painted and when the program has settled.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <thread>

#include "common/childprocess.h"
#include "common/figure.h"
#include "common/median.h"
#include "common/platforms.h"

namespace {

constexpr int kRuns = 30;
constexpr double kPaintRatio = 1.05;
constexpr double kSettledRatio = 1.3;
constexpr double kExtraMemoryMiB = 5;
constexpr std::chrono::seconds kPaintTimeout{30};
// The X server is still busy with a client killed a moment ago: a start that follows at once
// takes up to twice as long, so each start gets a quiet machine first. 20 ms is enough for the
// server; a longer pause lets an idle machine's processors sleep deeper, and then starts split
// into a fast and a slow kind (on the virtual machines tried, +6 ms in one start of two) that
// spreads the ratios far more than it tells about either program.
constexpr std::chrono::milliseconds kBetweenStarts{20};
constexpr double kKiBPerMiB = 1024;

struct Start {
  double paintSeconds = 0;
  double settledSeconds = 0;
  double paintPeakMiB = 0;
  double settledPeakMiB = 0;
};

struct Series {
  std::vector<double> paintSeconds;
  std::vector<double> settledSeconds;
  std::vector<double> paintPeakMiB;
  std::vector<double> settledPeakMiB;

  void add(const Start& start) {
    paintSeconds.push_back(start.paintSeconds);
    settledSeconds.push_back(start.settledSeconds);
    paintPeakMiB.push_back(start.paintPeakMiB);
    settledPeakMiB.push_back(start.settledPeakMiB);
  }
};

// The number after `word` and a space in the plugin's line, or nothing.
std::optional<double> Reported(const std::optional<std::string>& line, const std::string& word) {
  if (!line || !line->starts_with(word + ' ')) return std::nullopt;
  return std::strtod(line->c_str() + word.size() + 1, nullptr);
}

double SecondsSince(std::chrono::steady_clock::time_point begin, double monotonicNanoseconds) {
  const double beginNanoseconds = std::chrono::duration<double, std::nano>(begin.time_since_epoch()).count();
  return (monotonicNanoseconds - beginNanoseconds) / 1e9;
}

// One start of `program`, from just before the process is made to the plugin's word that the first
// window is painted, and on to the end of the work the program did after that paint; then the process
// is killed and its peak memory read. Nothing when it never got there.
std::optional<Start> StartOnce(const std::string& program, const Environment& environment) {
  std::this_thread::sleep_for(kBetweenStarts);
  const auto begin = std::chrono::steady_clock::now();
  ChildProcess child({program}, environment);
  const auto paintPeakKiB = Reported(child.awaitLine(kPaintTimeout), "painted");
  const auto painted = std::chrono::steady_clock::now();
  const auto settledAt = Reported(child.awaitLine(kPaintTimeout), "settled");
  const auto peakKiB = child.finish(SIGKILL);
  if (!paintPeakKiB || !settledAt || !peakKiB) {
    std::cerr << "bench_startup: " << program << " did not paint its window or did not settle\n";
    return std::nullopt;
  }
  return Start{.paintSeconds = std::chrono::duration<double>(painted - begin).count(),
               .settledSeconds = SecondsSince(begin, *settledAt),
               .paintPeakMiB = *paintPeakKiB / kKiBPerMiB,
               .settledPeakMiB = static_cast<double>(*peakKiB) / kKiBPerMiB};
}

void PrintPair(const std::string& name, const std::vector<double>& game, const std::vector<double>& floor,
               const std::string& unit, double maxRatio) {
  PrintFigure({.name = name,
               .value = Median(game),
               .floor = Median(floor),
               .unit = unit,
               .maxRatio = maxRatio,
               .ratios = PairRatios(game, floor)});
}

// The game and the floor take turns, so that a slow spell of the machine falls on both, and each
// figure is the median of the ratios of the pairs; the first start of each is not counted and leaves
// the file cache warm for the others.
bool MeasurePlatform(const Platform& platform, int runs) {
  const Environment environment = WithFirstPaintPlugin(platform, PLUGIN_ROOT);
  Series game;
  Series floor;
  for (int run = -1; run < runs; ++run) {
    const auto floorStart = StartOnce(FLOOR_PROGRAM, environment);
    const auto gameStart = StartOnce(GAME_PROGRAM, environment);
    if (!floorStart || !gameStart) return false;
    if (run < 0) continue;
    floor.add(*floorStart);
    game.add(*gameStart);
  }
  const double floorMiB = Median(floor.settledPeakMiB);
  const std::string on = ", " + platform.name;
  PrintPair("Start-up to first paint" + on, game.paintSeconds, floor.paintSeconds, "s", kPaintRatio);
  PrintPair("Start-up until the deferred work has run" + on, game.settledSeconds, floor.settledSeconds, "s",
            kSettledRatio);
  PrintPair("Start-up peak memory at first paint" + on, game.paintPeakMiB, floor.paintPeakMiB, "MiB",
            std::numeric_limits<double>::infinity());
  PrintPair("Start-up peak memory once settled (floor + 5 MiB)" + on, game.settledPeakMiB, floor.settledPeakMiB,
            "MiB", (floorMiB + kExtraMemoryMiB) / floorMiB);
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
