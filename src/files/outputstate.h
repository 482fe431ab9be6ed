// What a named output holds while it is written, whatever the system: the name, the pending file,
// the old file or the stream, and how far the writing has got. Each system's half derives its
// NamedOutput::State from it (its namedoutputstate.h), adding how it looks at the name: prepare,
// and the descriptor and the flush of an output written directly.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <system_error>

#include "files/bufferedfile.h"
#include "files/namedoutput.h"
#include "files/pendingfile.h"

struct OutputState {
  std::filesystem::path name;
  std::unique_ptr<PendingFile> pending;
  bool mustBeNew = false;  // the name was free: the pending file must not replace a newcomer
  int oldDescriptor = -1;  // the old file, held until committed (locked on POSIX); the file written in place
  bool inPlace = false;
  int streamDescriptor = -1;  // until begun
  bool stream = false;
  BufferedFile direct;  // the old file in place, or the stream, once begun
  std::int64_t oldBytes = 0;
  bool begun = false;
  bool emptied = false;
  bool finished = false;
  bool committed = false;

  OutputState() = default;
  OutputState(const OutputState&) = delete;
  OutputState& operator=(const OutputState&) = delete;
  ~OutputState();

  std::error_code preparePending();
  // An old regular file open for writing at `oldDescriptor`: written in place when the rules ask
  // for it or its folder refuses the new file under WhenShared, replaced by a pending file else.
  std::error_code prepareWritableOld(bool shared, const OutputRules& rules);
};
