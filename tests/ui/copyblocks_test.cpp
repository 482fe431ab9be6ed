// Copying a bitmap section between files: exactly the bytes asked for, whatever their number,
// and a short source or a full destination reported.
#include <gtest/gtest.h>
#include <QBuffer>

#include "imageset/loader.h"

namespace {

QByteArray Counting(qsizetype size) {
  QByteArray bytes(size, Qt::Uninitialized);
  for (qsizetype i = 0; i < size; ++i) bytes[i] = char(i * 7 + i / 251);
  return bytes;
}

// A device that stores at most `room` bytes and then refuses to write.
class FullDevice final : public QIODevice {
 public:
  explicit FullDevice(qint64 room) : room_(room) { open(QIODevice::WriteOnly); }
  qint64 stored = 0;

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char*, qint64 size) override {
    const qint64 taken = std::min(size, room_ - stored);
    stored += taken;
    return taken;
  }

 private:
  qint64 room_;
};

}  // namespace

// Counts below, at and across the block and buffer sizes all arrive whole and in order, and the
// source is left just behind the copied bytes.
TEST(CopyBlocksTest, CopiesExactlyTheCount) {
  const QByteArray source = Counting(3 * kCopyBufferSize + 5000);
  for (const qint64 count : {qint64{-1}, qint64{0}, qint64{1}, kReadBlockSize, kReadBlockSize + 1, kCopyBufferSize,
                             kCopyBufferSize + 1, 2 * kCopyBufferSize + 1023, qint64(source.size())}) {
    QBuffer from;
    from.setData(source);
    from.open(QIODevice::ReadOnly);
    QBuffer to;
    to.open(QIODevice::WriteOnly);
    CopyBuffer buffer{};
    EXPECT_TRUE(CopyBlocks(from, to, count, buffer)) << count;
    EXPECT_EQ(to.data(), source.left(std::max<qint64>(0, count))) << count;
    EXPECT_EQ(from.pos(), std::max<qint64>(0, count)) << count;
  }
}

// A source that ends early, or a destination that stops taking bytes, fails the copy.
TEST(CopyBlocksTest, ReportsShortReadsAndWrites) {
  const QByteArray source = Counting(2 * kCopyBufferSize);
  CopyBuffer buffer{};
  for (const qint64 count : {qint64(source.size()) + 1, 3 * kCopyBufferSize}) {
    QBuffer from;
    from.setData(source);
    from.open(QIODevice::ReadOnly);
    QBuffer to;
    to.open(QIODevice::WriteOnly);
    EXPECT_FALSE(CopyBlocks(from, to, count, buffer)) << count;
  }
  for (const qint64 room : {qint64{0}, qint64{100}, kCopyBufferSize, kCopyBufferSize + 1}) {
    QBuffer from;
    from.setData(source);
    from.open(QIODevice::ReadOnly);
    FullDevice to(room);
    EXPECT_FALSE(CopyBlocks(from, to, source.size(), buffer)) << room;
  }
}
