// Loading an image set: the file is checked whole before anything changes, then the texts
// are installed and each bitmap goes to its strip through a private temporary file.
#include "imageset/loader.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <variant>

#include "desktop/filenames.h"
#include "desktop/userdialogs.h"
#include "files/signalcleanup.h"
#include "files/tempdir.h"
#include "game/gametexts.h"
#include "imageset/bytearrayview.h"
#include "imageset/format.h"

namespace {

const QString kErrorTitle = QStringLiteral("Error");
// The title of the box that shows a picture loader's own message.
const QString kPictureErrorTitle = QStringLiteral("Splatto");
const QString kCannotOpen = QStringLiteral("Error, unable to open file...");
const QString kNotImageSet = QStringLiteral("This file is NOT a Splatto image set file.");
const QString kDamaged = QStringLiteral("This image set file is damaged and cannot be used.");
const QString kPicturesNotLoaded = QStringLiteral("The pictures of this image set could not be loaded: %1");
const QString kNotABitmap = QStringLiteral("The %1 of %2 is not a readable bitmap: %3.");
const QString kNotCopied = QStringLiteral("The %1 of %2 could not be copied into the temporary folder %3: %4.");

struct Problem {
  QString title;
  QString text;
};

// The hourglass, given back on every way out of the scope.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

std::optional<QString> AskForSet(ImageSetTarget& target, UserDialogs& dialogs, SetLoaderState& state) {
  FileQuestion question;
  question.title = QStringLiteral("Please select a Splatto image set to use:");
  question.filter = QStringLiteral("Splatto Custom Image Set (*.SET);;All Files (*.*)");
  question.defaultSuffix = QStringLiteral("SET");
  question.start = state.lastFile;
  question.fileMustExist = true;
  auto answer = dialogs.askFile(target.window(), question);
  if (answer) state.lastFile = *answer;
  return answer;
}

// The file's first bytes, as many as the longest header holds; nothing on a read error.
std::optional<QByteArray> ReadHead(QFile& file) {
  QByteArray head(static_cast<qsizetype>(kHeaderSize), Qt::Uninitialized);
  qsizetype got = 0;
  while (got < head.size()) {
    const qint64 n = file.read(head.data() + got, head.size() - got);
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    got += static_cast<qsizetype>(n);
  }
  head.truncate(got);
  return head;
}

Problem PicturesNotLoaded(const QString& reason) { return {kErrorTitle, kPicturesNotLoaded.arg(reason)}; }

QString Quoted(const std::filesystem::path& path) { return u'"' + QDir::toNativeSeparators(DisplayName(path)) + u'"'; }

// One bitmap section of a set, named in messages by its strip and the set's file name.
struct Section {
  Strip strip;
  qint64 offset;
  qint64 size;
};

QString SectionName(Strip strip) {
  return strip == Strip::PopUp ? QStringLiteral("pop-up strip (bitmap 1)") : QStringLiteral("pie strip (bitmap 2)");
}

// A temporary file of the loader's own, removed when the load is done with it, or by the handler
// of a signal that ends the process first; that claim lasts until the file is gone.
struct TemporaryBitmap {
  QFile file;
  std::filesystem::path name;
  std::optional<RemoveOnSignal> removal;
  void take(std::filesystem::path created) {
    name = std::move(created);
    removal.emplace(name);
  }
  ~TemporaryBitmap() {
    file.close();
    std::error_code ignored;
    if (!name.empty()) std::filesystem::remove(name, ignored);
    removal.reset();
  }
};

// Copies the section into the (empty, open) temporary file and closes it; the reason when not.
std::optional<QString> CopySection(QFile& setFile, const Section& section, QFile& temp, CopyBuffer& buffer) {
  const bool written = setFile.seek(section.offset) && CopyBlocks(setFile, temp, section.size, buffer) && temp.flush();
  temp.close();
  if (written && temp.error() == QFileDevice::NoError) return std::nullopt;
  return setFile.error() != QFileDevice::NoError ? setFile.errorString() : temp.errorString();
}

// One bitmap section to its strip through a temporary file of its own. The file has a unique
// name, is created exclusively (never through a planted link) and is removed on return, or by
// the handler of a signal that ends the process half-way. A fresh file for each bitmap, rather
// than one emptied and refilled, also spares the file system from writing out the first bitmap
// to disk before it can be deleted.
std::optional<Problem> LoadSection(const std::filesystem::path& folder, const std::filesystem::path& setName,
                                   QFile& setFile, const Section& section, ImageSetTarget& target, CopyBuffer& buffer) {
  TemporaryBitmap temp;
  QString reason;
  const auto created = CreateUniqueFile(temp.file, folder, "~splatto", ".bmp", reason);
  if (!created) {
    return PicturesNotLoaded(QStringLiteral("unable to create a temporary file in %1.").arg(Quoted(folder)));
  }
  temp.take(*created);
  const QString set = Quoted(setName.filename());
  if (auto problem = CopySection(setFile, section, temp.file, buffer)) {
    return Problem{kErrorTitle, kNotCopied.arg(SectionName(section.strip), set, Quoted(folder), *problem)};
  }
  if (auto error = target.loadStrip(section.strip, temp.name)) {
    return Problem{kPictureErrorTitle, kNotABitmap.arg(SectionName(section.strip), set, *error)};
  }
  return std::nullopt;
}

// Bitmap 1 to the pop-up strip, then bitmap 2 to the pie strip.
std::optional<Problem> LoadPictures(const ImageSetFile& file, const std::filesystem::path& setName, QFile& setFile,
                                    ImageSetTarget& target, CopyBuffer& buffer) {
  const std::filesystem::path folder(GetTempDir());
  const ImageSetRecord& record = file.record;
  const Section bitmap1{Strip::PopUp, file.bitmap1Offset, record.bitmap1Size};
  if (auto problem = LoadSection(folder, setName, setFile, bitmap1, target, buffer)) return problem;
  if (setFile.size() != file.fileSize) {
    return PicturesNotLoaded(QStringLiteral("the image set file changed while it was being loaded."));
  }
  return LoadSection(folder, setName, setFile, {Strip::Pie, file.bitmap2Offset, record.bitmap2Size}, target, buffer);
}

// Comments, end messages, cursor and caption: what follows the set name and the hourglass.
void ApplyRemainingTexts(const ImageSetRecord& record, ImageSetTarget& target) {
  GameTexts& texts = target.texts();
  for (std::size_t i = 0; i < kCommentCount; ++i) texts.comments[i] = ShortString(record.comments[i]);
  texts.endMessage1 = ShortString(record.endMessage1);
  texts.endMessage2 = ShortString(record.endMessage2);
  target.setGameCursor(record.cursorNumber);
  target.updateCaption();
}

// Puts a checked set into the game. From here on the new texts stay whatever happens to the
// pictures; the hourglass shows until the pictures are done.
std::optional<Problem> InstallSet(const ImageSetFile& file, const std::filesystem::path& setName, QFile& setFile,
                                  ImageSetTarget& target, CopyBuffer& buffer) {
  target.texts().setName = ShortString(file.record.setName);
  const WaitCursor wait;
  ApplyRemainingTexts(file.record, target);
  return LoadPictures(file, setName, setFile, target, buffer);
}

// The checked contents of an open set file, or the box that rejects it.
std::variant<ImageSetFile, Problem> CheckSetFile(QFile& setFile) {
  const auto head = ReadHead(setFile);
  if (!head) return Problem{kErrorTitle, kCannotOpen};
  auto result = ReadImageSet(BytesOf(*head), setFile.size());
  switch (result.status) {
    case SetFileStatus::Ok:
      return std::move(result.file);
    case SetFileStatus::NotImageSet:
      return Problem{kErrorTitle, kNotImageSet};
    case SetFileStatus::Damaged:
      break;
  }
  return Problem{kErrorTitle, kDamaged};
}

}  // namespace

bool CopyBlocks(QIODevice& from, QIODevice& to, qint64 count, CopyBuffer& buffer) {
  qint64 filled = 0;
  for (qint64 left = count; left > 0;) {
    const qint64 block = std::min(left, kReadBlockSize);
    if (from.read(buffer.data() + filled, block) != block) return false;
    filled += block;
    left -= block;
    if (filled == kCopyBufferSize || left == 0) {
      if (to.write(buffer.data(), filled) != filled) return false;
      filled = 0;
    }
  }
  return true;
}

void LoadImageSet(const std::filesystem::path& fileName, ImageSetTarget& target, UserDialogs& dialogs,
                  SetLoaderState& state) {
  std::filesystem::path name = fileName;
  if (name.empty()) {
    const auto chosen = AskForSet(target, dialogs, state);
    if (!chosen) return;
    name = PathOf(*chosen);
  }

  // Only a regular file: a pipe or a device would hang the game or never end.
  QFile setFile;
  if (OpenToRead(setFile, name)) {
    dialogs.errorBox(target.window(), kErrorTitle, kCannotOpen);
    return;
  }
  const auto checked = CheckSetFile(setFile);
  if (const auto* rejection = std::get_if<Problem>(&checked)) {
    dialogs.errorBox(target.window(), rejection->title, rejection->text);
    return;
  }
  const auto pictureProblem = InstallSet(std::get<ImageSetFile>(checked), name, setFile, target, state.copyBuffer);
  setFile.close();
  if (pictureProblem) dialogs.errorBox(target.window(), pictureProblem->title, pictureProblem->text);
}
