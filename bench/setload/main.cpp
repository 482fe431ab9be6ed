// bench_setload: loading an image set with two bitmaps of about 8 MiB each into the main window,
// against copying the same set file in this process (reading it and writing it to a new file), run
// by run in turns. A figure without a goal shows what reading the two bitmap files alone costs, so
// that a miss can be laid where it belongs.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "app/mainwindow.h"
#include "common/figure.h"
#include "common/immediatedialogs.h"
#include "pictures/bitmapfile.h"
#include "desktop/filenames.h"
#include "imageset/builder.h"

namespace {

// 24 bits a pixel: 5100 bytes a row, 8 415 054 bytes a file.
constexpr QSize kBitmapSize{1700, 1650};
constexpr int kRuns = 30;
constexpr double kLoadRatio = 2;
constexpr std::size_t kCopyBlock = 1 << 20;

QImage Pattern(int seed) {
  QImage image(kBitmapSize, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) row[x] = qRgb((x * 7 + seed) & 0xFF, (y * 3 + seed) & 0xFF, (x ^ y) & 0xFF);
  }
  return image;
}

struct TestSet {
  QString bitmap1;
  QString bitmap2;
  QString set;
};

// Two bitmaps and the set built from them by the game's own builder, in `folder`.
std::optional<TestSet> MakeSet(const QString& folder) {
  const TestSet files{folder + "/popup.bmp", folder + "/pie.bmp", folder + "/bench.SET"};
  if (!Pattern(1).save(files.bitmap1, "BMP") || !Pattern(2).save(files.bitmap2, "BMP")) return std::nullopt;
  BuildRequest request{.bitmap1 = files.bitmap1.toStdString(),
                       .bitmap2 = files.bitmap2.toStdString(),
                       .output = files.set.toStdString(),
                       .record = {}};
  request.record.setName = "Bench";
  const BuildResult built = BuildImageSet(request, {});
  if (built.outcome != BuildOutcome::Done) {
    std::cerr << "bench_setload: the set could not be built: " << built.detail << '\n';
    return std::nullopt;
  }
  return files;
}

template <typename Work>
double Seconds(Work&& work) {
  const auto begin = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// The floor: the set's bytes read and written to a new file, as a copying program does, without the
// start of a process.
bool CopyBytes(const QString& from, const QString& to) {
  const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
  const int out = ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  std::vector<char> block(kCopyBlock);
  bool copied = in >= 0 && out >= 0;
  for (ssize_t got = copied ? ::read(in, block.data(), block.size()) : 0; got != 0;
       got = ::read(in, block.data(), block.size())) {
    copied = got > 0 && ::write(out, block.data(), static_cast<std::size_t>(got)) == got;
    if (!copied) break;
  }
  if (in >= 0) ::close(in);
  if (out >= 0 && ::close(out) != 0) copied = false;
  return copied;
}

// Reads a bitmap as the playfield does, into the form its strips are kept in.
bool Decode(const QString& fileName) { return !ReadBitmapFile(PathOf(fileName)).image.isNull(); }

bool BothStripsLoaded(MainWindow& window) {
  return window.playfield().picture(Store::PopUp).size() == kBitmapSize &&
         window.playfield().picture(Store::Pie).size() == kBitmapSize;
}

int RunsFrom(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--runs") == 0) return std::max(1, std::atoi(argv[2]));
  return kRuns;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int runs = RunsFrom(argc, argv);

  const QTemporaryDir folder;
  if (!folder.isValid()) return 1;
  // The loader's temporary bitmaps and the floor's copy go to the same file system.
  qputenv("TEMP", QFile::encodeName(folder.path()));
  const auto files = MakeSet(folder.path());
  if (!files) return 1;
  const QString copy = folder.path() + "/copy.SET";

  ImmediateDialogs dialogs;
  MainWindow window(dialogs, {});
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;

  SetLoaderState state;
  std::vector<double> copying;
  std::vector<double> loading;
  std::vector<double> decoding;
  bool complete = true;
  // The first round is not counted: it brings the files into the cache for copy and loader alike.
  for (int run = -1; run < runs; ++run) {
    const double copied = Seconds([&] {
      complete = CopyBytes(files->set, copy) && complete;
    });
    QFile::remove(copy);
    const double loaded = Seconds([&] { LoadImageSet(PathOf(files->set), window, dialogs, state); });
    const double decoded = Seconds([&] { complete = Decode(files->bitmap1) && Decode(files->bitmap2) && complete; });
    if (run < 0) continue;
    copying.push_back(copied);
    loading.push_back(loaded);
    decoding.push_back(decoded);
  }
  if (!complete || dialogs.unexpected != 0 || !BothStripsLoaded(window)) {
    std::cerr << "bench_setload: the set was not copied, loaded or decoded as it should be\n";
    return 1;
  }

  PrintFigure({.name = "Set loading, two 8 MiB bitmaps, against copying its bytes",
               .value = SpreadOf(loading).median,
               .floor = SpreadOf(copying).median,
               .unit = "s",
               .maxRatio = kLoadRatio,
               .ratios = PairRatios(loading, copying)});
  PrintFigure({.name = "Set loading: reading the two bitmap files alone",
               .value = SpreadOf(decoding).median,
               .floor = SpreadOf(copying).median,
               .unit = "s",
               .ratios = PairRatios(decoding, copying)});
  return 0;
}
