// bench_roundtick: the Playing tick at its real cadence, in a real round of the unchanged game on a
// private Xvfb, against the tick's widget floor: a plain Qt program with the main window's widget tree
// that changes the same regions every 100 ms (floor.cpp). A window of 50 ticks of the game, then the
// floor replaying the regions the game repainted in it, make one pair; the game is stopped while the
// floor runs. Each figure is the median of the pairs' ratios of CPU time: the game's and the X
// server's together, and the game's alone.
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "common/childprocess.h"
#include "common/figure.h"
#include "common/median.h"
#include "common/pairs.h"
#include "common/platforms.h"

namespace {

constexpr int kTicksAWindow = 50;
constexpr int kWindowsARound = 4;
constexpr double kBothRatio = 1.05;
constexpr double kGameRatio = 1.1;
constexpr std::chrono::seconds kLineTimeout{60};

// CPU seconds of one window: the program's own, and the X server's over the same time.
struct Window {
  double program = 0;
  double server = 0;
};

struct Series {
  std::vector<double> both;
  std::vector<double> program;
  std::vector<double> server;
  void add(const Window& window) {
    both.push_back((window.program + window.server) / kTicksAWindow);
    program.push_back(window.program / kTicksAWindow);
    server.push_back(window.server / kTicksAWindow);
  }
};

std::optional<double> Reported(const std::optional<std::string>& line, const std::string& word) {
  if (!line || !line->starts_with(word + ' ')) return std::nullopt;
  return std::strtod(line->c_str() + word.size() + 1, nullptr) / 1e9;
}

// The "begin" and "end" lines of one window from `child`, with the server's CPU time at each.
std::optional<Window> AwaitWindow(ChildProcess& child, const ChildProcess& server) {
  const auto begin = Reported(child.awaitLine(kLineTimeout), "begin");
  const double serverBegin = server.preciseCpuSeconds();
  const auto end = Reported(child.awaitLine(kLineTimeout), "end");
  const double serverEnd = server.preciseCpuSeconds();
  if (!begin || !end) return std::nullopt;
  return Window{*end - *begin, serverEnd - serverBegin};
}

Environment WithRoundWatch(const Platform& platform, const std::string& record) {
  Environment environment = {{"QT_PLUGIN_PATH", PLUGIN_ROOT},
                             {"QT_QPA_GENERIC_PLUGINS", "roundwatch"},
                             {"BENCH_ROUND_FD", "3"},
                             {"BENCH_ROUND_RECORD", record}};
  environment.insert(platform.environment.begin(), platform.environment.end());
  return environment;
}

class Rounds {
 public:
  Rounds(const Platform& platform, const ChildProcess& server, std::string record)
      : platform_(platform), server_(server), record_(std::move(record)) {}

  // One window of the game, then the floor's replay of it; a new round when the last one is used up.
  bool pair() {
    if (!game_ || windows_ == kWindowsARound) startRound();
    const auto played = AwaitWindow(*game_, server_);
    const bool gameEnded = game_->ended();
    game_->pause();
    ChildProcess floor(
        {FLOOR_PROGRAM, record_},
        {{"BENCH_ROUND_FD", "3"}, {"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", platform_.environment.at("DISPLAY")}});
    const auto replayed = AwaitWindow(floor, server_);
    const bool floorEnded = floor.ended();
    floor.finish(SIGKILL);
    game_->resume();
    ++windows_;
    if (!played || !replayed) {
      std::cerr << "bench_roundtick: " << (played ? "the floor" : "the game") << " did not run its window ("
                << ((played ? floorEnded : gameEnded) ? "it had ended" : "it was still running") << ")\n";
      return false;
    }
    game.add(*played);
    floorSeries.add(*replayed);
    return true;
  }

  Series game;
  Series floorSeries;

 private:
  void startRound() {
    if (game_) game_->finish(SIGKILL);
    game_ = std::make_unique<ChildProcess>(std::vector<std::string>{GAME_PROGRAM}, WithRoundWatch(platform_, record_));
    windows_ = 0;
  }

  const Platform& platform_;
  const ChildProcess& server_;
  std::string record_;
  std::unique_ptr<ChildProcess> game_;
  int windows_ = 0;
};

void PrintPairs(const std::string& name, const std::vector<double>& game, const std::vector<double>& floor,
                double maxRatio = std::numeric_limits<double>::infinity()) {
  PrintFigure({.name = name,
               .value = Median(game),
               .floor = Median(floor),
               .unit = "s",
               .maxRatio = maxRatio,
               .ratios = PairRatios(game, floor)});
}

PairPlan PlanFrom(int argc, char** argv) {
  PairPlan plan{.minPairs = 12, .maxPairs = 40, .halfWidth = 0.02, .checkEvery = 4};
  if (argc == 3 && std::strcmp(argv[1], "--runs") == 0) plan.minPairs = plan.maxPairs = std::max(1, std::atoi(argv[2]));
  return plan;
}

}  // namespace

int main(int argc, char** argv) {
  const PairPlan plan = PlanFrom(argc, argv);
  PinToOwnCores();
  const Platforms platforms;
  if (!platforms.xServer()) {
    std::cout << "bench_roundtick: no Xvfb, so no X server to measure; no figure\n";
    return 0;
  }
  const Platform& xvfb = platforms.all().back();
  char folder[] = "/tmp/bench-roundtick-XXXXXX";
  if (!::mkdtemp(folder)) return 1;
  const std::string record = std::string(folder) + "/regions";
  Rounds rounds(xvfb, *platforms.xServer(), record);
  const bool measured = RunPairsUntilDecided(
      plan, [&] { return rounds.pair(); },
      [&] {
        return std::vector<WatchedRatios>{{PairRatios(rounds.game.both, rounds.floorSeries.both), kBothRatio},
                                          {PairRatios(rounds.game.program, rounds.floorSeries.program), kGameRatio}};
      });
  std::remove(record.c_str());
  ::rmdir(folder);
  if (!measured) return 1;
  PrintPairs("Playing tick at 100 ms, game and X server CPU, against the widget floor, Xvfb", rounds.game.both,
             rounds.floorSeries.both, kBothRatio);
  PrintPairs("Playing tick at 100 ms, game CPU alone, against the widget floor, Xvfb", rounds.game.program,
             rounds.floorSeries.program, kGameRatio);
  PrintPairs("Playing tick at 100 ms, X server CPU alone, against the widget floor, Xvfb", rounds.game.server,
             rounds.floorSeries.server);
  return 0;
}
