// bench_fidelity: the wall time of a whole round on the real event loop, from the click on hole 7
// to the game-over dialog (40 countdown ticks and 300 Playing ticks), against the 34.0 s that
// 340 ticks of 100 ms take. The dialog is closed at once; the round then runs out to Idle.
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <chrono>
#include <cstring>
#include <iostream>

#include "app/mainwindow.h"
#include "common/figure.h"
#include "common/gamewindow.h"
#include "game/picturebox.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTicksToDialog = 40 + 300;
constexpr int kTicksInAll = kTicksToDialog + 1;  // the Ended tick returns to Idle
constexpr double kExpectedSeconds = 34.0;
constexpr double kTolerance = 0.003;
constexpr int kQuickTickMs = 1;
constexpr std::chrono::seconds kGiveUp{60};

struct Observed {
  Clock::time_point clicked;
  Clock::time_point dialogShown;
  int ticksAtDialog = -1;
  int ticks = 0;
  int dialogs = 0;
};

// Plays one round in `window` and returns what it saw; the event loop ends when the round's
// timer stops for good (Idle) or after kGiveUp.
Observed PlayRound(MainWindow& window, ImmediateDialogs& dialogs) {
  Observed round;
  dialogs.onShow = [&round](QDialog&) {
    round.dialogShown = Clock::now();
    round.ticksAtDialog = round.ticks + 1;  // it opens inside a tick the counter below hears of later
    ++round.dialogs;
  };
  // Connected after the window's own handler, so it sees the timer as that tick left it.
  QObject::connect(&window.roundTimer(), &QTimer::timeout, &window, [&round, &window] {
    ++round.ticks;
    if (!window.roundTimer().isActive()) QCoreApplication::quit();
  });
  QTimer::singleShot(0, &window, [&round, &window] {
    round.clicked = Clock::now();
    QTest::mouseClick(window.playfield().HoleImage(7), Qt::LeftButton);
  });
  QTimer::singleShot(kGiveUp, &window, [] { QCoreApplication::exit(1); });
  QCoreApplication::exec();
  return round;
}

bool Complete(const Observed& round, const ImmediateDialogs& dialogs) {
  if (round.dialogs == 1 && round.ticksAtDialog == kTicksToDialog && round.ticks == kTicksInAll &&
      dialogs.unexpected == 0)
    return true;
  std::cerr << "bench_fidelity: the round did not run as it should: " << round.ticksAtDialog
            << " ticks before the dialog (" << kTicksToDialog << " expected), " << round.ticks << " in all ("
            << kTicksInAll << "), " << round.dialogs << " dialogs\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const bool quick = argc == 2 && std::strcmp(argv[1], "--quick") == 0;

  GameWindow game;
  if (!game.show()) return 1;
  MainWindow& window = game.window;
  ImmediateDialogs& dialogs = game.dialogs;
  if (quick) window.roundTimer().setInterval(kQuickTickMs);

  const Observed round = PlayRound(window, dialogs);
  if (!Complete(round, dialogs)) return 1;
  if (quick) return 0;

  const double seconds = std::chrono::duration<double>(round.dialogShown - round.clicked).count();
  std::cout << "round: " << seconds << " s from the click to the dialog, relative error "
            << (seconds / kExpectedSeconds - 1) * 100 << " %\n";
  PrintFigure({.name = "Round on the event loop, click to game over",
               .value = seconds,
               .floor = kExpectedSeconds,
               .unit = "s",
               .minRatio = 1 - kTolerance,
               .maxRatio = 1 + kTolerance});
  return 0;
}
