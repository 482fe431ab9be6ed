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
#include "files/namedoutput.h"
#include "files/pendingfile.h"
#include "files/regularfile.h"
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
  const std::int64_t size = descriptor < 0 ? -1 : SizeOfOpenFile(descriptor, error);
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

// The set's output: links followed, rebuilt in place when the old set has other hard links or
// its folder refuses the new file, never one of the bitmaps.
OutputRules SetOutputRules(const BuildRequest& request) {
  OutputRules rules;
  rules.replace = request.mayReplace;
  rules.followLinks = true;
  rules.inPlace = InPlace::WhenShared;
  rules.inputs = {request.bitmap1, request.bitmap2};
  return rules;
}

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
bool WriteAll(const NamedOutput& output, ByteView bytes, const BuildServices& services, BuildResult& failure) {
  errno = 0;
  if (services.write(output.file(), bytes) == bytes.size()) return true;
  failure = Failure(BuildOutcome::WriteFailed, output.name(),
                    errno != 0 ? SystemError().message() : "a write stored fewer bytes than asked");
  return false;
}

// Copies exactly the bitmap's recorded size in blocks, reporting each block.
std::optional<BuildResult> CopyBitmap(const fs::path& name, const InputFile& input, NamedOutput& output,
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
                     NamedOutput& output, const BuildServices& services, const Reporter& reporter) {
  if (const std::error_code error = output.begin())
    return Failure(BuildOutcome::WriteFailed, output.name(), error.message());
  BuildResult failure;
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
  if (const std::error_code error = output.commit())
    return Failure(BuildOutcome::WriteFailed, output.name(), error.message());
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

  std::error_code error;
  const auto output = NamedOutput::open(request.output, SetOutputRules(request), error);
  if (!output) return Failure(BuildOutcome::CannotOpen, request.output, error.message());

  const Reporter reporter(progress);
  const std::int64_t bitmaps = bitmap1->size + bitmap2->size;
  reporter.maxValue(bitmaps + kHeaderSteps);
  const std::int64_t needed = bitmaps + kSpaceMargin;
  // The old set's blocks come back when the new one replaces it; a stream takes what it gets.
  if (const std::int64_t free = output->isStream() ? needed : services.freeSpace(output->name());
      free < 0 || free + output->replacedBytes() < needed) {
    return Failure(BuildOutcome::NotEnoughSpace, output->name(),
                   "needs " + std::to_string(needed) + " free bytes, " +
                       std::to_string(std::max<std::int64_t>(free, 0)) + " available");
  }
  BuildResult result = WriteSet(request, *bitmap1, *bitmap2, *output, services, reporter);
  if (result.outcome != BuildOutcome::Done) {
    result.oldSetLost = output->emptiedOld();
    return result;
  }
  // Only now, so that a failed build leaves the folder as it was.
  if (!output->isStream()) RemoveStaleTemporaries(FolderOf(output->name()));
  return result;
}
