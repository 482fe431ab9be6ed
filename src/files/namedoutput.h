// The one way a file the user names is written, whatever stands at that name now.
//
// - No file there: a new file is written beside it and takes the name when complete; a file
//   that another run put at the name meanwhile is not replaced (TakenMeanwhile).
// - A regular file: it is locked while this output is written, so that a second run waits,
//   and is then replaced the same way, the new file taking its mode and, where permitted, its
//   owner and group. Under InPlace rules it is written into instead and keeps its identity.
// - A link: replaced itself, never written through, unless the rules follow links.
// - A pipe, a terminal or a character device such as /dev/null, and the descriptors named
//   /dev/stdout, /dev/fd/N or /proc/self/fd/N: written into as a stream, never unlinked; a pipe
//   nobody reads is refused at once instead of waiting.
// - A folder, a block device or a socket: refused.
// An output that is the same file as one of the inputs, through any name or link, is refused
// before anything is written.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>
#include <vector>

// Why an output is refused, in NamedOutputCategory.
enum class OutputRefusal : int {
  IsAnInput = 1,   // the same file as one of the inputs
  IsAFolder,       // a folder stands at the name
  NotAStream,      // a device that is not written as a stream, or a socket
  NoReader,        // a pipe that nobody reads
  TakenMeanwhile,  // another run created the name while this output was written
  LinkLoop,        // the output's links lead round in a loop
  ForeignLink,     // another user's link in a shared folder, which the system would not follow
  Exists,          // the name is taken and the rules do not replace it
};
const std::error_category& NamedOutputCategory();
std::error_code MakeErrorCode(OutputRefusal refusal);

// When an existing regular file is written into rather than replaced.
enum class InPlace : std::uint8_t {
  Never,
  // When it has other hard links (so that every name sees the new file), or when its folder
  // refuses the new file beside it. A failure after it has been emptied loses the old file.
  WhenShared,
  // Always, so that whoever holds it open reads the new bytes (a file manager's thumbnail).
  Always,
};

struct OutputRules {
  bool replace = true;       // false: a name taken in any form is refused (Exists)
  bool followLinks = false;  // a link at the name leads to the file written (a set build)
  InPlace inPlace = InPlace::Never;
  std::vector<std::filesystem::path> inputs;  // the files the output must not be
};

class NamedOutput {
 public:
  // Looks at the name, refuses what the rules refuse, waits for the lock of an existing file
  // and prepares the new file; nothing on disk has changed yet but a pending file. Nothing,
  // with the reason in `error`, when the output cannot be written.
  static std::unique_ptr<NamedOutput> open(const std::filesystem::path& name, const OutputRules& rules,
                                           std::error_code& error);
  NamedOutput(const NamedOutput&) = delete;
  NamedOutput& operator=(const NamedOutput&) = delete;
  // Removes the pending file unless it was committed; releases the lock.
  ~NamedOutput();

  // The file written: the name, or where its links end when the rules follow them.
  const std::filesystem::path& name() const;
  bool isStream() const;
  // The bytes that return to the file system when the old file is replaced: 0 when there is
  // none, and for one written in place, which is not counted on so as not to lose it half-way.
  std::int64_t replacedBytes() const;

  // Empties an old file written in place; the file then is open for writing. Pending and
  // stream outputs are ready at once.
  std::error_code begin();
  // Open for writing once begun; null before.
  std::FILE* file() const;
  // True once begin has emptied an old file to write in place.
  bool emptiedOld() const;

  // Sends every byte to the file and, for a file, waits until they are on the disk; the
  // file is closed then. An error here leaves the name as it was (but for a file in place).
  std::error_code finish();
  // Finishes if not yet done, then gives the new file its name.
  std::error_code commit();

 private:
  struct State;
  explicit NamedOutput(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

// Writes `bytes` as the output `name` under `rules`: opened, begun, written and committed.
std::error_code WriteNamedFile(const std::filesystem::path& name, std::string_view bytes, const OutputRules& rules);
