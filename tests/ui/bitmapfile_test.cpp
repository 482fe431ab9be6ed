// Reading bitmap files: the 24-bit fast path gives exactly the pixels of Qt's own reader, and
// every other file still reads as Qt reads it.
#include "common/bitmapfile.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include "testbitmaps.h"

namespace {

// A picture whose every pixel differs from its neighbours in all three channels.
QImage Gradient(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 37 + y, y * 53 + 7, (x ^ y) * 11));
  return image;
}

// The uncompressed 24- or 32-bit file of `image` with a Windows 3 or 5 info header, rows
// bottom-up or top-down.
QByteArray UncompressedFile(const QImage& image, quint32 infoSize, bool topDown, int bits = 24) {
  const int pixelBytes = bits / 8;
  const int stride = (pixelBytes * image.width() + 3) / 4 * 4;
  const int offset = 14 + int(infoSize);
  QByteArray bytes(offset + stride * image.height(), '\0');
  auto put32 = [&](int at, quint32 value) { qToLittleEndian(value, bytes.data() + at); };
  auto put16 = [&](int at, quint16 value) { qToLittleEndian(value, bytes.data() + at); };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(2, quint32(bytes.size()));
  put32(10, quint32(offset));
  put32(14, infoSize);
  put32(18, quint32(image.width()));
  put32(22, quint32(topDown ? -image.height() : image.height()));
  put16(26, 1);
  put16(28, quint16(bits));
  for (int y = 0; y < image.height(); ++y) {
    char* row = bytes.data() + offset + stride * (topDown ? y : image.height() - 1 - y);
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      row[pixelBytes * x] = char(qBlue(pixel));
      row[pixelBytes * x + 1] = char(qGreen(pixel));
      row[pixelBytes * x + 2] = char(qRed(pixel));
    }
  }
  return bytes;
}

QImage ReadWithQt(const QString& path) {
  QImageReader reader(path, "bmp");
  reader.setAutoDetectImageFormat(false);
  return reader.read().convertToFormat(QImage::Format_RGB32);
}

class BitmapFileTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString write(const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  }
};

}  // namespace

// Every row padding (widths 1 to 5), both row orders and both header sizes give the picture
// that was written, pixel for pixel the same as Qt's reader gives.
TEST_F(BitmapFileTest, Bgr24FilesReadAsWritten) {
  for (int width = 1; width <= 5; ++width)
    for (const quint32 infoSize : {40u, 124u})
      for (const bool topDown : {false, true}) {
        const QImage picture = Gradient(width, 3);
        const QString path = write("picture.bmp", UncompressedFile(picture, infoSize, topDown));
        const BitmapRead read = ReadBitmapFile(path);
        SCOPED_TRACE(testing::Message() << width << " columns, header " << infoSize << (topDown ? ", top-down" : ""));
        EXPECT_EQ(read.image.format(), QImage::Format_RGB32);
        EXPECT_EQ(read.image, picture);
        EXPECT_EQ(read.image, ReadWithQt(path));
      }
}

// A 24-bit file cut short shows the rows it holds; the rows it lacks are black, not whatever
// memory held before.
TEST_F(BitmapFileTest, MissingRowsOfACutFileAreBlack) {
  const QImage picture = Gradient(7, 5);
  for (const bool topDown : {false, true}) {
    QByteArray bytes = UncompressedFile(picture, 40, topDown);
    bytes.chop(24 + 2);  // the last stored row whole, and two bytes of the one before
    const BitmapRead read = ReadBitmapFile(write("cut.bmp", bytes));
    ASSERT_EQ(read.image.size(), picture.size());
    QImage expected = picture;
    const int firstMissing = topDown ? 3 : 0;
    for (int y = firstMissing; y < firstMissing + 2; ++y)
      for (int x = 0; x < 7; ++x) expected.setPixel(x, y, qRgb(0, 0, 0));
    EXPECT_EQ(read.image, expected) << (topDown ? "top-down" : "bottom-up");
  }
}

// A 24-bit file that ends inside its first row, or right behind its headers, holds no picture.
TEST_F(BitmapFileTest, FileWithoutAWholeRowIsRefused) {
  const QByteArray whole = UncompressedFile(Gradient(7, 5), 40, false);
  for (const qsizetype size : {qsizetype{54}, qsizetype{54 + 23}}) {
    const BitmapRead read = ReadBitmapFile(write("rowless.bmp", whole.left(size)));
    EXPECT_TRUE(read.image.isNull()) << size;
    EXPECT_FALSE(read.error.isEmpty()) << size;
  }
}

// In a cut file of another kind the lines it lacks are black too, never what the memory held:
// a freed picture full of another colour, which the reader's would otherwise reuse, shows nowhere.
TEST_F(BitmapFileTest, MissingRowsOfOtherKindsAreBlack) {
  const QImage picture = Gradient(40, 30);
  QByteArray bytes = UncompressedFile(picture, 40, false, 32);
  bytes.chop(bytes.size() / 3);
  {
    QImage stale(picture.size(), QImage::Format_ARGB32);
    stale.fill(qRgb(0xAB, 0xCD, 0xEF));
  }
  const BitmapRead read = ReadBitmapFile(write("cut32.bmp", bytes));
  ASSERT_EQ(read.image.size(), picture.size());
  EXPECT_EQ(read.image.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(read.image.pixel(39, 0), qRgb(0, 0, 0));
  EXPECT_EQ(read.image.pixel(5, 29), picture.pixel(5, 29));
}

// Files of other kinds read as Qt's reader reads them.
TEST_F(BitmapFileTest, OtherFilesReadAsQtReadsThem) {
  QImage indexed = Gradient(9, 4).convertToFormat(QImage::Format_Indexed8);
  const QString paths[] = {write("indexed.bmp", BmpBytes(indexed)),
                           write("mono.bmp", BmpBytes(Gradient(17, 3).convertToFormat(QImage::Format_Mono)))};
  for (const QString& path : paths) {
    const BitmapRead read = ReadBitmapFile(path);
    EXPECT_EQ(read.image, ReadWithQt(path)) << path.toStdString();
    EXPECT_EQ(read.image.isNull(), !read.error.isEmpty()) << path.toStdString();
  }
  EXPECT_EQ(ReadBitmapFile(paths[0]).image, indexed.convertToFormat(QImage::Format_RGB32));
}

// A picture in another format, whatever its name, is refused with the reader's reason.
TEST_F(BitmapFileTest, OtherFormatsAreRefused) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(Gradient(4, 4).save(&buffer, "PNG"));
  for (const QString& path : {write("picture.bmp", png), dir.filePath("missing.bmp")}) {
    const BitmapRead read = ReadBitmapFile(path);
    EXPECT_TRUE(read.image.isNull()) << path.toStdString();
    EXPECT_FALSE(read.error.isEmpty()) << path.toStdString();
  }
}
