// splatto-set extract: the two bitmaps of a set back as files, never replacing one unasked and
// never writing through a link planted at one of their names.
#include <QByteArray>
#include <cerrno>
#include <filesystem>
#include <string>

#include "commands.h"
#include "files/newfile.h"
#include "files/pendingfile.h"
#include "files/signalcleanup.h"
#include "outputfile.h"
#include "setfile.h"

namespace fs = std::filesystem;

namespace {

std::string CannotWrite(const fs::path& name, const std::error_code& error) {
  return "cannot write " + name.string() + ": " + error.message();
}

std::error_code LastError() { return {errno, std::generic_category()}; }

bool WriteAll(std::FILE* file, const QByteArray& bytes) {
  return std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file) == std::size_t(bytes.size());
}

// Writes `bytes` as the new file `name`, created only if the name is free (a link there,
// even a dangling one, makes it taken); removed again when it cannot be written whole.
std::optional<std::string> WriteNew(const fs::path& name, const QByteArray& bytes) {
  std::error_code created;
  const int descriptor = CreateNewFile(name, created);
  if (descriptor < 0) {
    if (created == std::errc::file_exists) return name.string() + " exists; use --force to replace it";
    return CannotWrite(name, created);
  }
  const RemoveOnSignal removal(name);
  BufferedFile file(descriptor, "wb");
  const bool written = file && WriteAll(file.get(), bytes);
  if (file.close() && written) return std::nullopt;
  const std::error_code error = LastError();
  std::error_code ignored;
  fs::remove(name, ignored);
  return CannotWrite(name, error);
}

// Writes `bytes` under a temporary name in the folder and renames it over `name`: whatever has
// the name, a link included, is replaced itself, never written through.
std::optional<std::string> WriteReplacing(const fs::path& name, const QByteArray& bytes) {
  std::error_code error;
  auto file = PendingFile::create(name, error);
  if (!file) return CannotWrite(name, error);
  if (!WriteAll(file->file(), bytes)) return CannotWrite(name, LastError());
  error = file->commit();
  if (error) return CannotWrite(name, error);
  return std::nullopt;
}

}  // namespace

int RunExtract(const Arguments& operands) {
  Arguments rest = operands;
  const bool force = !rest.empty() && rest.front() == "--force";
  if (force) rest.erase(rest.begin());
  if (rest.size() != 2) return UsageError("extract needs a set file and a folder");
  const fs::path folder = rest[1];
  std::error_code error;
  if (!fs::is_directory(folder, error)) return Fail("no folder " + folder.string());

  auto read = ReadSetFile(rest[0]);
  if (const auto* problem = std::get_if<std::string>(&read)) return Fail(*problem);
  const OpenedSet& set = std::get<OpenedSet>(read);
  const fs::path names[] = {folder / "PICT1.BMP", folder / "PICT2.BMP"};
  for (const fs::path& name : names) {
    if (const auto status = RefuseExisting(name, force)) return *status;
  }
  const auto write = force ? WriteReplacing : WriteNew;
  if (auto problem = write(names[0], set.bitmap1)) return Fail(*problem);
  if (auto problem = write(names[1], set.bitmap2)) return Fail(*problem);
  return 0;
}
