// The tick's widget floor: the main window's widget tree, changing every 100 ms the regions that the
// game's holes and counters repainted in a recorded window of Playing ticks, through the same platform
// and backing store, with no game code. The record's paints are replayed tick by tick as the game made
// them, one tick's paints at each 100 ms. Each change copies rows out of a frame of the built-in pop-up
// strip, a different frame from tick to tick, so that the pixels change as a frame's do. It writes
// "begin <ns>" and "end <ns>" with its CPU time to the descriptor named by BENCH_ROUND_FD around the replay.
#include <unistd.h>

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "common/floorwindow/floorwindow.h"

namespace {

constexpr int kTickMs = 100;
constexpr int kStartDelayMs = 300;
// A tick's paints come within a few milliseconds of each other; the next tick's come a period later.
constexpr qint64 kNewTickGapMs = kTickMs / 2;

struct Change {
  FloorPicture* picture;
  QRect area;
};

using Tick = std::vector<Change>;

// The record's paints, a tick's together. Grouped by the 100 ms slot they fell in, a tick that came
// late would share its slot with the next one and the floor would flush fewer times than the game.
std::vector<Tick> ReadRecord(const QString& name, const FloorWindow& window) {
  std::vector<Tick> ticks;
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return ticks;
  qint64 last = 0;
  for (QByteArray line = file.readLine(); !line.isEmpty(); line = file.readLine()) {
    const QList<QByteArray> parts = line.trimmed().split(' ');
    if (parts.size() != 6) continue;
    FloorPicture* picture = window.picture(QString::fromLatin1(parts[1]));
    if (!picture) continue;
    const qint64 ms = parts[0].toLongLong();
    if (ticks.empty() || ms - last > kNewTickGapMs) ticks.emplace_back();
    last = ms;
    ticks.back().push_back({picture, QRect(parts[2].toInt(), parts[3].toInt(), parts[4].toInt(), parts[5].toInt()) &
                                         picture->surface().rect()});
  }
  return ticks;
}

std::int64_t CpuNanoseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

void Tell(int fd, const std::string& word) {
  const std::string line = word + ' ' + std::to_string(CpuNanoseconds()) + '\n';
  if (::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) qWarning("floor: the pipe is gone");
}

constexpr int kFrameStride = 112;
constexpr int kFrames = 5;

// The built-in pop-up strip with room below its frames for the tallest widget that changes: the
// changes copy their rows out of its frames, as the game's frames come out of its strips, so that the
// floor reads as much picture memory a tick as showing such frames takes.
QImage Strip() {
  const QImage strip = QImage(QStringLiteral(":/pictures/popup.bmp"), "BMP").convertToFormat(QImage::Format_RGB32);
  QImage padded(kFrameStride * (kFrames - 1) + 120, 131, QImage::Format_RGB32);
  padded.fill(Qt::white);
  for (int y = 0; y < std::min(strip.height(), padded.height()); ++y) {
    std::memcpy(padded.scanLine(y), strip.constScanLine(y),
                4 * static_cast<std::size_t>(std::min(strip.width(), padded.width())));
  }
  return padded;
}

// Copies the rows of `area` from frame `frame` of the strip into the picture's surface and asks for
// their repaint.
void Apply(const Change& change, const QImage& strip, int frame) {
  QImage& surface = change.picture->surface();
  const QRect& area = change.area;
  const int left = kFrameStride * frame + area.left();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    std::memcpy(surface.scanLine(y) + 4 * area.left(), strip.constScanLine(y) + 4 * left,
                4 * static_cast<std::size_t>(area.width()));
  }
  change.picture->update(area);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  bool ok = false;
  const int fd = qEnvironmentVariableIntValue("BENCH_ROUND_FD", &ok);
  if (argc != 2 || !ok) return 2;
  FloorWindow window;
  window.show();
  // Away from the window, where the game's round watch puts it too: Xvfb draws the pointer itself and
  // redraws it around every change under it.
  QCursor::setPos(window.screen()->geometry().bottomRight());
  const std::vector<Tick> record = ReadRecord(QString::fromLocal8Bit(argv[1]), window);
  const QImage strip = Strip();
  std::size_t tick = 0;
  QTimer ticks;
  ticks.setTimerType(Qt::PreciseTimer);
  const auto step = [&] {
    if (tick == record.size()) {
      Tell(fd, "end");
      ticks.stop();
      QCoreApplication::quit();
      return;
    }
    for (std::size_t i = 0; i < record[tick].size(); ++i)
      Apply(record[tick][i], strip, static_cast<int>((tick + i) % kFrames));
    ++tick;
  };
  QObject::connect(&ticks, &QTimer::timeout, step);
  QTimer::singleShot(kStartDelayMs, [&] {
    Tell(fd, "begin");
    step();
    ticks.start(kTickMs);
  });
  return app.exec();
}
