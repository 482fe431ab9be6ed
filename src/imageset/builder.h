// Building an image set file from two bitmap files and a record, keeping the old set of that
// name whole when a build fails wherever the file system allows it.
//
// The new set is written under a temporary name in the output's folder and takes its final
// name only when every byte is written, so a failed build leaves no half file behind and
// never destroys an existing file of that name; the new file keeps the old one's mode and,
// where permitted, owner and group. Two cases are written in place instead, after the space
// check: an old set with other hard links (so that every name sees the new set), and a
// writable old set in a folder that refuses the temporary file. A build in place that fails
// after it has begun loses the old set, and says so. The caller is told how far the build has
// come through BuildProgress, in the units of the wizard's gauge.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "files/fileidentity.h"
#include "imageset/format.h"

// Bitmap bytes are copied in blocks of this size, by the builder and the loader alike; the
// builder's caller hears of every block.
inline constexpr std::size_t kCopyBlockSize = 1024;
// Free space needed beyond the two bitmaps: the gauge's 10 header steps, the record and one block.
inline constexpr std::int64_t kSpaceMargin = 10 + static_cast<std::int64_t>(kRecordSize + kCopyBlockSize);

struct BuildRequest {
  std::filesystem::path bitmap1;  // the pop-up strip's bitmap file
  std::filesystem::path bitmap2;  // the pie strip's bitmap file
  std::filesystem::path output;   // the set file to write
  ImageSetRecord record;          // texts and cursor; the build fills in the two sizes
  bool mayReplace = true;         // false: an output name that is taken is refused, even one taken during the build
};

enum class BuildOutcome : std::uint8_t {
  Done,
  OutputIsInput,   // the output names one of the bitmap files; nothing was opened
  CannotOpen,      // a bitmap file cannot be read, or the output cannot be created
  TooLarge,        // the bitmaps do not fit the record's sizes and the gauge's range
  NotEnoughSpace,  // less free space than the bitmaps and kSpaceMargin
  ReadFailed,      // a bitmap file ended early or could not be read
  WriteFailed,     // a write stored fewer bytes, or the file could not be completed
};

struct BuildResult {
  BuildOutcome outcome = BuildOutcome::Done;
  std::string detail;  // which file and why, for callers that say more than the outcome
  // A build written in place empties the old set before it writes; when it then fails, the
  // old set is gone and the file holds only part of the new one.
  bool oldSetLost = false;
};

// What the build reports as it goes; any of them may be left empty. The range is set once
// to both sizes + 10; progress goes 0, 5, 10 and then grows by each block copied, ending at
// the range. Pending events are due after the record and after every block.
struct BuildProgress {
  std::function<void(std::int32_t)> setMaxValue;
  std::function<void(std::int32_t)> setProgress;
  std::function<void()> processPendingEvents;
};

// The free bytes of the file system that will hold `output`, or -1 when it cannot be told.
// The build adds the blocks of the set it replaces, which come back.
// On Windows the drive is named by the name's first character, as the save dialog writes it.
std::int64_t FreeSpaceFor(const std::filesystem::path& output);
// Writes `bytes` to `file` and returns how many were stored.
std::size_t WriteBytes(std::FILE* file, ByteView bytes);

// The file-system services the build relies on. Tests replace them to reach a full disk or
// a short write, which are hard to make for real.
struct BuildServices {
  std::function<std::int64_t(const std::filesystem::path& output)> freeSpace = FreeSpaceFor;
  std::function<std::size_t(std::FILE*, ByteView)> write = WriteBytes;
};

// True when writing the output would replace one of the bitmap files it is built from.
bool OutputIsAnInput(const BuildRequest& request);

// Writes the set: magic, record, bitmap 1 and bitmap 2, each bitmap exactly the size it had
// when the record was filled. An output that is a link is followed to where its chain ends,
// existing or not. On any outcome but Done nothing on disk has changed, unless the result
// says the old set was lost: a build in place that failed after emptying it. Only a build
// that is done removes the stale temporary files of earlier killed builds beside the output.
BuildResult BuildImageSet(const BuildRequest& request, const BuildProgress& progress,
                          const BuildServices& services = {});
