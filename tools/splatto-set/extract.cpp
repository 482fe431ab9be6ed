// splatto-set extract: the two bitmaps of a set back as files, never replacing one unasked.
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <string>

#include "commands.h"
#include "setfile.h"

namespace {

// Writes `bytes` to `name` under a temporary name first; the reason when it cannot.
std::optional<std::string> WriteWhole(const QString& name, const QByteArray& bytes) {
  QSaveFile file(name);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    return "cannot write " + name.toStdString() + ": " + file.errorString().toStdString();
  }
  return std::nullopt;
}

}  // namespace

int Extract(const Arguments& operands) {
  Arguments rest = operands;
  const bool force = !rest.empty() && rest.front() == "--force";
  if (force) rest.erase(rest.begin());
  if (rest.size() != 2) return UsageError("extract needs a set file and a folder");
  const QDir folder(FromArgument(rest[1]));
  if (!folder.exists()) return Fail("no folder " + std::string(rest[1]));

  auto read = ReadSetFile(std::filesystem::path(std::string(rest[0])));
  if (const auto* problem = std::get_if<std::string>(&read)) return Fail(*problem);
  const OpenedSet& set = std::get<OpenedSet>(read);
  const QString names[] = {folder.filePath(QStringLiteral("PICT1.BMP")), folder.filePath(QStringLiteral("PICT2.BMP"))};
  if (!force) {
    for (const QString& name : names) {
      if (QFileInfo::exists(name)) return Fail(name.toStdString() + " exists; use --force to replace it");
    }
  }
  if (auto problem = WriteWhole(names[0], set.bitmap1)) return Fail(*problem);
  if (auto problem = WriteWhole(names[1], set.bitmap2)) return Fail(*problem);
  return 0;
}
