// Reading bitmap files: the 24-bit fast path gives exactly the pixels of Qt's own reader, and
// every other file still reads as Qt reads it.
#include "pictures/bitmapfile.h"
#include "desktop/filenames.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>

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
  QTemporaryDir dir_;
  QString write(const QString& name, const QByteArray& bytes) {
    QFile file(dir_.filePath(name));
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
        const BitmapRead read = ReadBitmapFile(PathOf(path));
        SCOPED_TRACE(testing::Message() << width << " columns, header " << infoSize << (topDown ? ", top-down" : ""));
        EXPECT_EQ(read.image.format(), QImage::Format_RGB32);
        EXPECT_EQ(read.image, picture);
        EXPECT_EQ(read.image, ReadWithQt(path));
      }
}

// A picture taller than one band of rows read at a time, and wider than the pixels widened four at a
// time, reads as written in both row orders: no row is lost, doubled or swapped at a band's edge.
TEST_F(BitmapFileTest, TallBgr24FilesReadAsWrittenAcrossBands) {
  for (const bool topDown : {false, true}) {
    const QImage picture = Gradient(1001, 300);
    const QString path = write("tall.bmp", UncompressedFile(picture, 40, topDown));
    const BitmapRead read = ReadBitmapFile(PathOf(path));
    SCOPED_TRACE(topDown ? "top-down" : "bottom-up");
    EXPECT_EQ(read.image, picture);
  }
}

namespace {

// An 8-bit run-length coded file of `image` (at most 256 grey levels, the pixel's blue byte its
// index): one run a pixel, an end of line behind each row, the end mark last.
QByteArray Rle8File(const QImage& image) {
  QByteArray codes;
  for (int y = image.height() - 1; y >= 0; --y) {
    for (int x = 0; x < image.width(); ++x)
      codes += QByteArray::fromRawData("\x01", 1) + char(qBlue(image.pixel(x, y)));
    codes += QByteArray(2, '\0');
  }
  codes += QByteArray("\0\x01", 2);
  const int offset = 14 + 40 + 256 * 4;
  QByteArray bytes(offset, '\0');
  auto put32 = [&](int at, quint32 value) { qToLittleEndian(value, bytes.data() + at); };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(2, quint32(offset + codes.size()));
  put32(10, quint32(offset));
  put32(14, 40);
  put32(18, quint32(image.width()));
  put32(22, quint32(image.height()));
  qToLittleEndian(quint16(1), bytes.data() + 26);
  qToLittleEndian(quint16(8), bytes.data() + 28);
  put32(30, 1);
  put32(34, quint32(codes.size()));
  for (int i = 0; i < 256; ++i) put32(54 + 4 * i, qRgb(i, i, i));
  return bytes + codes;
}

QImage Greys(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 9 + y, x * 9 + y, x * 9 + y));
  return image;
}

}  // namespace

// A run-length coded file reads whole, as Qt's reader reads it.
TEST_F(BitmapFileTest, Rle8FileReadsAsWritten) {
  const QString path = write("rle8.bmp", Rle8File(Greys(20, 6)));
  const BitmapRead read = ReadBitmapFile(PathOf(path));
  EXPECT_EQ(read.image, Greys(20, 6));
  EXPECT_EQ(read.image, ReadWithQt(path));
}

// A file of any kind whose pixel data is cut short is not read, with that reason: filled in with
// black it would show a picture the file does not hold.
TEST_F(BitmapFileTest, FileWithMissingPixelDataIsRefused) {
  const QByteArray bgr = UncompressedFile(Gradient(7, 5), 40, false);
  const QByteArray topDown = UncompressedFile(Gradient(7, 5), 124, true);
  const QByteArray bgra = UncompressedFile(Gradient(40, 30), 40, false, 32);
  const QByteArray rle = Rle8File(Greys(20, 6));
  const QByteArray indexed = BmpBytes(Gradient(9, 4).convertToFormat(QImage::Format_Indexed8));
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"24-bit, last row and two bytes missing", bgr.chopped(24 + 2)},
      {"24-bit, one byte missing", bgr.chopped(1)},
      {"24-bit, ending inside the first row", bgr.left(54 + 23)},
      {"24-bit, headers only", bgr.left(54)},
      {"24-bit top-down, one row missing", topDown.chopped(24)},
      {"32-bit, a third missing", bgra.chopped(bgra.size() / 3)},
      {"8-bit, one byte missing", indexed.chopped(1)},
      {"RLE8 cut in half, its headers intact", rle.left(14 + 40 + 1024 + (rle.size() - 14 - 40 - 1024) / 2)},
      {"RLE8 without its last line", rle.chopped(2 + 2 + 2 * 20)},
  };
  for (const auto& c : cases) {
    const BitmapRead read = ReadBitmapFile(PathOf(write("cut.bmp", c.bytes)));
    EXPECT_TRUE(read.image.isNull()) << c.name;
    EXPECT_EQ(read.error.toStdString(), "its pixel data is cut short") << c.name;
  }
}

// A file of another kind gives lines that its code stream skips colour 0, never what the memory
// held: a freed picture full of another colour, which the reader would otherwise reuse, shows nowhere.
TEST_F(BitmapFileTest, LinesSkippedByTheCodesAreBlack) {
  QByteArray bytes = Rle8File(Greys(40, 30));
  bytes.chop(2 + 2 + 2 * 40 + 2);    // the last line, its end of line, and the end mark...
  bytes += QByteArray("\0\x01", 2);  // ...ended early by the end mark
  {
    QImage stale(40, 30, QImage::Format_ARGB32);
    stale.fill(qRgb(0xAB, 0xCD, 0xEF));
  }
  const BitmapRead read = ReadBitmapFile(PathOf(write("early-end.bmp", bytes)));
  ASSERT_EQ(read.image.size(), QSize(40, 30));
  EXPECT_EQ(read.image.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(read.image.pixel(39, 0), qRgb(0, 0, 0));
  EXPECT_EQ(read.image.pixel(5, 29), Greys(40, 30).pixel(5, 29));
}

// Files of other kinds read as Qt's reader reads them.
TEST_F(BitmapFileTest, OtherFilesReadAsQtReadsThem) {
  QImage indexed = Gradient(9, 4).convertToFormat(QImage::Format_Indexed8);
  const QString paths[] = {write("indexed.bmp", BmpBytes(indexed)),
                           write("mono.bmp", BmpBytes(Gradient(17, 3).convertToFormat(QImage::Format_Mono)))};
  for (const QString& path : paths) {
    const BitmapRead read = ReadBitmapFile(PathOf(path));
    EXPECT_EQ(read.image, ReadWithQt(path)) << path.toStdString();
    EXPECT_EQ(read.image.isNull(), !read.error.isEmpty()) << path.toStdString();
  }
  EXPECT_EQ(ReadBitmapFile(PathOf(paths[0])).image, indexed.convertToFormat(QImage::Format_RGB32));
}

// A picture in another format, whatever its name, is refused with the reader's reason.
TEST_F(BitmapFileTest, OtherFormatsAreRefused) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(Gradient(4, 4).save(&buffer, "PNG"));
  for (const QString& path : {write("picture.bmp", png), dir_.filePath("missing.bmp")}) {
    const BitmapRead read = ReadBitmapFile(PathOf(path));
    EXPECT_TRUE(read.image.isNull()) << path.toStdString();
    EXPECT_FALSE(read.error.isEmpty()) << path.toStdString();
  }
}
