// Writing a new image set: open the bitmaps, check size and space, write header and bitmaps to
// a temporary file beside the output, and rename it over the output once it is complete.
#include "imageset/builder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>
#include <memory>
#include <optional>
#include <system_error>

#include "files/bufferedfile.h"
#include "files/folderof.h"
#include "files/pendingfile.h"
#include "files/regularfile.h"
#include "files/replacedfile.h"
#include "files/systemerror.h"
#include "files/uniquefile.h"

namespace fs = std::filesystem;

namespace {

constexpr std::int32_t kHeaderSteps = 10;  // the gauge's steps for magic and record
constexpr std::int32_t kRecordStartStep = 5;

BuildResult Failure(BuildOutcome outcome, const fs::path& file, const std::string& why) {
  return {outcome, file.string() + ": " + why};
}

// A bitmap file opened for reading, with the size it has now.
struct InputFile {
  BufferedFile file;
  std::int64_t size = 0;
};

// Only regular files: a folder, a pipe or a device has no size to put in the record.
std::optional<InputFile> OpenInput(const fs::path& name, BuildResult& failure) {
  std::error_code error;
  const int descriptor = OpenRegularFile(name, error);
  const std::int64_t size = descriptor < 0 ? -1 : OpenFileSize(descriptor, error);
  if (size < 0) {
    failure = Failure(BuildOutcome::CannotOpen, name, error.message());
    if (descriptor >= 0) CloseDescriptor(descriptor);
    return std::nullopt;
  }
  InputFile input{BufferedFile(descriptor, "rb"), size};
  if (!input.file) {
    failure = Failure(BuildOutcome::CannotOpen, name, SystemError().message());
    return std::nullopt;
  }
  return input;
}

// The file the new set replaces, if there is one. It must be a regular file that this process
// may write, as the build may have to write it in place.
struct OldOutput {
  ReplacedFile file;
  OldOutput() = default;
  OldOutput(const OldOutput&) = delete;
  OldOutput& operator=(const OldOutput&) = delete;
  ~OldOutput() {
    if (file.descriptor >= 0) CloseDescriptor(file.descriptor);
  }
  bool exists() const { return file.descriptor >= 0; }
  std::int64_t blockBytes() const { return exists() ? file.diskBytes : 0; }
};

bool OpenOldOutput(const fs::path& finalName, OldOutput& old, BuildResult& failure) {
  std::error_code error;
  if (auto opened = OpenReplacedFile(finalName, error)) {
    old.file = *opened;
    return true;
  }
  if (!error) return true;
  const bool notFile = error == std::error_code(kNotRegularFile, RegularFileCategory());
  failure = Failure(BuildOutcome::CannotOpen, finalName, notFile ? "not a file" : error.message());
  return false;
}

// Where the new set is written: a pending file that takes the final name when complete, or,
// where that cannot be, the old file itself, emptied only once the space check has passed.
class SetOutput {
 public:
  SetOutput() = default;
  SetOutput(const SetOutput&) = delete;
  SetOutput& operator=(const SetOutput&) = delete;
  ~SetOutput() {
    if (inPlaceDescriptor_ >= 0) CloseDescriptor(inPlaceDescriptor_);
  }

  // In place for a file with other hard links, which should all see the new set, and for a
  // writable file in a folder that refuses the pending file.
  bool open(const fs::path& finalName, OldOutput& old, BuildResult& failure) {
    final_ = finalName;
    if (old.exists() && old.file.linkCount > 1) return takeInPlace(old);
    std::error_code error;
    pending_ = PendingFile::create(finalName, error);
    if (pending_) return true;
    if (old.exists()) return takeInPlace(old);
    failure = Failure(BuildOutcome::CannotOpen, finalName, error.message());
    return false;
  }

  // Empties the old file when writing in place.
  bool begin(BuildResult& failure) {
    if (pending_) return true;
    const int descriptor = inPlaceDescriptor_;
    inPlaceDescriptor_ = -1;
    if (const std::error_code error = EmptyForWriting(descriptor)) {
      failure = Failure(BuildOutcome::WriteFailed, final_, error.message());
      CloseDescriptor(descriptor);
      return false;
    }
    emptiedOld_ = true;
    inPlace_ = BufferedFile(descriptor, "wb");
    if (inPlace_) return true;
    failure = Failure(BuildOutcome::WriteFailed, final_, SystemError().message());
    return false;
  }

  std::FILE* file() const { return pending_ ? pending_->file() : inPlace_.get(); }
  // True once Begin has emptied the old file to write in place.
  bool emptiedOld() const { return emptiedOld_; }
  const fs::path& finalName() const { return final_; }

  bool commit(BuildResult& failure) {
    if (pending_) {
      const std::error_code error = pending_->commit();
      if (error) failure = Failure(BuildOutcome::WriteFailed, final_, error.message());
      return !error;
    }
    if (inPlace_.close()) return true;
    failure = Failure(BuildOutcome::WriteFailed, final_, SystemError().message());
    return false;
  }

 private:
  bool takeInPlace(OldOutput& old) {
    inPlaceDescriptor_ = old.file.descriptor;
    old.file.descriptor = -1;
    return true;
  }

  fs::path final_;
  std::unique_ptr<PendingFile> pending_;
  int inPlaceDescriptor_ = -1;  // until Begin
  BufferedFile inPlace_;
  bool emptiedOld_ = false;
};

// Tells the caller, skipping what it did not ask for.
class Reporter {
 public:
  explicit Reporter(const BuildProgress& progress) : progress_(progress) {}
  void maxValue(std::int64_t value) const {
    if (progress_.setMaxValue) progress_.setMaxValue(static_cast<std::int32_t>(value));
  }
  void progress(std::int64_t value) const {
    if (progress_.setProgress) progress_.setProgress(static_cast<std::int32_t>(value));
  }
  void pendingEvents() const {
    if (progress_.processPendingEvents) progress_.processPendingEvents();
  }

 private:
  const BuildProgress& progress_;
};

// Writes all of `bytes` to the new set; a failure names the output and the system's reason.
bool WriteAll(const SetOutput& output, ByteView bytes, const BuildServices& services, BuildResult& failure) {
  errno = 0;
  if (services.write(output.file(), bytes) == bytes.size()) return true;
  failure = Failure(BuildOutcome::WriteFailed, output.finalName(),
                    errno != 0 ? SystemError().message() : "a write stored fewer bytes than asked");
  return false;
}

// Copies exactly the bitmap's recorded size in blocks, reporting each block.
std::optional<BuildResult> CopyBitmap(const fs::path& name, const InputFile& input, SetOutput& output,
                                      const BuildServices& services, const Reporter& reporter, std::int64_t& done) {
  BuildResult failure;
  std::array<std::uint8_t, kCopyBlockSize> buffer{};
  for (std::int64_t left = input.size; left > 0;) {
    const auto wanted = static_cast<std::size_t>(std::min<std::int64_t>(left, kCopyBlockSize));
    const std::size_t got = std::fread(buffer.data(), 1, wanted, input.file.get());
    if (got == 0) {
      const bool error = std::ferror(input.file.get()) != 0;
      return Failure(BuildOutcome::ReadFailed, name, error ? SystemError().message() : "the file became shorter");
    }
    if (!WriteAll(output, ByteView(buffer.data(), got), services, failure)) return failure;
    done += static_cast<std::int64_t>(got);
    left -= static_cast<std::int64_t>(got);
    reporter.progress(done);
    reporter.pendingEvents();
  }
  return std::nullopt;
}

// From the space check on: empties the old set when writing in place, then writes header and
// both bitmaps and gives the set its name.
BuildResult WriteSet(const BuildRequest& request, const InputFile& bitmap1, const InputFile& bitmap2,
                     SetOutput& output, const BuildServices& services, const Reporter& reporter) {
  BuildResult failure;
  if (!output.begin(failure)) return failure;
  reporter.progress(0);

  ImageSetRecord record = request.record;
  record.bitmap1Size = static_cast<std::int32_t>(bitmap1.size);
  record.bitmap2Size = static_cast<std::int32_t>(bitmap2.size);
  reporter.progress(kRecordStartStep);
  if (!WriteAll(output, EncodeHeader(record), services, failure)) return failure;
  std::int64_t done = kHeaderSteps;
  reporter.progress(done);
  reporter.pendingEvents();

  if (auto copyFailure = CopyBitmap(request.bitmap1, bitmap1, output, services, reporter, done)) return *copyFailure;
  if (auto copyFailure = CopyBitmap(request.bitmap2, bitmap2, output, services, reporter, done)) return *copyFailure;
  if (!output.commit(failure)) return failure;
  return {};
}

bool FitsTheGauge(std::int64_t size1, std::int64_t size2) {
  constexpr std::int64_t kLimit = std::numeric_limits<std::int32_t>::max();
  return size1 <= kLimit && size2 <= kLimit && size1 + size2 + kHeaderSteps <= kLimit;
}

}  // namespace

std::int64_t FreeSpaceFor(const fs::path& output) {
  std::error_code error;
  const fs::space_info space = fs::space(FolderOf(output), error);
  if (error) return -1;
  return static_cast<std::int64_t>(std::min<std::uintmax_t>(space.available, std::numeric_limits<std::int64_t>::max()));
}

std::size_t WriteBytes(std::FILE* file, ByteView bytes) { return std::fwrite(bytes.data(), 1, bytes.size(), file); }

bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code error;
  return fs::equivalent(a, b, error) && !error;
}

bool OutputIsAnInput(const BuildRequest& request) {
  return SameFile(request.output, request.bitmap1) || SameFile(request.output, request.bitmap2);
}

BuildResult BuildImageSet(const BuildRequest& request, const BuildProgress& progress, const BuildServices& services) {
  if (OutputIsAnInput(request)) {
    return Failure(BuildOutcome::OutputIsInput, request.output, "is one of the bitmap files");
  }
  BuildResult failure;
  const auto bitmap1 = OpenInput(request.bitmap1, failure);
  if (!bitmap1) return failure;
  const auto bitmap2 = OpenInput(request.bitmap2, failure);
  if (!bitmap2) return failure;
  if (!FitsTheGauge(bitmap1->size, bitmap2->size)) {
    return Failure(BuildOutcome::TooLarge, request.output, "the bitmap files are too large for an image set");
  }

  std::string why;
  const auto finalName = FileBehindLinks(request.output, why);
  if (!finalName) return {BuildOutcome::CannotOpen, why};
  OldOutput old;
  if (!OpenOldOutput(*finalName, old, failure)) return failure;
  SetOutput output;
  if (!output.open(*finalName, old, failure)) return failure;

  const Reporter reporter(progress);
  const std::int64_t bitmaps = bitmap1->size + bitmap2->size;
  reporter.maxValue(bitmaps + kHeaderSteps);
  const std::int64_t needed = bitmaps + kSpaceMargin;
  // The old set's blocks come back when the new one replaces it.
  if (const std::int64_t free = services.freeSpace(*finalName); free < 0 || free + old.blockBytes() < needed) {
    return Failure(BuildOutcome::NotEnoughSpace, *finalName,
                   "needs " + std::to_string(needed) + " free bytes, " + std::to_string(std::max<std::int64_t>(free, 0)) +
                       " available");
  }
  BuildResult result = WriteSet(request, *bitmap1, *bitmap2, output, services, reporter);
  if (result.outcome != BuildOutcome::Done) {
    result.oldSetLost = output.emptiedOld();
    return result;
  }
  // Only now, so that a failed build leaves the folder as it was.
  RemoveStaleTemporaries(FolderOf(*finalName));
  return result;
}
