// Fuzzes the step from a mail to a table entry with whole mails: no crash, no read outside the
// input, and what the entry takes from the mail is clean text that the page shows as text.
#include <glib.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "entry.h"
#include "htmlpage.h"
#include "mailreader.h"
#include "mailtext.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

// Valid UTF-8 of one line, without control characters.
void RequireShowable(const std::string& text) {
  Require(g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr));
  for (const char* at = text.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
    Require(!g_unichar_iscntrl(g_utf8_get_char(at)));
  }
}

void RequireCodeShaped(const std::optional<std::string>& code) {
  if (!code) return;
  Require(code->size() >= 8);
  for (const char c : *code) Require(c >= 'A' && c <= 'P');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // The body reader on its own, given any text.
  const BodyEntry body = FindBodyEntry(bytes);
  RequireCodeShaped(body.code);
  if (body.name) {
    RequireShowable(*body.name);
    Require(CharacterCount(*body.name) <= kMaxNameCharacters);
  }

  const auto submission = ReadMailBytes(bytes, "fuzz");
  if (!submission) return 0;
  RequireCodeShaped(submission->code);
  for (const std::string* field :
       {&submission->name, &submission->address, &submission->messageId, &submission->date}) {
    RequireShowable(*field);
  }
  Require(CharacterCount(submission->name) <= kMaxNameCharacters);
  const std::string escaped = HtmlEscaped(submission->name);
  Require(escaped.find_first_of("<>\"'") == std::string::npos);
  return 0;
}
