// A Qt generic plugin that tells a pipe when a program's first window has been painted.
//
// The start-up and idle benchmarks load it into an unchanged program through Qt's own
// QT_QPA_GENERIC_PLUGINS; it writes one byte to the descriptor named by BENCH_FIRST_PAINT_FD
// once the first paint of a top-level widget, children and flush included, has been carried out.
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QWidget>

namespace {

class FirstPaintWatch final : public QObject {
 public:
  explicit FirstPaintWatch(int fd) : fd_(fd) { QCoreApplication::instance()->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!told_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
      told_ = true;
      // The window's paint event comes first; its children and the flush follow in the same
      // dispatch, so the byte goes out when control is back in the event loop.
      QMetaObject::invokeMethod(this, &FirstPaintWatch::tell, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void tell() {
    QCoreApplication::instance()->removeEventFilter(this);
    const char painted = 'p';
    if (::write(fd_, &painted, 1) != 1) qWarning("firstpaint: the pipe is gone");
    ::close(fd_);
  }

  int fd_;
  bool told_ = false;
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
