// bench_idle: with no round running the game wakes up no timer. In a window of this process the
// round's timer is stopped after start and after a round, and no timer event arrives while it
// idles; the real game, started under each platform, uses no CPU and does not wake over ten seconds.
#include <QApplication>
#include <QEventLoop>
#include <chrono>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>

#include "app/mainwindow.h"
#include "common/childprocess.h"
#include "common/figure.h"
#include "common/gamewindow.h"
#include "common/platforms.h"

namespace {

using std::chrono::milliseconds;

constexpr double kCpuAllowance = 0.01;  // seconds: one clock tick of the process accounting
constexpr int kTicksOfARound = 341;
constexpr std::chrono::seconds kPaintTimeout{30};

struct Waits {
  milliseconds inWindow{2000};  // timer events counted in this process
  milliseconds settle{1000};    // after the game's first paint, before counting
  milliseconds inGame{10000};   // the game process watched
};

// Counts the timer events of every object but the one that ends the count.
class TimerEventCounter final : public QObject {
 public:
  explicit TimerEventCounter(const QObject& ignored) : ignored_(ignored) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~TimerEventCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
  int count() const { return count_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Timer && watched != &ignored_) ++count_;
    return false;
  }

 private:
  const QObject& ignored_;
  int count_ = 0;
};

// The round from the click on hole 7 to Idle, one tick after another; the game-over dialog closes at once.
void PlayOutARound(MainWindow& window) {
  window.round().press(7);
  for (int tick = 0; window.roundTimer().isActive() && tick < kTicksOfARound; ++tick) window.round().tick();
}

int TimerEventsWhileIdle(milliseconds wait) {
  QTimer end;
  end.setSingleShot(true);
  QEventLoop loop;
  QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
  const TimerEventCounter counter(end);
  end.start(wait);
  loop.exec();
  return counter.count();
}

bool MeasureWindow(milliseconds wait) {
  GameWindow game;
  if (!game.show()) return false;
  MainWindow& window = game.window;
  const ImmediateDialogs& dialogs = game.dialogs;
  int running = window.roundTimer().isActive() ? 1 : 0;
  PlayOutARound(window);
  if (window.round().phase() != GamePhase::Idle || dialogs.unexpected != 0) {
    std::cerr << "bench_idle: the round did not end in Idle\n";
    return false;
  }
  running += window.roundTimer().isActive() ? 1 : 0;
  PrintFigure({.name = "Idle: round timer running, after start and after a round",
               .value = static_cast<double>(running),
               .floor = 0,
               .unit = "times",
               .maxRatio = 0});
  PrintFigure({.name = "Idle: timer events in the window after a round",
               .value = static_cast<double>(TimerEventsWhileIdle(wait)),
               .floor = 0,
               .unit = "events",
               .maxRatio = 0});
  return true;
}

struct Watched {
  const Platform* platform;
  std::unique_ptr<ChildProcess> game;
  double cpu = 0;
  long wakeUps = 0;
};

// The real game under every platform at once: started, left to settle after its first paint,
// then its CPU time and wake-ups over the wait.
bool MeasureGames(const Waits& waits) {
  const Platforms platforms;
  std::vector<Watched> games;
  for (const Platform& platform : platforms.all()) {
    auto game = std::make_unique<ChildProcess>(std::vector<std::string>{GAME_PROGRAM},
                                               WithFirstPaintPlugin(platform, PLUGIN_ROOT));
    // Watched once it has painted and settled: the first-paint plugin's two lines.
    const bool painted = game->awaitLine(kPaintTimeout).has_value();
    if (!painted || !game->awaitLine(kPaintTimeout)) {
      std::cerr << "bench_idle: the game did not paint its window or settle under " << platform.name << '\n';
      return false;
    }
    games.push_back({&platform, std::move(game)});
  }
  std::this_thread::sleep_for(waits.settle);
  for (Watched& watched : games) {
    watched.cpu = watched.game->cpuSeconds();
    watched.wakeUps = watched.game->wakeUps();
  }
  std::this_thread::sleep_for(waits.inGame);
  const double seconds = std::chrono::duration<double>(waits.inGame).count();
  for (Watched& watched : games) {
    if (watched.game->ended()) {
      std::cerr << "bench_idle: the game ended while it was watched under " << watched.platform->name << '\n';
      return false;
    }
    std::ostringstream words;
    words << " over " << seconds << " s, " << watched.platform->name;
    const std::string over = words.str();
    PrintFigure({.name = "Idle: CPU time of the game" + over,
                 .value = watched.game->cpuSeconds() - watched.cpu,
                 .floor = 0,
                 .unit = "s",
                 .maxRatio = kCpuAllowance});
    PrintFigure({.name = "Idle: wake-ups of the game" + over,
                 .value = static_cast<double>(watched.game->wakeUps() - watched.wakeUps),
                 .floor = 0,
                 .unit = "wake-ups",
                 .maxRatio = 0});
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Waits waits;
  if (argc == 2 && std::strcmp(argv[1], "--quick") == 0)
    waits = {milliseconds(200), milliseconds(100), milliseconds(500)};
  const bool window = MeasureWindow(waits.inWindow);
  const bool games = MeasureGames(waits);
  return window && games ? 0 : 1;
}
