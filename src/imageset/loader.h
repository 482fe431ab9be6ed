// Loading an image set file into the running game: texts, caption, cursor and both strips.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "game/strip.h"
#include "imageset/builder.h"

class QIODevice;
class QWidget;
class UserDialogs;
struct GameTexts;

// The two replaceable picture stores: the pop-up strip and the pie strip.

// What the loader needs from the game's main window.
class ImageSetTarget {
 public:
  virtual ~ImageSetTarget() = default;
  virtual GameTexts& texts() = 0;
  virtual void setGameCursor(std::uint8_t number) = 0;
  virtual void updateCaption() = 0;
  // Replaces the strip's picture from a bitmap file; the reason when it cannot.
  virtual std::optional<QString> loadStrip(Strip strip, const std::filesystem::path& fileName) = 0;
  // Parent for dialogs.
  virtual QWidget* window() = 0;
};

// Bitmap bytes are read in blocks of this size, each straight into its place in the copy buffer.
inline constexpr qint64 kReadBlockSize = qint64{kCopyBlockSize};
// The one buffer through which bitmap bytes are copied between files, written whole once its
// blocks have filled it: file systems take large writes several times faster than small ones,
// and the memory a copy needs stays fixed.
inline constexpr qint64 kCopyBufferSize = 64 * kReadBlockSize;
static_assert(kCopyBufferSize % kReadBlockSize == 0);
using CopyBuffer = std::array<char, kCopyBufferSize>;

// What lives across loads.
struct SetLoaderState {
  QString lastFile;       // the file the open dialog chose last time
  CopyBuffer copyBuffer;  // what a copy left in it is never read again
};

// Copies exactly `count` bytes from `from` to `to`, read in blocks of kReadBlockSize; a count
// of 0 or less copies nothing. False when a read delivers fewer bytes or a write stores fewer.
bool CopyBlocks(QIODevice& from, QIODevice& to, qint64 count, CopyBuffer& buffer);

// Loads the set file `fileName`, or asks for one when the name is empty. Failures are shown
// to the user; a file that cannot be used changes nothing.
void LoadImageSet(const std::filesystem::path& fileName, ImageSetTarget& target, UserDialogs& dialogs,
                  SetLoaderState& state);
