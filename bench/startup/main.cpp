// bench_startup: from process start to the first complete paint of the game's main window and on to
// the end of the work it leaves for after that paint, and the game's memory at both points, against
// the widget floor: a plain Qt program with the same widget tree and built-in pictures, what the first
// paint must show. A program that shows one empty window of the same size gives ratios without a goal.
// All are started alike under each platform, in turns, until the ratios are decided; the first-paint
// plugin tells when the window is painted and when the program has settled, and the private memory the
// program has made by then. The peak resident memory, mapped files included, is shown without a goal: how
// much of a mapped file is resident follows the kernel's page cache more than the program (on kernels
// that cache files in large folios, a touch of one page maps its whole folio, so the same binary of the
// game was seen with 0.8 and with 1.5 MiB of itself resident in two starts a minute apart).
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
#include "common/pairs.h"
#include "common/platforms.h"

namespace {

constexpr double kPaintRatio = 1.02;
constexpr double kSettledRatio = 1.05;
constexpr double kExtraMemoryMiB = 0.5;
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
  double settledPrivateMiB = 0;
};

struct Series {
  std::vector<double> paintSeconds;
  std::vector<double> settledSeconds;
  std::vector<double> paintPeakMiB;
  std::vector<double> settledPeakMiB;
  std::vector<double> settledPrivateMiB;

  void add(const Start& start) {
    paintSeconds.push_back(start.paintSeconds);
    settledSeconds.push_back(start.settledSeconds);
    paintPeakMiB.push_back(start.paintPeakMiB);
    settledPeakMiB.push_back(start.settledPeakMiB);
    settledPrivateMiB.push_back(start.settledPrivateMiB);
  }
};

// The numbers after `word` and a space in the plugin's line, or nothing.
std::optional<std::vector<double>> Reported(const std::optional<std::string>& line, const std::string& word,
                                            std::size_t count) {
  if (!line || !line->starts_with(word + ' ')) return std::nullopt;
  std::vector<double> numbers;
  const char* next = line->c_str() + word.size();
  for (char* end = nullptr; numbers.size() < count; next = end) {
    numbers.push_back(std::strtod(next, &end));
    if (end == next) return std::nullopt;
  }
  return numbers;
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
  const auto paintPeakKiB = Reported(child.awaitLine(kPaintTimeout), "painted", 1);
  const auto painted = std::chrono::steady_clock::now();
  const auto settled = Reported(child.awaitLine(kPaintTimeout), "settled", 2);
  const auto peakKiB = child.finish(SIGKILL);
  if (!paintPeakKiB || !settled || !peakKiB) {
    std::cerr << "bench_startup: " << program << " did not paint its window or did not settle\n";
    return std::nullopt;
  }
  return Start{.paintSeconds = std::chrono::duration<double>(painted - begin).count(),
               .settledSeconds = SecondsSince(begin, (*settled)[0]),
               .paintPeakMiB = (*paintPeakKiB)[0] / kKiBPerMiB,
               .settledPeakMiB = static_cast<double>(*peakKiB) / kKiBPerMiB,
               .settledPrivateMiB = (*settled)[1] / kKiBPerMiB};
}

void PrintPair(const std::string& name, const std::vector<double>& game, const std::vector<double>& floor,
               const std::string& unit, double maxRatio = std::numeric_limits<double>::infinity()) {
  PrintFigure({.name = name,
               .value = Median(game),
               .floor = Median(floor),
               .unit = unit,
               .maxRatio = maxRatio,
               .ratios = PairRatios(game, floor)});
}

// The programs take turns, so that a slow spell of the machine falls on all, and each figure is the
// median of the ratios of the turns; the first start of each is not counted and leaves the file cache
// warm for the others.
bool MeasurePlatform(const Platform& platform, const PairPlan& plan) {
  const Environment environment = WithFirstPaintPlugin(platform, PLUGIN_ROOT);
  Series game;
  Series widgets;
  Series empty;
  const auto turn = [&](bool counted) {
    const auto emptyStart = StartOnce(FLOOR_PROGRAM, environment);
    const auto widgetStart = StartOnce(WIDGET_FLOOR_PROGRAM, environment);
    const auto gameStart = StartOnce(GAME_PROGRAM, environment);
    if (!emptyStart || !widgetStart || !gameStart) return false;
    if (counted) {
      empty.add(*emptyStart);
      widgets.add(*widgetStart);
      game.add(*gameStart);
    }
    return true;
  };
  if (!turn(false)) return false;
  const bool measured = RunPairsUntilDecided(
      plan, [&] { return turn(true); },
      [&] {
        return std::vector<WatchedRatios>{{PairRatios(game.paintSeconds, widgets.paintSeconds), kPaintRatio},
                                          {PairRatios(game.settledSeconds, widgets.settledSeconds), kSettledRatio}};
      });
  if (!measured) return false;
  const double floorMiB = Median(widgets.settledPrivateMiB);
  const std::string on = ", " + platform.name;
  PrintPair("Start-up to first paint, against the widget floor" + on, game.paintSeconds, widgets.paintSeconds, "s",
            kPaintRatio);
  PrintPair("Start-up until the deferred work has run, against the widget floor" + on, game.settledSeconds,
            widgets.settledSeconds, "s", kSettledRatio);
  PrintPair("Start-up private memory once settled (widget floor + 0.5 MiB)" + on, game.settledPrivateMiB,
            widgets.settledPrivateMiB, "MiB", (floorMiB + kExtraMemoryMiB) / floorMiB);
  PrintPair("Start-up peak resident memory once settled, mapped files included" + on, game.settledPeakMiB,
            widgets.settledPeakMiB, "MiB");
  PrintPair("Start-up peak resident memory at first paint, mapped files included" + on, game.paintPeakMiB,
            widgets.paintPeakMiB, "MiB");
  PrintPair("Start-up to first paint, against an empty window" + on, game.paintSeconds, empty.paintSeconds, "s");
  PrintPair("Start-up until the deferred work has run, against an empty window" + on, game.settledSeconds,
            empty.settledSeconds, "s");
  PrintPair("Start-up private memory once settled, against an empty window" + on, game.settledPrivateMiB,
            empty.settledPrivateMiB, "MiB");
  return true;
}

// "--runs N" runs exactly N counted turns, for a quick check of the harness.
PairPlan PlanFrom(int argc, char** argv) {
  PairPlan plan;
  if (argc == 3 && std::strcmp(argv[1], "--runs") == 0) {
    plan.minPairs = plan.maxPairs = std::max(1, std::atoi(argv[2]));
  }
  return plan;
}

}  // namespace

int main(int argc, char** argv) {
  const PairPlan plan = PlanFrom(argc, argv);
  PinToOwnCores();
  const Platforms platforms;
  bool complete = true;
  for (const Platform& platform : platforms.all()) complete = MeasurePlatform(platform, plan) && complete;
  return complete ? 0 : 1;
}
