// Program entry: the help and version answers, the display check, the main window and how the
// other two are made, the event loop.
#include <QApplication>
#include <QDialog>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/mainwindow.h"
#include "app/programinfo.h"
#include "desktop/centreonscreen.h"
#include "desktop/gamecursors.h"
#include "desktop/mainframe.h"
#include "desktop/modalframe.h"
#include "desktop/runtimefolder.h"
#include "desktop/userdialogs.h"
#include "desktop/windowsystem.h"
#include "gameover/gameoverdialog.h"
#include "gameover/openlink.h"
#include "imageset/setwizard.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
constexpr const char* kUsage =
    "Usage: splatto [-s SETFILE | -K SETFILE | POPUP.BMP [PIE.BMP]]\n"
    "A small arcade game: click the centre hole to start, then hit the face with pies.\n"
    "  -s SETFILE, -K SETFILE  load an image set at start (without a file: ask for one)\n"
    "  POPUP.BMP [PIE.BMP]     replace the pop-up strip and the pie strip with bitmap files\n"
    "  -h, --help              show this help and exit\n"
    "  --version               show the version and exit\n"
    "Right-click, Menu key or Shift+F10: game menu\n";

// -h, --help and --version answer on standard output and end the program; every other argument
// is the game's.
bool AnsweredInfoRequest(int argc, char** argv) {
  if (argc < 2) return false;
  if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
    std::fputs((kUsage + HelpFooter()).c_str(), stdout);
    return true;
  }
  if (std::strcmp(argv[1], "--version") == 0) {
    std::fputs(VersionText("splatto").c_str(), stdout);
    return true;
  }
  return false;
}

// The game ignores what it does not know; an unknown option still gets one line, so that a typo
// is no mystery. Only the first two arguments count, and after -s or -K the second is a file.
void WarnAboutUnknownOption(const QStringList& arguments) {
  const QStringList counted = arguments.mid(1, 2);
  if (counted.value(0) == QLatin1String("-s") || counted.value(0) == QLatin1String("-K")) return;
  for (const QString& argument : counted) {
    if (argument.size() > 1 && argument.startsWith(QLatin1Char('-'))) {
      std::fprintf(stderr, "splatto: unknown option '%s' ignored; see 'splatto --help'\n", qPrintable(argument));
      return;
    }
  }
}

[[maybe_unused]] bool PlatformOnCommandLine(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "-platform") == 0) return true;
  return false;
}

// Qt cannot start without a display and then aborts with advice about reinstalling; this says
// what is missing instead. A platform chosen through QT_QPA_PLATFORM or -platform is Qt's to try.
bool DisplayMissing([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    if (!qEnvironmentVariableIsEmpty(name)) return false;
  return !PlatformOnCommandLine(argc, argv);
#else
  return false;
#endif
}

// Qt aborts just as loudly when DISPLAY names an X server that does not answer. While Qt starts,
// its word that it could not connect is kept back, and the abort that follows becomes one line
// and exit status 1; any other message goes on as Qt would give it. Asking the server first, on
// a connection of its own, would cost the first picture the server's clean-up of that client.
bool gDisplayUnreachable = false;
QtMessageHandler gQtHandler = nullptr;

void WatchForUnreachableDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("could not connect to display"))) {
    gDisplayUnreachable = true;
    return;
  }
  if (gDisplayUnreachable) {
    if (type != QtFatalMsg) return;
    std::fprintf(stderr, "splatto: cannot reach the graphical display \"%s\"\n", qgetenv("DISPLAY").constData());
    std::_Exit(1);
  }
  gQtHandler(type, context, message);
}

// Watches Qt's messages while it lives: around the start of the application object.
class DisplayWatch {
 public:
  DisplayWatch() { gQtHandler = qInstallMessageHandler(WatchForUnreachableDisplay); }
  ~DisplayWatch() { qInstallMessageHandler(gQtHandler); }
  DisplayWatch(const DisplayWatch&) = delete;
  DisplayWatch& operator=(const DisplayWatch&) = delete;
};

// The application object, made while its start is watched.
std::unique_ptr<QApplication> StartQt(int& argc, char** argv) {
  const DisplayWatch watch;
  return std::make_unique<QApplication>(argc, argv);
}

// With an X display the game runs on X11, through XWayland in a Wayland session: there it can
// centre its window, and the window manager draws the desktop's own frames. Without one it runs
// on Wayland. QT_QPA_PLATFORM, or -platform, chooses otherwise. Naming one platform, not a list
// to try, keeps Qt from warning about the first one that fails. Returns whether the choice was
// put into the environment.
bool ChoosePlatform() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return false;
  return qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "wayland" : "xcb");
#else
  return false;
#endif
}
// The game is a program of the Windows subsystem, which starts with no console: started from one
// without its output redirected, it writes --help, --version and its warnings there.
void UseParentConsole() {
#ifdef Q_OS_WIN
  if (::GetStdHandle(STD_OUTPUT_HANDLE) != nullptr || !::AttachConsole(ATTACH_PARENT_PROCESS)) return;
  [[maybe_unused]] std::FILE* out = std::freopen("CONOUT$", "w", stdout);
  [[maybe_unused]] std::FILE* err = std::freopen("CONOUT$", "w", stderr);
#endif
}

// The parameters as the system gave them, less the options QApplication has taken out. On Linux
// file names are bytes, whatever the locale decodes. Windows gives argv in its ANSI code page,
// which cannot spell every name; Qt reads the wide command line, kept here as UTF-8.
std::vector<std::string> GameArguments([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
#ifdef Q_OS_WIN
  std::vector<std::string> arguments;
  for (const QString& argument : QApplication::arguments()) arguments.push_back(argument.toStdString());
  return arguments;
#else
  return {argv, argv + argc};
#endif
}
}  // namespace

int main(int argc, char** argv) {
  UseParentConsole();
  if (AnsweredInfoRequest(argc, argv)) return 0;
  if (DisplayMissing(argc, argv)) {
    std::fputs("splatto: no graphical display (DISPLAY is not set)\n", stderr);
    return 1;
  }
  const bool chosePlatform = ChoosePlatform();
  RuntimeFolderStandIn runtimeFolder;
  const std::unique_ptr<QApplication> app = StartQt(argc, argv);
  runtimeFolder.end();
  // Programs the game starts, the browser among them, see the environment it was given.
  if (chosePlatform) qunsetenv("QT_QPA_PLATFORM");
  WarnAboutUnknownOption(QApplication::arguments());

  QtUserDialogs dialogs;
  MainWindow mainWindow(dialogs, GameArguments(argc, argv));
  mainWindow.openLink = [](const QString& address, bool mail) { OpenLink(address, mail); };
  // Children of the main window, so that window managers keep them in front of it.
  std::unique_ptr<GameOverDialog> gameOverDialog;
  mainWindow.makeGameOverDialogWith([&]() -> GameOverDialog& {
    gameOverDialog = std::make_unique<GameOverDialog>(&mainWindow);
    KeepInReach(*gameOverDialog);
    gameOverDialog->openLink = mainWindow.openLink;
    return *gameOverDialog;
  });
  std::unique_ptr<SetWizard> wizard;
  mainWindow.makeWizardWith([&]() -> QDialog& {
    wizard = std::make_unique<SetWizard>(dialogs, mainWindow.cursors(), &mainWindow);
    KeepInReach(*wizard);
    return *wizard;
  });
  // The menu's texts, too, are drawn where the system has no font; out of the first paint's way.
  mainWindow.finishStartUpAfterFirstPaint([] { QApplication::setWindowIcon(ApplicationIcon()); });

  CentreOnScreenOnceFramed(mainWindow);
  mainWindow.show();
  GiveFixedFrame(mainWindow);
  return app->exec();
}
