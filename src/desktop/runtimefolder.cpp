// The stand-in runtime folder while Qt starts.
#include "desktop/runtimefolder.h"

#include <QDir>

namespace {
constexpr const char* kVariable = "XDG_RUNTIME_DIR";
}  // namespace

RuntimeFolderStandIn::RuntimeFolderStandIn() {
  if (!qEnvironmentVariableIsEmpty(kVariable)) return;
  // Made with mode 0700, as Qt requires of a runtime folder.
  folder_.emplace(QDir::tempPath() + QStringLiteral("/splatto-runtime-XXXXXX"));
  if (folder_->isValid()) {
    qputenv(kVariable, QFile::encodeName(folder_->path()));
  } else {
    folder_.reset();
  }
}

RuntimeFolderStandIn::~RuntimeFolderStandIn() { end(); }

void RuntimeFolderStandIn::end() {
  if (!folder_) return;
  qunsetenv(kVariable);
  folder_.reset();
}
