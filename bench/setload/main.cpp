// bench_setload: loading an image set with two bitmaps of about 8 MiB each into the main window,
// against the least a load must do (each bitmap section copied out to a temporary file, read back
// and widened into a 32-bit picture, the file deleted), run by run in turns. Figures without a goal
// compare it with copying the set's bytes alone and show what reading the two bitmap files costs,
// so that a miss can be laid where it belongs.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "app/mainwindow.h"
#include "common/figure.h"
#include "common/immediatedialogs.h"
#include "common/pairs.h"
#include "desktop/filenames.h"
#include "imageset/builder.h"
#include "imageset/format.h"
#include "pictures/bitmapfile.h"

namespace {

// 24 bits a pixel: 15 300 bytes a row, 8 415 054 bytes a file; within the largest picture the game
// reads (8952 x 856).
constexpr QSize kBitmapSize{5100, 550};
constexpr double kLoadRatio = 1.05;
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

// `size` bytes of `from` at `offset` copied to the new file `to`, in the blocks of a plain copy.
bool CopySection(int from, std::int64_t offset, std::int64_t size, const char* to) {
  const int out = ::open(to, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  std::vector<char> block(kCopyBlock);
  bool copied = out >= 0;
  for (std::int64_t done = 0; copied && done < size;) {
    const auto want = static_cast<std::size_t>(std::min<std::int64_t>(size - done, kCopyBlock));
    const ssize_t got = ::pread(from, block.data(), want, offset + done);
    copied = got > 0 && ::write(out, block.data(), static_cast<std::size_t>(got)) == got;
    done += got;
  }
  if (out >= 0 && ::close(out) != 0) copied = false;
  return copied;
}

std::uint32_t Le32(const std::vector<unsigned char>& bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | std::uint32_t(bytes[at + 3]) << 24;
}

// The file read back whole and its bottom-up 24-bit rows widened into a 32-bit picture, pixel by pixel.
QImage WidenRows(const char* name) {
  const int in = ::open(name, O_RDONLY | O_CLOEXEC);
  if (in < 0) return {};
  std::vector<unsigned char> bytes(static_cast<std::size_t>(::lseek(in, 0, SEEK_END)));
  const bool read = ::pread(in, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size());
  ::close(in);
  if (!read || bytes.size() < 54) return {};
  const std::size_t pixels = Le32(bytes, 10);
  const int width = static_cast<int>(Le32(bytes, 18));
  const int height = static_cast<int>(Le32(bytes, 22));
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
  if (pixels + stride * static_cast<std::size_t>(height) > bytes.size()) return {};
  QImage picture(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    const unsigned char* from = bytes.data() + pixels + stride * static_cast<std::size_t>(height - 1 - y);
    auto* to = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < width; ++x, from += 3) to[x] = qRgb(from[2], from[1], from[0]);
  }
  return picture;
}

struct Section {
  std::int64_t offset;
  std::int64_t size;
};

// The floor of a load: each section through a temporary file into a picture, the file deleted.
bool LoadThroughTemporaryFiles(const QString& set, const std::array<Section, 2>& sections, const QString& folder) {
  const int in = ::open(QFile::encodeName(set).constData(), O_RDONLY | O_CLOEXEC);
  bool loaded = in >= 0;
  const QByteArray scratch = QFile::encodeName(folder + "/floor.bmp");
  for (const Section& section : sections) {
    loaded = loaded && CopySection(in, section.offset, section.size, scratch.constData()) &&
             WidenRows(scratch.constData()).size() == kBitmapSize;
    ::unlink(scratch.constData());
  }
  if (in >= 0) ::close(in);
  return loaded;
}

// Reads a bitmap as the playfield does, into the form its strips are kept in.
bool Decode(const QString& fileName) { return !ReadBitmapFile(PathOf(fileName)).image.isNull(); }

bool BothStripsLoaded(MainWindow& window) {
  return window.playfield().picture(Store::PopUp).size() == kBitmapSize &&
         window.playfield().picture(Store::Pie).size() == kBitmapSize;
}

// "--runs N" runs exactly N counted turns, for a quick check of the harness.
PairPlan PlanFrom(int argc, char** argv) {
  PairPlan plan;
  if (argc == 3 && std::strcmp(argv[1], "--runs") == 0) plan.minPairs = plan.maxPairs = std::max(1, std::atoi(argv[2]));
  return plan;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const PairPlan plan = PlanFrom(argc, argv);
  PinToOwnCores();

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

  const std::int64_t setSize = QFileInfo(files->set).size();
  const std::int64_t size2 = QFileInfo(files->bitmap2).size();
  const std::array<Section, 2> sections{Section{kHeaderSize, QFileInfo(files->bitmap1).size()},
                                        Section{setSize - size2, size2}};
  SetLoaderState state;
  std::vector<double> least;
  std::vector<double> copying;
  std::vector<double> loading;
  std::vector<double> decoding;
  bool complete = true;
  const auto turn = [&](bool counted) {
    const double floor =
        Seconds([&] { complete = LoadThroughTemporaryFiles(files->set, sections, folder.path()) && complete; });
    const double copied = Seconds([&] { complete = CopyBytes(files->set, copy) && complete; });
    QFile::remove(copy);
    const double loaded = Seconds([&] { LoadImageSet(PathOf(files->set), window, dialogs, state); });
    const double decoded = Seconds([&] { complete = Decode(files->bitmap1) && Decode(files->bitmap2) && complete; });
    if (counted) {
      least.push_back(floor);
      copying.push_back(copied);
      loading.push_back(loaded);
      decoding.push_back(decoded);
    }
    return complete;
  };
  // The first turn is not counted: it brings the files into the cache for copy and loader alike.
  turn(false);
  RunPairsUntilDecided(
      plan, [&] { return turn(true); },
      [&] {
        return std::vector<WatchedRatios>{{PairRatios(loading, least), kLoadRatio}};
      });
  if (!complete || dialogs.unexpected != 0 || !BothStripsLoaded(window)) {
    std::cerr << "bench_setload: the set was not copied, loaded or decoded as it should be\n";
    return 1;
  }

  PrintFigure({.name = "Set loading, two 8 MiB bitmaps, against each through a temporary file",
               .value = SpreadOf(loading).median,
               .floor = SpreadOf(least).median,
               .unit = "s",
               .maxRatio = kLoadRatio,
               .ratios = PairRatios(loading, least)});
  PrintFigure({.name = "Set loading, against copying its bytes",
               .value = SpreadOf(loading).median,
               .floor = SpreadOf(copying).median,
               .unit = "s",
               .ratios = PairRatios(loading, copying)});
  PrintFigure({.name = "Set loading: reading the two bitmap files alone",
               .value = SpreadOf(decoding).median,
               .floor = SpreadOf(copying).median,
               .unit = "s",
               .ratios = PairRatios(decoding, copying)});
  return 0;
}
