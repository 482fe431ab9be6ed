// Converting a build's strips: a strip that is a pipe, there when the wizard or the tool
// looked at it or put there since, is refused at once instead of waiting for a writer.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <future>

#include "desktop/filenames.h"
#include "imageset/picturestrips.h"

namespace {

using ::testing::EndsWith;

// Opens and closes the pipe's writing end until `done` is ready, so that a reader blocked on
// it is let go; a test that found it blocked can then end.
void ReleaseReaders(const std::filesystem::path& fifo, const std::future<BuildResult>& done) {
  while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
  }
}

TEST(PictureStrips, APipeAsAStripIsRefusedWithoutWaiting) {
  const QTemporaryDir folder;
  const std::filesystem::path fifo = PathOf(folder.filePath(QStringLiteral("strip.png")));
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::filesystem::path other = PathOf(folder.filePath(QStringLiteral("pie.bmp")));
  QFile file(DisplayName(other));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("not a picture") > 0);
  file.close();
  const BuildRequest request{fifo, other, PathOf(folder.filePath(QStringLiteral("new.set"))), {}};

  std::future<BuildResult> build =
      std::async(std::launch::async, [&request] { return BuildImageSetFromPictures(request, {}); });
  const bool answered = build.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  ReleaseReaders(fifo, build);
  ASSERT_TRUE(answered) << "the build waited for a writer on the pipe";
  const BuildResult result = build.get();
  EXPECT_EQ(result.outcome, BuildOutcome::CannotOpen);
  EXPECT_THAT(result.detail, EndsWith("strip.png: not a regular file"));
  EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("new.set"))));
}

}  // namespace
