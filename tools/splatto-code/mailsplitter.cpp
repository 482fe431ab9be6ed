// Splitting mail files block by block, with a line's start carried over between blocks.
#include "mailsplitter.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

// Cuts a stream of bytes into mails in a single pass. SplitMails feeds blocks to a MailSplitter,
// which is at any moment skipping a "From " line, gathering the first bytes of a line or passing
// on the rest of one. That state lives in members, so a block may end anywhere. finish() must
// follow the last block, since the last mail is handed on only there.
constexpr std::size_t kBlockBytes = 64 * 1024;
constexpr std::string_view kFromLine = "From ";
constexpr std::string_view kDashes = "--";

class MailSplitter {
 public:
  MailSplitter(bool mbox, const TakeMail& take, std::size_t cap)
      : mbox_(mbox), inMail_(!mbox), take_(take), cap_(cap) {}

  void feed(std::string_view block) {
    while (!block.empty()) {
      if (inFromLine_) {
        skipFromLine(block);
      } else if (atLineStart_) {
        readLineStart(block);
      } else {
        readRestOfLine(block);
      }
    }
  }

  void finish() {
    // A last line of under five bytes without a newline is still waiting in lineStart_.
    keep(lineStart_);
    lineStart_.clear();
    handOn();
  }

 private:
  void skipFromLine(std::string_view& block) {
    const std::size_t end = block.find('\n');
    block.remove_prefix(end == std::string_view::npos ? block.size() : end + 1);
    inFromLine_ = end == std::string_view::npos;
    atLineStart_ = !inFromLine_;
  }

  // Gathers the first bytes of a line, up to the length of "From " or the line's end, to tell
  // whether the line starts a mail or may start a MIME part.
  void readLineStart(std::string_view& block) {
    while (lineStart_.size() < kFromLine.size() && !block.empty() && !lineStart_.ends_with('\n')) {
      lineStart_ += block.front();
      block.remove_prefix(1);
    }
    // The block ran out too early to decide. If it ends in "Fr", those bytes wait here and the
    // next block's "om " completes the match.
    if (lineStart_.size() < kFromLine.size() && !lineStart_.ends_with('\n')) return;
    if (mbox_ && lineStart_ == kFromLine) {
      handOn();
      inMail_ = true;
      inFromLine_ = true;
    } else {
      // Counted before the line is kept, so the line that exceeds the limit is itself left out of
      // the head.
      if (lineStart_.starts_with(kDashes) && ++dashLines_ > kMaxDashLines) full_ = true;
      keep(lineStart_);
    }
    atLineStart_ = lineStart_.ends_with('\n');
    lineStart_.clear();
  }

  void readRestOfLine(std::string_view& block) {
    const std::size_t end = block.find('\n');
    const std::size_t length = end == std::string_view::npos ? block.size() : end + 1;
    keep(block.substr(0, length));
    block.remove_prefix(length);
    atLineStart_ = end != std::string_view::npos;
  }

  void keep(std::string_view bytes) {
    if (!inMail_) return;
    // Counted before the full_ test, so size covers the whole mail. With a cap of 10 and 8 bytes
    // held, 5 more add 2 to the head and bring size to 13.
    mail_.size += bytes.size();
    if (full_) return;
    mail_.bytes.append(bytes.substr(0, cap_ - mail_.bytes.size()));
    full_ = mail_.bytes.size() == cap_;
  }

  // Resets the per-mail state even when there is no mail to hand on, so dash lines ahead of an
  // mbox's first "From " line do not count against its first mail.
  void handOn() {
    if (inMail_) take_(mail_);
    mail_ = MailHead();
    dashLines_ = 0;
    full_ = false;
  }

  const bool mbox_;
  bool inMail_;
  bool atLineStart_ = true;
  bool inFromLine_ = false;
  bool full_ = false;  // the head is complete; the rest of the mail is only counted
  std::size_t dashLines_ = 0;
  std::string lineStart_;
  MailHead mail_;
  // Only a reference: the callback must outlive the splitter.
  const TakeMail& take_;
  const std::size_t cap_;
};

}  // namespace

bool SplitMails(int fd, bool mbox, const TakeMail& take, std::size_t cap) {
  MailSplitter splitter(mbox, take, cap);
  std::vector<char> block(kBlockBytes);
  for (;;) {
    const ssize_t got = ::read(fd, block.data(), block.size());
    // A signal interrupted the read before any data came; nothing is lost by reading again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    splitter.feed(std::string_view(block.data(), static_cast<std::size_t>(got)));
  }
  splitter.finish();
  return true;
}
