// A Qt generic plugin that lets an end-to-end test act as the player where no input tool exists
// (a headless Wayland compositor): loaded into the unchanged game through Qt's own
// QT_QPA_GENERIC_PLUGINS, it reads one command a line from the pipe named by E2E_DRIVER_PIPE and
// sends the game the events a player's input would give:
//   click NAME        a left click in the middle of the widget called NAME
//   key KEY [NAME]    a key press and release (KEY as QKeySequence writes it: Menu, Escape, O)
//                     to the widget NAME, else the open popup, else the modal window, else the
//                     first window on screen
//   close             closes every window on screen, as their close boxes do
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QGenericPlugin>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QSocketNotifier>
#include <QWidget>

namespace {

QWidget* WidgetNamed(const QString& name) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == name) return window;
    if (QWidget* found = window->findChild<QWidget*>(name)) return found;
  }
  return nullptr;
}

QWidget* FirstWindowOnScreen() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible()) return window;
  return nullptr;
}

QWidget* KeyTarget(const QString& name) {
  if (!name.isEmpty()) return WidgetNamed(name);
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return FirstWindowOnScreen();
}

void Click(QWidget& widget) {
  const QPointF middle = QRectF(widget.rect()).center();
  const QPointF global = widget.mapToGlobal(middle);
  QMouseEvent press(QEvent::MouseButtonPress, middle, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, middle, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &release);
}

void PressKey(QWidget& widget, const QString& key) {
  const QKeyCombination combination = QKeySequence::fromString(key)[0];
  const QString text = key.size() == 1 ? key.toLower() : QString();
  QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers(), text);
  QApplication::sendEvent(&widget, &press);
  QKeyEvent release(QEvent::KeyRelease, combination.key(), combination.keyboardModifiers(), text);
  QApplication::sendEvent(&widget, &release);
}

void CloseWindowsOnScreen() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible()) window->close();
}

void Carry(const QString& line) {
  const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  const QString verb = words.value(0);
  if (verb == QLatin1String("click")) {
    if (QWidget* widget = WidgetNamed(words.value(1))) return Click(*widget);
  } else if (verb == QLatin1String("key")) {
    if (QWidget* widget = KeyTarget(words.value(2))) return PressKey(*widget, words.value(1));
  } else if (verb == QLatin1String("close")) {
    return CloseWindowsOnScreen();
  }
  qWarning("e2edriver: cannot carry out '%s'", qPrintable(line));
}

class PipeReader final : public QObject {
 public:
  // Opened for writing too, so that the pipe never reads as ended between two writers.
  explicit PipeReader(const QByteArray& path)
      : fd_(::open(path.constData(), O_RDWR | O_NONBLOCK)), notifier_(fd_, QSocketNotifier::Read, this) {
    connect(&notifier_, &QSocketNotifier::activated, this, &PipeReader::readCommands);
  }

 private:
  void readCommands() {
    char buffer[512];
    const ssize_t count = ::read(fd_, buffer, sizeof buffer);
    if (count <= 0) return;
    pending_.append(buffer, count);
    for (qsizetype end; (end = pending_.indexOf('\n')) >= 0; pending_.remove(0, end + 1))
      Carry(QString::fromUtf8(pending_.left(end)));
  }

  int fd_;
  QSocketNotifier notifier_;
  QByteArray pending_;
};

}  // namespace

class DriverPlugin final : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "driver.json")

 public:
  QObject* create(const QString& name, const QString&) override {
    const QByteArray pipe = qgetenv("E2E_DRIVER_PIPE");
    if (name != QLatin1String("e2edriver") || pipe.isEmpty()) return nullptr;
    return new PipeReader(pipe);
  }
};

#include "driver.moc"
