// A named output on Windows: what stands at the name, found by its attributes and by the type of
// a handle opened on the thing itself, never through a link.
#pragma once

#include <windows.h>

#include <filesystem>
#include <system_error>

#include "files/namedoutput.h"
#include "files/outputstate.h"

struct NamedOutput::State : OutputState {
  std::error_code prepare(const std::filesystem::path& given, const OutputRules& rules);
  std::error_code prepareExisting(const OutputRules& rules);
  std::error_code prepareOld(HANDLE handle, bool writable, const OutputRules& rules);
  // What begin writes through: the stream, or the old file once emptied; -1 with `error` set
  // when it cannot be had.
  int directDescriptor(std::error_code& error);
  // Sends the bytes written directly to the system and, for a file, waits until they are on the disk.
  std::error_code flushDirect();
};
