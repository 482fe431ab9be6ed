// Cutting an mbox, or a file that holds one message, into mails while it is read, and keeping
// only the head of each: what one mail can cost in memory is bounded, whatever it holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// How much of one mail is read: its headers and the first lines of its text, where a player's
// code is, fit many times over. The head ends at this many bytes, or before the line that would
// be the next after kMaxDashLines lines starting with "--" (which is how MIME parts start, and
// each part costs GMime more than a kilobyte however short it is). The rest is counted and
// passed over.
constexpr std::size_t kMaxMailBytes = std::size_t{256} << 10;
constexpr std::size_t kMaxDashLines = 1000;

struct MailHead {
  std::string bytes;       // the mail's head
  std::uint64_t size = 0;  // the whole mail's size in bytes
};

using TakeMail = std::function<void(const MailHead&)>;

// Reads the descriptor to its end in blocks and hands on each mail as soon as it is complete.
// In an mbox every line that starts with "From " starts a mail and belongs to none; bytes before
// the first such line are no mail. Otherwise the whole file is one mail. False, with errno set,
// when a read fails; the mails handed on before stay handed on.
bool SplitMails(int fd, bool mbox, const TakeMail& take, std::size_t cap = kMaxMailBytes);
