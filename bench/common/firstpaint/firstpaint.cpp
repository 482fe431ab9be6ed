// A Qt generic plugin that tells a pipe when a program's first window has been painted, and when the
// work the program left for after that paint has run too.
//
// The start-up and idle benchmarks load it into an unchanged program through Qt's own
// QT_QPA_GENERIC_PLUGINS. It writes two lines to the descriptor named by BENCH_FIRST_PAINT_FD:
//   "painted <peak KiB>" once the first paint of a top-level widget, children and flush included, is done;
//   "settled <monotonic ns> <private KiB>" once no event has arrived for a while after that, with the
//   time when the event loop last went back to wait after handling one, and the memory the program has
//   made for itself then: its anonymous pages (heap, stacks, pictures) and its shared memory (the
//   pixels it hands the X server).
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QGenericPlugin>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <string>

namespace {

// Without an event for this long the program has finished what it queued.
constexpr int kQuietMs = 150;
constexpr int kCheckMs = 25;

std::int64_t MonotonicNanoseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The sum of the named fields of /proc/self/status, in KiB.
std::string StatusKiB(std::initializer_list<const char*> fields) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return "0";
  long long total = 0;
  for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
    for (const char* field : fields)
      if (line.startsWith(field))
        total += line.mid(static_cast<int>(std::strlen(field))).trimmed().split(' ').first().toLongLong();
  return std::to_string(total);
}

class FirstPaintWatch final : public QObject {
 public:
  explicit FirstPaintWatch(int fd) : fd_(fd) { QCoreApplication::instance()->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == this || watched == &quietCheck_) return false;
    sawEvent_ = true;
    sinceEvent_.start();
    if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
      painted_ = true;
      // The window's paint event comes first; its children and the flush follow in the same
      // dispatch, so the line goes out when control is back in the event loop.
      QMetaObject::invokeMethod(this, &FirstPaintWatch::tellPainted, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void tellPainted() {
    tell("painted " + StatusKiB({"VmHWM:"}));
    lastBusyEnd_ = MonotonicNanoseconds();
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &FirstPaintWatch::noteBusyEnd);
    connect(&quietCheck_, &QTimer::timeout, this, &FirstPaintWatch::checkQuiet);
    sinceEvent_.start();
    quietCheck_.start(kCheckMs);
  }

  // The loop goes back to wait: when it handled an event since last time, the work ended now.
  void noteBusyEnd() {
    if (!sawEvent_) return;
    sawEvent_ = false;
    lastBusyEnd_ = MonotonicNanoseconds();
  }

  void checkQuiet() {
    if (sinceEvent_.elapsed() < kQuietMs) return;
    quietCheck_.stop();
    QCoreApplication::instance()->removeEventFilter(this);
    disconnect(QAbstractEventDispatcher::instance(), nullptr, this, nullptr);
    tell("settled " + std::to_string(lastBusyEnd_) + ' ' + StatusKiB({"RssAnon:", "RssShmem:"}));
    ::close(fd_);
  }

  void tell(const std::string& what) {
    const std::string line = what + '\n';
    if (::write(fd_, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
      qWarning("firstpaint: the pipe is gone");
  }

  int fd_;
  bool painted_ = false;
  bool sawEvent_ = false;
  std::int64_t lastBusyEnd_ = 0;
  QElapsedTimer sinceEvent_;
  QTimer quietCheck_;
};

}  // namespace

class FirstPaintPlugin final : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "firstpaint.json")

 public:
  QObject* create(const QString& name, const QString&) override {
    bool ok = false;
    const int fd = qEnvironmentVariableIntValue("BENCH_FIRST_PAINT_FD", &ok);
    if (name != QLatin1String("firstpaint") || !ok) return nullptr;
    return new FirstPaintWatch(fd);
  }
};

#include "firstpaint.moc"
