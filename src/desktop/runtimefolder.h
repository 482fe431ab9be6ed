// Starting Qt where the session names no runtime folder (XDG_RUNTIME_DIR is not set, as inside a
// file manager's thumbnailer sandbox): Qt looks into that folder once while it starts, and without
// the variable it warns and makes /tmp/runtime-USER, which stays behind.
#pragma once

#include <QTemporaryDir>
#include <optional>

// A private, empty stand-in for the runtime folder while the application object is made, when the
// session names none; end() (or the destructor) takes the variable back and removes the folder.
class RuntimeFolderStandIn {
 public:
  RuntimeFolderStandIn();
  ~RuntimeFolderStandIn();
  RuntimeFolderStandIn(const RuntimeFolderStandIn&) = delete;
  RuntimeFolderStandIn& operator=(const RuntimeFolderStandIn&) = delete;

  void end();

 private:
  std::optional<QTemporaryDir> folder_;
};
