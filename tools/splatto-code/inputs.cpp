// Walking the inputs: a mail is cut from its file, parsed by GMime, handed on and freed before
// the next one is read.
#include "inputs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "entry.h"
#include "files/regularfile.h"
#include "files/systemerror.h"
#include "mailreader.h"
#include "mailsplitter.h"

namespace {

// A descriptor on the regular file `path`, refused at once when it is a pipe or a device; -1
// with the reason otherwise: the system's, or what else the keeper may name.
int OpenInput(const std::string& path, std::string& problem) {
  std::error_code error;
  const int fd = OpenRegularFile(path, error);
  if (fd >= 0) return fd;
  const bool special = error.category() == RegularFileCategory();
  problem = path + ": " + (special ? "not a regular file, a folder or a Maildir" : error.message());
  return -1;
}

std::string FirstLine(int fd) {
  char bytes[256];
  const ssize_t got = ::pread(fd, bytes, sizeof bytes, 0);
  const std::string_view head(bytes, got > 0 ? static_cast<std::size_t>(got) : 0);
  return std::string(head.substr(0, head.find('\n')));
}

bool LooksLikeHeaderField(const std::string& line) {
  const std::size_t colon = line.find(':');
  if (colon == 0 || colon == std::string::npos) return false;
  return std::all_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(colon),
                     [](char c) { return c > ' ' && c <= '~'; });
}

// Hands on each mail of fd, which it closes: in an mbox numbered in the place they were found.
bool ReadMails(int fd, bool mbox, const std::string& where, const TakeSubmission& take, std::string& problem) {
  MailParserOptions();
  long number = 0;
  const TakeMail readMail = [&](const MailHead& head) {
    const std::string place = mbox ? where + ", mail " + std::to_string(++number) : where;
    const bool cut = head.size > head.bytes.size();
    Submission submission = ReadMailBytes(head.bytes, place, cut).value_or(Submission());
    submission.where = place;
    if (cut) {
      submission.cutSize = head.size;
      submission.cutAt = head.bytes.size();
    }
    take(submission);
  };
  const bool complete = SplitMails(fd, mbox, readMail);
  if (!complete) problem = where + ": " + SystemError().message();
  ::close(fd);
  return complete;
}

// One line of a list, of which at most kMaxListLineBytes are kept (a name and a code take far
// less); false at the end of the file.
bool NextLine(FILE* file, std::string& line) {
  constexpr std::size_t kMaxListLineBytes = 4096;
  line.clear();
  bool any = false;
  for (int c = 0; (c = getc_unlocked(file)) != EOF;) {
    any = true;
    if (line.size() < kMaxListLineBytes) line += static_cast<char>(c);
    if (c == '\n') break;
  }
  return any;
}

void ReadList(int fd, const std::string& path, const TakeSubmission& take) {
  const std::unique_ptr<FILE, int (*)(FILE*)> file(::fdopen(fd, "r"), &std::fclose);
  if (!file) {
    ::close(fd);
    return;
  }
  std::string line;
  for (long number = 1; NextLine(file.get(), line); ++number) {
    const auto entry = ParseEntryLine(line);
    if (!entry) continue;
    Submission submission;
    submission.where = path + ", line " + std::to_string(number);
    submission.name = entry->name;
    submission.code = entry->code;
    take(submission);
  }
}

bool ReadFile(const std::string& path, const TakeSubmission& take, std::string& problem) {
  const int fd = OpenInput(path, problem);
  if (fd < 0) return false;
  switch (KindOfFile(path, FirstLine(fd))) {
    case FileKind::Mbox:
      return ReadMails(fd, true, path, take, problem);
    case FileKind::Message:
      return ReadMails(fd, false, path, take, problem);
    case FileKind::List:
      ReadList(fd, path, take);
      break;
  }
  return true;
}

// Why a Maildir entry that cannot be opened as a regular file is no mail at all.
std::optional<std::string> StrayKind(const std::filesystem::path& entry) {
  std::error_code error;
  const std::filesystem::file_status target = std::filesystem::status(entry, error);
  if (std::filesystem::is_directory(target)) return "a folder, not a mail";
  if (std::filesystem::is_fifo(target)) return "a named pipe, not a mail";
  if (std::filesystem::is_socket(target)) return "a socket, not a mail";
  if (std::filesystem::is_block_file(target) || std::filesystem::is_character_file(target))
    return "a device, not a mail";
  if (!std::filesystem::exists(target) && std::filesystem::is_symlink(std::filesystem::symlink_status(entry, error))) {
    return "a link that leads nowhere";
  }
  return std::nullopt;
}

// A descriptor on the Maildir's mail, or -1: with a note when the entry is something a Maildir
// can hold besides mails (a folder, a pipe, a link to nothing) or the mail moved on before it
// was read, which is skipped; with the problem when a mail cannot be read, which fails the input.
int OpenMail(const std::filesystem::path& mail, const TakeNote& note, std::string& problem) {
  std::error_code error;
  const int fd = OpenRegularFile(mail, error);
  if (fd >= 0) return fd;
  std::string skipped;
  if (const auto stray = StrayKind(mail)) {
    skipped = *stray;
  } else if (error == std::errc::no_such_file_or_directory) {
    skipped = "gone before it was read";
  } else {
    problem = mail.string() + ": " + error.message();
    return -1;
  }
  if (note) note(mail.string() + ": " + skipped + "; skipped");
  return -1;
}

// The mails of a Maildir in the order of their names (which start with the time of arrival).
bool ReadMaildir(const std::filesystem::path& folder, const TakeSubmission& take, const TakeNote& note,
                 std::string& problem) {
  std::vector<std::filesystem::path> mails;
  std::error_code error;
  for (const char* part : {"new", "cur"}) {
    for (const auto& item : std::filesystem::directory_iterator(folder / part, error)) {
      if (!item.path().filename().string().starts_with('.')) mails.push_back(item.path());
    }
  }
  if (mails.empty() && !std::filesystem::is_directory(folder / "cur") &&
      !std::filesystem::is_directory(folder / "new")) {
    problem = folder.string() + ": a folder, but not a Maildir (no cur or new in it)";
    return false;
  }
  std::sort(mails.begin(), mails.end(), [](const auto& a, const auto& b) { return a.filename() < b.filename(); });
  for (const auto& mail : mails) {
    std::string failure;
    const int fd = OpenMail(mail, note, failure);
    if (!failure.empty()) {
      problem = failure;
      return false;
    }
    if (fd >= 0 && !ReadMails(fd, false, mail.string(), take, problem)) return false;
  }
  return true;
}

}  // namespace

FileKind KindOfFile(const std::string& path, const std::string& firstLine) {
  if (firstLine.starts_with("From ")) return FileKind::Mbox;
  if (firstLine.find('\t') != std::string::npos) return FileKind::List;
  if (path.ends_with(".eml") || LooksLikeHeaderField(firstLine)) return FileKind::Message;
  return FileKind::List;
}

bool ReadEntries(const std::string& path, const TakeSubmission& take, std::string& problem, const TakeNote& note) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return ReadMaildir(path, take, note, problem);
  return ReadFile(path, take, problem);
}
