// bench_setbuild: the wizard's build of a set from two 8 MiB bitmaps, gauge and event
// processing included, against cat writing the same two files into one.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

#include "common/figure.h"
#include "desktop/cursorregistry.h"
#include "desktop/userdialogs.h"
#include "imageset/setwizard.h"

extern char** environ;

namespace {

constexpr double kGoal = 2.0;  // the wizard may take at most twice as long as cat

using Clock = std::chrono::steady_clock;

// The user who answers nothing and reads every box at once.
class SilentDialogs final : public UserDialogs {
 public:
  QString lastBox;
  std::optional<QString> askFile(QWidget*, const FileQuestion&) override { return std::nullopt; }
  void errorBox(QWidget*, const QString& title, const QString&) override { lastBox = title; }
  void showModal(QDialog&) override {}
};

struct Options {
  int repetitions = 30;
  qint64 mebibytes = 8;
};

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    if (name == "--repetitions") options.repetitions = std::max(1, std::atoi(argv[i + 1]));
    if (name == "--mebibytes") options.mebibytes = std::max(1, std::atoi(argv[i + 1]));
  }
  return options;
}

bool WriteNoise(const QString& name, qint64 size) {
  QByteArray bytes(size, Qt::Uninitialized);
  for (qint64 i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 2654435761U) >> 13);
  QFile file(name);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == size;
}

// Whether `out` holds at least the two bitmaps, so that a run that wrote nothing is not counted.
bool Holds(const QString& out, qint64 bitmapBytes) { return QFileInfo(out).size() >= 2 * bitmapBytes; }

// Seconds for Next on the cursor page: the progress page, the whole build and the close. The output
// of the run before is emptied first and the box of the run before forgotten, so that only a build
// that wrote the whole set and said "Done." counts.
double WizardBuild(SetWizard& wizard, SilentDialogs& dialogs, const QString& one, const QString& two,
                   const QString& out) {
  auto* popUpStripEdit = wizard.findChild<QLineEdit*>(QStringLiteral("popUpStripEdit"));
  auto* pieStripEdit = wizard.findChild<QLineEdit*>(QStringLiteral("pieStripEdit"));
  auto* outputEdit = wizard.findChild<QLineEdit*>(QStringLiteral("outputEdit"));
  if (!popUpStripEdit || !pieStripEdit || !outputEdit) return -1;
  if (QFile::exists(out) && !QFile::resize(out, 0)) return -1;
  dialogs.lastBox.clear();
  wizard.show();
  popUpStripEdit->setText(one);
  pieStripEdit->setText(two);
  outputEdit->setText(out);
  wizard.goNext();
  wizard.goNext();
  const auto start = Clock::now();
  wizard.goNext();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (dialogs.lastBox != QStringLiteral("Done.") || !Holds(out, QFileInfo(one).size())) return -1;
  return seconds;
}

// Seconds for `cat one two > out`, process start included, as a shell would run it.
double Cat(const QString& one, const QString& two, const QString& out) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const QByteArray outName = QFile::encodeName(out);
  posix_spawn_file_actions_addopen(&actions, 1, outName.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  QByteArray a = QFile::encodeName(one);
  QByteArray b = QFile::encodeName(two);
  char cat[] = "cat";
  char* args[] = {cat, a.data(), b.data(), nullptr};
  const auto start = Clock::now();
  pid_t child = 0;
  int status = 0;
  const bool ran = posix_spawnp(&child, "cat", &actions, nullptr, args, environ) == 0 &&
                   waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  return ran && Holds(out, QFileInfo(one).size()) ? seconds : -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const Options options = ParseOptions(argc, argv);
  QTemporaryDir folder;
  const QString one = folder.filePath("pict1.bmp");
  const QString two = folder.filePath("pict2.bmp");
  const qint64 size = options.mebibytes * 1024 * 1024;
  if (!folder.isValid() || !WriteNoise(one, size) || !WriteNoise(two, size)) {
    std::cerr << "bench_setbuild: cannot write the bitmaps\n";
    return 1;
  }

  SilentDialogs dialogs;
  CursorRegistry cursors;
  SetWizard wizard(dialogs, cursors);
  std::vector<double> builds;
  std::vector<double> cats;
  // A first pair only warms the caches and creates the two outputs, so that every measured run
  // replaces its file; alternating runs then share whatever the machine is doing meanwhile.
  WizardBuild(wizard, dialogs, one, two, folder.filePath("wizard.set"));
  Cat(one, two, folder.filePath("cat.set"));
  for (int i = 0; i < options.repetitions; ++i) {
    builds.push_back(WizardBuild(wizard, dialogs, one, two, folder.filePath("wizard.set")));
    cats.push_back(Cat(one, two, folder.filePath("cat.set")));
  }
  if (*std::min_element(builds.begin(), builds.end()) < 0 || *std::min_element(cats.begin(), cats.end()) < 0) {
    std::cerr << "bench_setbuild: a build or a cat failed\n";
    return 1;
  }
  PrintFigure({.name = "set build, two " + std::to_string(options.mebibytes) + " MiB bitmaps, wizard vs cat",
               .value = SpreadOf(builds).median,
               .floor = SpreadOf(cats).median,
               .unit = "s",
               .maxRatio = kGoal,
               .ratios = PairRatios(builds, cats)});
  return 0;
}
