// The inputs the keeper names: mailboxes (mbox files, Maildir folders), single messages
// (.eml) and plain lists of NAME<TAB>CODE lines, read one entry at a time.
#pragma once

#include <functional>
#include <string>

#include "submission.h"

enum class FileKind { Mbox, Message, List };

using TakeSubmission = std::function<void(const Submission&)>;
using TakeNote = std::function<void(const std::string& line)>;

// Reads every entry of one input in its order and hands each on as soon as it is read, so that
// memory does not grow with the input: of one mail only its head is read (see mailsplitter.h),
// of a list line its first 4 KiB. False, with the reason, when the input cannot be read
// (missing, not a regular file or folder, a folder that is no Maildir, a mail in it that cannot
// be opened, a read that fails); entries handed on before stay handed on. What a Maildir holds
// besides mails (folders, pipes, sockets, links to nothing) is skipped with a note for the report.
bool ReadEntries(const std::string& path, const TakeSubmission& take, std::string& problem, const TakeNote& note = {});

// What a regular file holds, judged from its first line and name: an mbox starts with "From ",
// a list line has a tab, a message starts with a header field or is named *.eml.
FileKind KindOfFile(const std::string& path, const std::string& firstLine);
