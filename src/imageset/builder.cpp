// Writing a new image set: open the bitmaps, check size and space, write header and bitmaps to
// a temporary file beside the output, and rename it over the output once it is complete.
#include "imageset/builder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::int32_t kHeaderSteps = 10;  // the gauge's steps for magic and record
constexpr std::int32_t kRecordStartStep = 5;
constexpr int kTemporaryNameTries = 100;
constexpr std::size_t kFileBufferSize = 64 * 1024;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

FilePtr OpenFile(const fs::path& name, std::string_view mode) {
#ifdef _WIN32
  return FilePtr(_wfopen(name.c_str(), std::wstring(mode.begin(), mode.end()).c_str()));
#else
  return FilePtr(std::fopen(name.c_str(), std::string(mode).c_str()));
#endif
}

// An open file whose stdio buffer is large enough that the 1024-byte blocks do not each cost
// a system call. The buffer is declared first so that it outlives the FILE that uses it.
class BufferedFile {
 public:
  BufferedFile(const fs::path& name, std::string_view mode) : file_(OpenFile(name, mode)) {
    if (!file_) return;
    buffer_ = std::make_unique<char[]>(kFileBufferSize);
    std::setvbuf(file_.get(), buffer_.get(), _IOFBF, kFileBufferSize);
  }
  BufferedFile(BufferedFile&&) = default;
  BufferedFile& operator=(BufferedFile&&) = delete;

  explicit operator bool() const { return file_ != nullptr; }
  std::FILE* get() const { return file_.get(); }
  // False when the bytes still buffered could not be written.
  bool Close() { return file_ && std::fclose(file_.release()) == 0; }
  // Closes a file that is about to be removed, whatever becomes of its last bytes.
  void Discard() { file_.reset(); }

 private:
  std::unique_ptr<char[]> buffer_;
  FilePtr file_;
};

BuildResult Failure(BuildOutcome outcome, const fs::path& file, const std::string& why) {
  return {outcome, file.string() + ": " + why};
}

std::string SystemError(int code) { return std::generic_category().message(code); }

fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// A bitmap file opened for reading, with the size it has now.
struct InputFile {
  BufferedFile file;
  std::int64_t size = 0;
};

// Only regular files: a folder, a pipe or a device has no size to put in the record.
std::optional<InputFile> OpenInput(const fs::path& name, BuildResult& failure) {
  std::error_code error;
  if (!fs::is_regular_file(name, error)) {
    failure = Failure(BuildOutcome::CannotOpen, name, "not an existing file");
    return std::nullopt;
  }
  InputFile input{BufferedFile(name, "rb"), 0};
  if (!input.file) {
    failure = Failure(BuildOutcome::CannotOpen, name, SystemError(errno));
    return std::nullopt;
  }
  const auto size = fs::file_size(name, error);
  if (error) {
    failure = Failure(BuildOutcome::CannotOpen, name, error.message());
    return std::nullopt;
  }
  input.size = static_cast<std::int64_t>(size);
  return input;
}

// The file that will really be replaced: the target of a link, so the link stays a link.
fs::path FinalName(const fs::path& output) {
  std::error_code error;
  if (fs::is_symlink(output, error)) {
    auto target = fs::canonical(output, error);
    if (!error) return target;
  }
  return output;
}

// An existing output must be a file this process may write, as creating it in place would need.
std::optional<std::string> ReplaceProblem(const fs::path& name) {
  std::error_code error;
  const auto status = fs::status(name, error);
  if (!fs::exists(status)) return std::nullopt;
  if (!fs::is_regular_file(status)) return "not a file";
  if (!OpenFile(name, "r+b")) return SystemError(errno);
  return std::nullopt;
}

std::string RandomSuffix() {
  static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
  static std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
  std::string suffix(6, ' ');
  for (char& letter : suffix) letter = kLetters[pick(random)];
  return suffix;
}

// The new set while it is written: a file of its own, created exclusively (never through a
// planted link) beside the final name. Removed unless committed.
class PendingFile {
 public:
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  ~PendingFile() {
    file_.Discard();
    std::error_code ignored;
    if (!temporary_.empty()) fs::remove(temporary_, ignored);
  }

  static std::unique_ptr<PendingFile> Create(const fs::path& finalName, BuildResult& failure) {
    const fs::path folder = FolderOf(finalName);
    int lastError = 0;
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
      // A short name of its own, so that any output name the system allows can be built.
      fs::path temporary = folder / (".~splatto-" + RandomSuffix());
      if (BufferedFile file(temporary, "wbx"); file) {
        return std::unique_ptr<PendingFile>(new PendingFile(std::move(file), std::move(temporary), finalName));
      }
      lastError = errno;
      if (lastError != EEXIST) break;
    }
    failure = Failure(BuildOutcome::CannotOpen, finalName, SystemError(lastError));
    return nullptr;
  }

  std::FILE* file() const { return file_.get(); }
  const fs::path& finalName() const { return final_; }

  // Closes the file and gives it the final name; false (and the file gone) on failure.
  bool Commit(BuildResult& failure) {
    if (!file_.Close()) {
      failure = Failure(BuildOutcome::WriteFailed, final_, SystemError(errno));
      return false;
    }
    std::error_code error;
    fs::rename(temporary_, final_, error);
    if (error) {
      failure = Failure(BuildOutcome::WriteFailed, final_, error.message());
      return false;
    }
    temporary_.clear();
    return true;
  }

 private:
  PendingFile(BufferedFile file, fs::path temporary, fs::path finalName)
      : file_(std::move(file)), temporary_(std::move(temporary)), final_(std::move(finalName)) {}

  BufferedFile file_;
  fs::path temporary_;  // empty once committed
  fs::path final_;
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
bool WriteAll(const PendingFile& output, ByteView bytes, const BuildServices& services, BuildResult& failure) {
  errno = 0;
  if (services.write(output.file(), bytes) == bytes.size()) return true;
  failure = Failure(BuildOutcome::WriteFailed, output.finalName(),
                    errno != 0 ? SystemError(errno) : "a write stored fewer bytes than asked");
  return false;
}

// Copies exactly the bitmap's recorded size in blocks, reporting each block.
std::optional<BuildResult> CopyBitmap(const fs::path& name, const InputFile& input, PendingFile& output,
                                      const BuildServices& services, const Reporter& reporter, std::int64_t& done) {
  BuildResult failure;
  std::array<std::uint8_t, kCopyBlockSize> buffer{};
  for (std::int64_t left = input.size; left > 0;) {
    const auto wanted = static_cast<std::size_t>(std::min<std::int64_t>(left, kCopyBlockSize));
    const std::size_t got = std::fread(buffer.data(), 1, wanted, input.file.get());
    if (got == 0) {
      const bool error = std::ferror(input.file.get()) != 0;
      return Failure(BuildOutcome::ReadFailed, name, error ? SystemError(errno) : "the file became shorter");
    }
    if (!WriteAll(output, ByteView(buffer.data(), got), services, failure)) return failure;
    done += static_cast<std::int64_t>(got);
    left -= static_cast<std::int64_t>(got);
    reporter.progress(done);
    reporter.pendingEvents();
  }
  return std::nullopt;
}

bool FitsTheGauge(std::int64_t size1, std::int64_t size2) {
  constexpr std::int64_t kLimit = std::numeric_limits<std::int32_t>::max();
  return size1 <= kLimit && size2 <= kLimit && size1 + size2 + kHeaderSteps <= kLimit;
}

}  // namespace

std::int64_t FreeSpaceFor(const fs::path& output) {
  std::error_code error;
#ifdef _WIN32
  const auto& name = output.native();
  const auto letter = name.empty() ? 0 : name.front() | 0x20;  // lower case
  if (letter < 'a' || letter > 'z') return -1;
  const fs::space_info space = fs::space(fs::path(name.substr(0, 1) + L":\\"), error);
#else
  const fs::space_info space = fs::space(FolderOf(output), error);
#endif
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

  const fs::path finalName = FinalName(request.output);
  if (const auto problem = ReplaceProblem(finalName)) return Failure(BuildOutcome::CannotOpen, finalName, *problem);
  const auto output = PendingFile::Create(finalName, failure);
  if (!output) return failure;

  const Reporter reporter(progress);
  const std::int64_t bitmaps = bitmap1->size + bitmap2->size;
  reporter.maxValue(bitmaps + kHeaderSteps);
  const std::int64_t needed = bitmaps + kSpaceMargin;
  if (const std::int64_t free = services.freeSpace(finalName); free < needed) {
    return Failure(BuildOutcome::NotEnoughSpace, finalName,
                   "needs " + std::to_string(needed) + " free bytes, " + std::to_string(std::max<std::int64_t>(free, 0)) +
                       " available");
  }
  reporter.progress(0);

  ImageSetRecord record = request.record;
  record.Bitmap1Size = static_cast<std::int32_t>(bitmap1->size);
  record.Bitmap2Size = static_cast<std::int32_t>(bitmap2->size);
  reporter.progress(kRecordStartStep);
  if (!WriteAll(*output, EncodeHeader(record), services, failure)) return failure;
  std::int64_t done = kHeaderSteps;
  reporter.progress(done);
  reporter.pendingEvents();

  if (auto copyFailure = CopyBitmap(request.bitmap1, *bitmap1, *output, services, reporter, done)) return *copyFailure;
  if (auto copyFailure = CopyBitmap(request.bitmap2, *bitmap2, *output, services, reporter, done)) return *copyFailure;
  if (!output->Commit(failure)) return failure;
  return {};
}
