// Reading a set file for the tool, with the same checks as the game's loader.
#include "setfile.h"

#include <QFile>

#include "cli/commandwords.h"
#include "desktop/filenames.h"
#include "imageset/bytearrayview.h"

namespace {

// Exactly `size` bytes from `offset`; nothing when the file has fewer.
std::optional<QByteArray> ReadSection(QFile& file, qint64 offset, qint64 size) {
  // A seek past the end may succeed, so it is the size comparison below that catches a file that
  // is too short.
  if (!file.seek(offset)) return std::nullopt;
  QByteArray bytes = file.read(size);
  if (bytes.size() != size) return std::nullopt;
  return bytes;
}

}  // namespace

std::variant<OpenedSet, std::string> ReadSetFile(const std::filesystem::path& path) {
  const std::string name = ShownName(path);
  QFile file;
  if (const auto reason = OpenToRead(file, path)) return "cannot open " + name + ": " + reason->toStdString();
  // A file shorter than the header gives a shorter head, which is left to ReadImageSet to judge.
  // It also gets the full file size, because the head alone can't show whether the bitmaps fit.
  const QByteArray head = file.read(static_cast<qint64>(kHeaderSize));
  const SetReadResult read = ReadImageSet(BytesOf(head), file.size());
  switch (read.status) {
    case SetFileStatus::NotImageSet:
      return name + " is not a Splatto image set file";
    case SetFileStatus::Damaged:
      return name + " is damaged: its record is cut short or its bitmap sizes exceed the file";
    case SetFileStatus::Ok:
      break;
  }
  const ImageSetFile& set = read.file;
  // The record has passed its checks here, yet reading can still fail, for instance when the disk
  // reports an error or the file shrinks meanwhile; that gets its own message.
  auto bitmap1 = ReadSection(file, set.bitmap1Offset, set.record.bitmap1Size);
  auto bitmap2 = ReadSection(file, set.bitmap2Offset, set.record.bitmap2Size);
  if (!bitmap1 || !bitmap2) return "cannot read the bitmaps of " + name;
  return OpenedSet{set, std::move(*bitmap1), std::move(*bitmap2)};
}
