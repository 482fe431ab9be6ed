// The deferred icon names its sizes without making its pictures, and makes them once, for every
// copy, when the first is needed.
#include <gtest/gtest.h>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "desktop/deferredicon.h"

namespace {

QIcon RedSquares(int& made) {
  return DeferredIcon({QSize(16, 16), QSize(32, 32)}, [&made] {
    ++made;
    QIcon icon;
    for (const int side : {16, 32}) {
      QPixmap square(side, side);
      square.fill(Qt::red);
      icon.addPixmap(square);
    }
    return icon;
  });
}

}  // namespace

TEST(DeferredIcon, SizesWithoutMakingThePictures) {
  int made = 0;
  const QIcon icon = RedSquares(made);
  EXPECT_FALSE(icon.isNull());
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
  EXPECT_EQ(made, 0);
}

TEST(DeferredIcon, PicturesMadeOnceForEveryCopy) {
  int made = 0;
  const QIcon icon = RedSquares(made);
  const QIcon copy = icon;
  const QImage large = icon.pixmap(QSize(32, 32), 1.0).toImage();
  EXPECT_EQ(large.size(), QSize(32, 32));
  EXPECT_EQ(large.pixel(5, 5), qRgb(255, 0, 0));
  EXPECT_EQ(copy.pixmap(QSize(16, 16), 1.0).size(), QSize(16, 16));
  EXPECT_EQ(made, 1);
}
