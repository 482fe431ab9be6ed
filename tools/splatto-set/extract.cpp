// splatto-set extract: the two bitmaps of a set back as files, never replacing one unasked and
// never writing through a link planted at one of their names.
#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <variant>

#include "commands.h"
#include "files/pendingfile.h"
#include "files/signalcleanup.h"
#include "options.h"
#include "outputfile.h"
#include "setfile.h"

namespace fs = std::filesystem;

namespace {

std::string CannotWrite(const fs::path& name, int error) {
  return "cannot write " + name.string() + ": " + std::strerror(error);
}

bool WriteAll(std::FILE* file, const QByteArray& bytes) {
  return std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file) == std::size_t(bytes.size());
}

// Writes `bytes` as the new file `name`, created only if the name is free (a link there,
// even a dangling one, makes it taken); removed again when it cannot be written whole.
std::optional<std::string> WriteNew(const fs::path& name, const QByteArray& bytes) {
  const int descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
  if (descriptor < 0) {
    if (errno == EEXIST) return name.string() + " exists; use --force to replace it";
    return CannotWrite(name, errno);
  }
  const RemoveOnSignal removal(name);
  BufferedFile file(descriptor, "wb");
  const bool written = file && WriteAll(file.get(), bytes);
  if (file.close() && written) return std::nullopt;
  const int error = errno;
  ::unlink(name.c_str());
  return CannotWrite(name, error);
}

// Writes `bytes` under a temporary name in the folder and renames it over `name`: whatever has
// the name, a link included, is replaced itself, never written through.
std::optional<std::string> WriteReplacing(const fs::path& name, const QByteArray& bytes) {
  std::error_code error;
  auto file = PendingFile::create(name, error);
  if (!file) return CannotWrite(name, error.value());
  if (!WriteAll(file->file(), bytes)) return CannotWrite(name, errno);
  error = file->commit();
  if (error) return CannotWrite(name, error.value());
  return std::nullopt;
}

// The folder to write into, made when it does not exist yet (its parent must); whether it was
// made, or the exit status of a failure.
std::variant<bool, int> FolderFor(const fs::path& folder) {
  std::error_code error;
  if (fs::is_directory(folder, error)) return false;
  if (fs::create_directory(folder, error)) return true;
  if (error == std::errc::file_exists) return Fail(folder.string() + ": not a folder");
  return Fail("cannot make the folder " + folder.string() + ": " + error.message());
}

std::optional<int> WriteBitmaps(const OpenedSet& set, const fs::path& folder, bool force) {
  const fs::path names[] = {folder / "PICT1.BMP", folder / "PICT2.BMP"};
  for (const fs::path& name : names) {
    if (const auto status = RefuseExisting(name, force)) return *status;
  }
  const auto write = force ? WriteReplacing : WriteNew;
  if (auto problem = write(names[0], set.bitmap1)) return Fail(*problem);
  if (auto problem = write(names[1], set.bitmap2)) return Fail(*problem);
  return std::nullopt;
}

int Run(const CommandLine& line) {
  if (const auto problem = OperandCountProblem(line, 2, 2, "extract needs a set file and a folder")) {
    return UsageError(*problem);
  }
  auto read = ReadSetFile(line.operands[0]);
  if (const auto* problem = std::get_if<std::string>(&read)) return Fail(*problem);
  const fs::path folder = line.operands[1];
  const auto made = FolderFor(folder);
  if (const int* status = std::get_if<int>(&made)) return *status;
  const auto status = WriteBitmaps(std::get<OpenedSet>(read), folder, IsGiven(line, kForceOption.name));
  if (!status) return 0;
  std::error_code error;
  if (std::get<bool>(made)) fs::remove(folder, error);  // only while it is still empty
  return *status;
}

constexpr OptionSpec kOptions[] = {kForceOption};

}  // namespace

const ToolCommand kExtractCommand{
    "extract", "extract [--force] FILE DIR",
    "  extract  write the set's two bitmaps into DIR as PICT1.BMP and PICT2.BMP; DIR is\n"
    "           made when it does not exist\n",
    "  --force               replace existing bitmaps\n", kOptions, Run};
