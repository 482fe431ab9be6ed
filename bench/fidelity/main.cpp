// bench_fidelity: the wall time of a whole round on the real event loop, from the click on hole 7
// to the game-over dialog (40 countdown ticks and 300 Playing ticks), against the 34.0 s that
// 340 ticks of 100 ms take; the round then runs out to Idle. It plays two rounds at once, each in a
// process of its own: offscreen with the dialog stubbed (closed the moment it opens), and on a
// private Xvfb with the real dialog shown, which the harness closes once it is on the screen.
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <chrono>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/mainwindow.h"
#include "common/childprocess.h"
#include "common/figure.h"
#include "common/gamewindow.h"
#include "common/platforms.h"
#include "game/holeview.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTicksToDialog = 40 + 300;
constexpr int kTicksInAll = kTicksToDialog + 1;  // the Ended tick returns to Idle
constexpr double kExpectedSeconds = 34.0;
constexpr double kTolerance = 0.003;
constexpr int kQuickTickMs = 1;
constexpr std::chrono::seconds kGiveUp{60};
constexpr int kResultFd = 3;

enum class Dialog { Stubbed, Real };

struct Observed {
  Clock::time_point clicked;
  Clock::time_point dialogShown;
  int ticksAtDialog = -1;
  int ticks = 0;
  int dialogs = 0;
};

// The real dialog runs modal until the harness has seen it on the screen and closes it.
void ShowUntilExposed(QDialog& dialog, Observed& round) {
  QTimer::singleShot(0, &dialog, [&dialog, &round] {
    if (QTest::qWaitForWindowExposed(&dialog)) round.dialogShown = Clock::now();
    dialog.reject();
  });
  dialog.exec();
}

// Plays one round in `window` and returns what it saw; the event loop ends when the round's
// timer stops for good (Idle) or after kGiveUp.
Observed PlayRound(MainWindow& window, ImmediateDialogs& dialogs, Dialog dialog) {
  Observed round;
  dialogs.onShow = [&round, dialog](QDialog& shown) {
    round.dialogShown = Clock::now();
    round.ticksAtDialog = round.ticks + 1;  // it opens inside a tick the counter below hears of later
    ++round.dialogs;
    if (dialog == Dialog::Real) ShowUntilExposed(shown, round);
  };
  // Connected after the window's own handler, so it sees the timer as that tick left it.
  QObject::connect(&window.roundTimer(), &QTimer::timeout, &window, [&round, &window] {
    ++round.ticks;
    if (!window.roundTimer().isActive()) QCoreApplication::quit();
  });
  QTimer::singleShot(0, &window, [&round, &window] {
    round.clicked = Clock::now();
    QTest::mouseClick(window.playfield().holeView(7), Qt::LeftButton);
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

// Plays one round in this process; its seconds from the click to the dialog, or a negative number when
// the round did not run as it should.
double PlayOneRound(Dialog dialog, bool quick) {
  GameWindow game;
  if (!game.show()) return -1;
  MainWindow& window = game.window;
  if (quick) window.roundTimer().setInterval(kQuickTickMs);
  const Observed round = PlayRound(window, game.dialogs, dialog);
  if (!Complete(round, game.dialogs)) return -1;
  return std::chrono::duration<double>(round.dialogShown - round.clicked).count();
}

struct Played {
  std::string name;
  std::unique_ptr<ChildProcess> round;
};

// Both rounds at once, each in a child started with "--round stubbed" or "--round real".
bool PlayOnEveryPlatform() {
  const Platforms platforms;
  std::vector<Played> rounds;
  for (const Platform& platform : platforms.all()) {
    const bool real = platform.name != "offscreen";
    rounds.push_back(
        {platform.name + (real ? ", real dialog" : ", dialog stubbed"),
         std::make_unique<ChildProcess>(
             std::vector<std::string>{"/proc/self/exe", "--round", real ? "real" : "stubbed"}, platform.environment)});
  }
  bool complete = true;
  for (Played& played : rounds) {
    const auto line = played.round->awaitLine(kGiveUp);
    const double seconds = line ? std::strtod(line->c_str(), nullptr) : -1;
    if (seconds <= 0) {
      std::cerr << "bench_fidelity: the round " << played.name << " did not end as it should\n";
      complete = false;
      continue;
    }
    std::cout << "round, " << played.name << ": " << seconds << " s from the click to the dialog, relative error "
              << (seconds / kExpectedSeconds - 1) * 100 << " %\n";
    PrintFigure({.name = "Round on the event loop, click to game over, " + played.name,
                 .value = seconds,
                 .floor = kExpectedSeconds,
                 .unit = "s",
                 .minRatio = 1 - kTolerance,
                 .maxRatio = 1 + kTolerance});
  }
  return complete;
}

}  // namespace

// No argument: both rounds, measured. "--round stubbed|real": one round here, its seconds to
// descriptor 3. "--quick": one round here at a 1 ms tick, measuring nothing.
int main(int argc, char** argv) {
  const bool quick = argc == 2 && std::strcmp(argv[1], "--quick") == 0;
  if (argc == 1) return PlayOnEveryPlatform() ? 0 : 1;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const bool real = argc == 3 && std::strcmp(argv[2], "real") == 0;
  const double seconds = PlayOneRound(real ? Dialog::Real : Dialog::Stubbed, quick);
  if (!quick) {
    const std::string line = std::to_string(seconds) + '\n';
    if (::write(kResultFd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 1;
  }
  return seconds > 0 ? 0 : 1;
}
