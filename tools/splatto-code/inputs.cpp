// Walking the inputs with GMime's streaming parser: a message is read, handed on and freed
// before the next one is parsed.
#include "inputs.h"

#include <gmime/gmime.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "files/regularfile.h"
#include "entry.h"
#include "gobjectptr.h"
#include "mailreader.h"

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

// Parses the mails in fd (which the stream takes over) in the given format.
void ReadMails(int fd, GMimeFormat format, const std::string& where, const TakeSubmission& take) {
  GMimeParserOptions* options = MailParserOptions();
  const GObjectPtr<GMimeStream> stream(g_mime_stream_fs_new(fd));
  const GObjectPtr<GMimeParser> parser(g_mime_parser_new_with_stream(stream.get()));
  g_mime_parser_set_format(parser.get(), format);
  g_mime_parser_set_persist_stream(parser.get(), FALSE);
  for (long number = 1; !g_mime_parser_eos(parser.get()); ++number) {
    const GObjectPtr<GMimeMessage> message(g_mime_parser_construct_message(parser.get(), options));
    if (!message) break;
    take(ReadMail(message.get(), format == GMIME_FORMAT_MBOX ? where + ", mail " + std::to_string(number) : where));
    if (format != GMIME_FORMAT_MBOX) break;
  }
}

void ReadList(int fd, const std::string& path, const TakeSubmission& take) {
  const std::unique_ptr<FILE, int (*)(FILE*)> file(::fdopen(fd, "r"), &std::fclose);
  if (!file) {
    ::close(fd);
    return;
  }
  char* line = nullptr;
  std::size_t capacity = 0;
  ssize_t length = 0;
  for (long number = 1; (length = ::getline(&line, &capacity, file.get())) >= 0; ++number) {
    const auto entry = ParseEntryLine(std::string_view(line, static_cast<std::size_t>(length)));
    if (!entry) continue;
    Submission submission;
    submission.where = path + ", line " + std::to_string(number);
    submission.name = entry->name;
    submission.code = entry->code;
    take(submission);
  }
  std::free(line);
}

bool ReadFile(const std::string& path, const TakeSubmission& take, std::string& problem) {
  const int fd = OpenInput(path, problem);
  if (fd < 0) return false;
  switch (KindOfFile(path, FirstLine(fd))) {
    case FileKind::Mbox:
      ReadMails(fd, GMIME_FORMAT_MBOX, path, take);
      break;
    case FileKind::Message:
      ReadMails(fd, GMIME_FORMAT_MESSAGE, path, take);
      break;
    case FileKind::List:
      ReadList(fd, path, take);
      break;
  }
  return true;
}

// The mails of a Maildir in the order of their names (which start with the time of arrival).
bool ReadMaildir(const std::filesystem::path& folder, const TakeSubmission& take, std::string& problem) {
  std::vector<std::filesystem::path> mails;
  std::error_code error;
  for (const char* part : {"new", "cur"}) {
    for (const auto& item : std::filesystem::directory_iterator(folder / part, error)) {
      if (!item.path().filename().string().starts_with('.')) mails.push_back(item.path());
    }
  }
  if (mails.empty() && !std::filesystem::is_directory(folder / "cur") && !std::filesystem::is_directory(folder / "new")) {
    problem = folder.string() + ": a folder, but not a Maildir (no cur or new in it)";
    return false;
  }
  std::sort(mails.begin(), mails.end(),
            [](const auto& a, const auto& b) { return a.filename() < b.filename(); });
  for (const auto& mail : mails) {
    const int fd = OpenInput(mail.string(), problem);
    if (fd < 0) return false;
    ReadMails(fd, GMIME_FORMAT_MESSAGE, mail.string(), take);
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

bool ReadEntries(const std::string& path, const TakeSubmission& take, std::string& problem) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return ReadMaildir(path, take, problem);
  return ReadFile(path, take, problem);
}
