// Reading one mail with GMime: who sent it, when, and the entry in its text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "submission.h"

using GMimeMessage = struct _GMimeMessage;
using GMimeParserOptions = struct _GMimeParserOptions;

// Starts GMime for the process (once) and gives the options every mail is parsed with: header
// text in raw 8-bit is read as UTF-8 or else as Windows-1252.
GMimeParserOptions* MailParserOptions();

// The text the player wrote, in UTF-8: the inline text/plain parts, or when there are none the
// inline HTML parts as text. Attachments and attached mails are not read. In a mail that was cut
// (only its head read) a part may end inside a character; that character is dropped.
std::string MailText(GMimeMessage* message, bool cut = false);

// The submission a parsed mail makes.
Submission ReadMail(GMimeMessage* message, std::string where, bool cut = false);

// The same for one mail given as bytes; nothing when GMime finds no message in them.
std::optional<Submission> ReadMailBytes(std::string_view bytes, std::string where, bool cut = false);
