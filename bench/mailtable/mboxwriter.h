// The bench's mailbox: players' mails as mail programs send them, written fast without a MIME
// library (the reader under test must not also be the writer).
#pragma once

#include <string>

struct MboxFacts {
  long mails = 0;
  long withCode = 0;  // mails whose text carries a score code
};

// Writes `mails` mails to path: quoted-printable with encoded-word names, base64 with a "Name:"
// line, multipart/alternative, HTML only, a text with an attachment, and every tenth without a
// code; 3000 players, even scores, codes made by the game's own routine from a fixed seed.
MboxFacts WriteBenchMbox(const std::string& path, long mails);
