// An icon engine that names its sizes at once and makes the real icon only when it is drawn.
#include "desktop/deferredicon.h"

#include <QIconEngine>
#include <QPainter>
#include <memory>
#include <utility>

namespace {

class DeferredIconEngine final : public QIconEngine {
 public:
  DeferredIconEngine(QList<QSize> sizes, std::function<QIcon()> make)
      : sizes_(std::move(sizes)), made_(std::make_shared<Made>(std::move(make))) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, 1.0, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return sizes_; }
  bool isNull() override { return sizes_.isEmpty(); }
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

 private:
  // Shared by the copies Qt makes of an icon, so that the pictures are made once for all.
  struct Made {
    explicit Made(std::function<QIcon()> make) : make(std::move(make)) {}
    std::function<QIcon()> make;
    QIcon icon;
  };

  const QIcon& icon() {
    if (made_->make) made_->icon = std::exchange(made_->make, {})();
    return made_->icon;
  }

  QList<QSize> sizes_;
  std::shared_ptr<Made> made_;
};

}  // namespace

QIcon DeferredIcon(QList<QSize> sizes, std::function<QIcon()> make) {
  return QIcon(new DeferredIconEngine(std::move(sizes), std::move(make)));
}
