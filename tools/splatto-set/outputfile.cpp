// Refusing to replace an existing output unasked.
#include "outputfile.h"

#include <QFileInfo>

#include "commands.h"

std::optional<int> RefuseExisting(const QString& name, bool force) {
  const QFileInfo info(name);
  if (force || !(info.exists() || info.isSymLink())) return std::nullopt;
  return Fail(name.toStdString() + " exists; use --force to replace it");
}
