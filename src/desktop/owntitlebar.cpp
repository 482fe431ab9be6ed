// A title bar that a modal window draws itself, for Wayland.
#include "desktop/owntitlebar.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWindow>

namespace {

// The measures of the frame Qt draws around the main window, so that both look alike.
constexpr int kBarHeight = 30;
constexpr int kIconLeft = 8;
constexpr int kIconTop = 4;
constexpr int kIconSide = 22;
constexpr int kBoxSide = 18;
constexpr int kBoxRightMargin = 8;
constexpr int kTitlePixels = 14;

class OwnTitleBar final : public QWidget {
 public:
  explicit OwnTitleBar(QDialog& dialog) : QWidget(&dialog), dialog_(dialog) {
    setObjectName(QStringLiteral("titleBar"));
    setGeometry(0, 0, dialog.width(), kBarHeight);
    dialog.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::WindowIconChange ||
        event->type() == QEvent::ActivationChange)
      update();
    return false;
  }

  void paintEvent(QPaintEvent*) override {
    // The application's colours, as on Qt's frames, whatever palette the window's content has.
    const QPalette colours = QGuiApplication::palette();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), colours.color(QPalette::Active, QPalette::Window));
    painter.setPen(
        colours.color(dialog_.isActiveWindow() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    paintIcon(painter);
    paintTitle(painter);
    paintCloseBox(painter);
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    if (closeBox().contains(event->position())) {
      pressedOnClose_ = true;
    } else if (QWindow* window = dialog_.window()->windowHandle()) {
      window->startSystemMove();
    }
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    const bool close = pressedOnClose_ && closeBox().contains(event->position());
    pressedOnClose_ = false;
    if (close) closeAsAsked();
  }

 private:
  // The close box does what the window's Cancel button does, while that may be used; a window
  // without one is closed.
  void closeAsAsked() {
    if (auto* cancel = dialog_.findChild<QPushButton*>(QStringLiteral("cancelButton"))) {
      if (cancel->isEnabled()) cancel->click();
      return;
    }
    dialog_.close();
  }

  void paintIcon(QPainter& painter) const {
    const QIcon icon = dialog_.windowIcon();
    if (icon.isNull()) return;
    const QPixmap large = icon.pixmap(QSize(128, 128));
    painter.drawPixmap(kIconLeft, kIconTop,
                       large.scaled(kIconSide, kIconSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }

  void paintTitle(QPainter& painter) const {
    QFont font = painter.font();
    font.setPixelSize(kTitlePixels);
    painter.setFont(font);
    painter.drawText(rect(), Qt::AlignCenter, dialog_.windowTitle());
  }

  // A cross of two strokes in the middle of the box.
  void paintCloseBox(QPainter& painter) const {
    QPen pen = painter.pen();
    pen.setWidth(2);
    painter.setPen(pen);
    const QRectF box = closeBox();
    const qreal cross = box.height() / 2.3;
    const QRectF mark(box.center() - QPointF(cross / 2, cross / 2), QSizeF(cross, cross));
    painter.drawLine(mark.topLeft(), mark.bottomRight());
    painter.drawLine(mark.bottomLeft(), mark.topRight());
  }

  QRectF closeBox() const {
    return QRectF(width() - kBoxSide - kBoxRightMargin, (kBarHeight - kBoxSide) / 2.0, kBoxSide, kBoxSide);
  }

  QDialog& dialog_;
  bool pressedOnClose_ = false;
};

}  // namespace

void GiveOwnTitleBar(QDialog& dialog) {
  for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!child->isWindow()) child->move(child->pos() + QPoint(0, kBarHeight));
  dialog.setFixedSize(dialog.width(), dialog.height() + kBarHeight);
  dialog.setWindowFlag(Qt::FramelessWindowHint);
  new OwnTitleBar(dialog);
}
