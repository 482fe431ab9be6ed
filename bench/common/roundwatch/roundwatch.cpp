// A Qt generic plugin that plays a round in an unchanged game and tells a pipe about the windows of
// Playing ticks that the tick benchmark measures.
//
// Loaded through QT_QPA_GENERIC_PLUGINS, it clicks the start hole once the main window has been
// painted, then follows the time counter's accessible name ("Time left: N"). Each window runs from
// the counter showing a start value to it showing the value five seconds later, 50 ticks; at its
// start and end it writes "begin <ns>" and "end <ns>" to the descriptor named by BENCH_ROUND_FD, with
// this process's CPU time. Between them it keeps every paint of a hole or counter, and at the end
// writes them to the file named by BENCH_ROUND_RECORD, a line each: milliseconds since the begin,
// the widget's object name, and one rectangle of the painted region.
#include <unistd.h>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QGenericPlugin>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <array>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr std::array<int, 4> kWindowStarts{28, 22, 16, 10};
constexpr int kWindowSeconds = 5;
constexpr int kClickDelayMs = 300;

std::int64_t CpuNanoseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

bool Recorded(const QObject* widget) {
  const QString name = widget->objectName();
  return name.startsWith(QLatin1String("hole")) || name.endsWith(QLatin1String("Counter"));
}

// Xvfb draws the pointer itself, and redraws it around every change under it: the pointer is moved
// to the screen's corner, away from the game's window, as the floor moves it away from its own.
void MovePointerAside() { QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight()); }

class RoundWatch final : public QObject {
 public:
  RoundWatch(int fd, QString record) : fd_(fd), record_(std::move(record)) {
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  // Until the window is painted every object's events pass here; after that only those of the
  // holes and counters, so that watching costs the game as little as it can.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!clicked_) {
      if (widget->isWindow()) watchHolesAndCounters();
      return false;
    }
    if (recording_) keep(widget, static_cast<QPaintEvent*>(event)->region());
    if (widget == timeCounter_) followTime(widget->accessibleName());
    return false;
  }

 private:
  void watchHolesAndCounters() {
    clicked_ = true;
    QCoreApplication::instance()->removeEventFilter(this);
    MovePointerAside();
    for (QWidget* widget : QApplication::allWidgets()) {
      if (!Recorded(widget)) continue;
      widget->installEventFilter(this);
      if (widget->objectName() == QLatin1String("timeCounter")) timeCounter_ = widget;
    }
    QTimer::singleShot(kClickDelayMs, this, &RoundWatch::clickStartHole);
  }

  void clickStartHole() {
    for (QWidget* widget : QApplication::allWidgets()) {
      if (widget->objectName() != QLatin1String("hole7")) continue;
      const QPointF centre(widget->width() / 2.0, widget->height() / 2.0);
      QMouseEvent press(QEvent::MouseButtonPress, centre, widget->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
      QMouseEvent release(QEvent::MouseButtonRelease, centre, widget->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
      QCoreApplication::sendEvent(widget, &press);
      QCoreApplication::sendEvent(widget, &release);
    }
  }

  void followTime(const QString& name) {
    bool ok = false;
    const int left = name.section(QLatin1Char(' '), -1).toInt(&ok);
    if (!ok || left == shown_) return;
    shown_ = left;
    if (!recording_ && std::find(kWindowStarts.begin(), kWindowStarts.end(), left) != kWindowStarts.end()) {
      end_ = left - kWindowSeconds;
      paints_.clear();
      paints_.reserve(1024);
      recording_ = true;
      sinceBegin_.start();
      tell("begin " + std::to_string(CpuNanoseconds()));
    } else if (recording_ && left == end_) {
      const std::int64_t cpu = CpuNanoseconds();
      recording_ = false;
      writeRecord();
      tell("end " + std::to_string(cpu));
    }
  }

  // Kept as they come, and written out only once the window's CPU time has been taken.
  void keep(const QWidget* widget, const QRegion& region) {
    const qint64 ms = sinceBegin_.elapsed();
    for (const QRect& part : region) paints_.push_back({ms, widget, part});
  }

  void writeRecord() const {
    QByteArray lines;
    for (const Paint& paint : paints_) {
      lines += QByteArray::number(paint.ms) + ' ' + paint.widget->objectName().toLatin1() + ' ' +
               QByteArray::number(paint.area.x()) + ' ' + QByteArray::number(paint.area.y()) + ' ' +
               QByteArray::number(paint.area.width()) + ' ' + QByteArray::number(paint.area.height()) + '\n';
    }
    QFile file(record_);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(lines);
  }

  void tell(const std::string& what) {
    const std::string line = what + '\n';
    if (::write(fd_, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
      qWarning("roundwatch: the pipe is gone");
  }

  struct Paint {
    qint64 ms;
    const QWidget* widget;
    QRect area;
  };

  int fd_;
  QString record_;
  bool clicked_ = false;
  const QWidget* timeCounter_ = nullptr;
  bool recording_ = false;
  int shown_ = -1;
  int end_ = 0;
  QElapsedTimer sinceBegin_;
  std::vector<Paint> paints_;
};

}  // namespace

class RoundWatchPlugin final : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "roundwatch.json")

 public:
  QObject* create(const QString& name, const QString&) override {
    bool ok = false;
    const int fd = qEnvironmentVariableIntValue("BENCH_ROUND_FD", &ok);
    if (name != QLatin1String("roundwatch") || !ok) return nullptr;
    return new RoundWatch(fd, qEnvironmentVariable("BENCH_ROUND_RECORD"));
  }
};

#include "roundwatch.moc"
