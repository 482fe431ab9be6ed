// Mail to submission with GMime.
#include "mailreader.h"

#include <gmime/gmime.h>

#include <algorithm>

#include "entry.h"
#include "gobjectptr.h"
#include "htmltext.h"
#include "mailtext.h"

namespace {

// Turns one mail into a Submission. ReadMailBytes parses a buffer and passes the message to
// ReadMail, which takes sender, date and id from the headers, has MailText gather the body and
// lets FindBodyEntry look for the entry in it. MailText walks the parts with CollectText, which
// undoes the transfer encoding, then the charset, and adds the result to one of the two buffers in
// TextParts. MailParserOptions also initialises GMime, so it has to run before other GMime calls.
constexpr std::size_t kMaxFieldCharacters = 200;

// Handed to CollectText through the walk's untyped pointer. The two kinds of text stay apart
// because the choice between them can be made only after the whole walk; cut is set before it.
struct TextParts {
  std::string plain;
  std::string html;
  bool cut = false;
};

// The part's content with its transfer encoding undone, in the charset it came in.
std::string DecodedContent(GMimePart* part) {
  GMimeDataWrapper* content = g_mime_part_get_content(part);
  if (content == nullptr) return {};
  const GObjectPtr<GMimeStream> memory(g_mime_stream_mem_new());
  // Writing the wrapper to a stream is what decodes base64 or quoted-printable. The byte array
  // belongs to the stream, so the return copies it before the stream is released.
  g_mime_data_wrapper_write_to_stream(content, memory.get());
  const GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(memory.get()));
  return {reinterpret_cast<const char*>(bytes->data), bytes->len};
}

bool IsUnicodeLabel(const char* charset) {
  return charset == nullptr || g_ascii_strcasecmp(charset, "utf-8") == 0 ||
         g_ascii_strcasecmp(charset, "us-ascii") == 0;
}

// The content in UTF-8 when it is valid in its charset; nothing when iconv does not know the
// charset or cannot convert it.
std::optional<std::string> ConvertedText(std::string_view content, const char* charset) {
  if (IsUnicodeLabel(charset)) {
    if (!g_utf8_validate(content.data(), static_cast<gssize>(content.size()), nullptr)) return std::nullopt;
    return std::string(content);
  }
  gsize written = 0;
  // Since no place is given for the count of bytes read, g_convert reports a character left
  // incomplete at the end as an error. InUtf8 relies on that to try again with fewer bytes.
  const GText converted(g_convert(content.data(), static_cast<gssize>(content.size()), "UTF-8",
                                  g_mime_charset_iconv_name(charset), nullptr, &written, nullptr));
  if (!converted) return std::nullopt;
  return std::string(converted.get(), written);
}

// The content in UTF-8. A part labelled UTF-8 (or ASCII, or nothing) whose bytes are not goes
// through AsUtf8, as does one whose charset iconv does not know or cannot convert. A cut part
// loses up to three bytes at its end, the most a character can have been cut after.
std::string InUtf8(std::string_view content, const char* charset, bool cut) {
  constexpr std::size_t kMostCutBytes = 3;
  const std::size_t drops = cut ? std::min(kMostCutBytes, content.size()) : 0;
  // Starts with nothing dropped, so a cut that fell between two characters costs no text. If a
  // UTF-8 part ends in E2 82, the first two bytes of a three-byte character, drops 0 and 1 fail
  // and drop 2 succeeds.
  for (std::size_t drop = 0; drop <= drops; ++drop) {
    if (auto text = ConvertedText(content.substr(0, content.size() - drop), charset)) return *std::move(text);
  }
  return AsUtf8(content);
}

void CollectText(GMimeObject* /*parent*/, GMimeObject* part, gpointer data) {
  // The type test must come first: the cast to GMimePart is valid only for a part, not for a
  // multipart container.
  if (!GMIME_IS_TEXT_PART(part) || g_mime_part_is_attachment(GMIME_PART(part))) return;
  GMimeContentType* type = g_mime_object_get_content_type(part);
  const bool plain = g_mime_content_type_is_type(type, "text", "plain");
  if (!plain && !g_mime_content_type_is_type(type, "text", "html")) return;
  auto& parts = *static_cast<TextParts*>(data);
  const std::string text =
      InUtf8(DecodedContent(GMIME_PART(part)), g_mime_content_type_get_parameter(type, "charset"), parts.cut);
  (plain ? parts.plain : parts.html).append(text).append("\n");
}

std::string CleanField(const char* text) {
  return text == nullptr ? std::string() : CleanLine(text, kMaxFieldCharacters);
}

// Uses the first From address only. A group has a name but no mailbox, so submission.address then
// stays empty; the display name is returned separately because PlayerName weighs it against the
// entry and the address.
void ReadSender(GMimeMessage* message, Submission& submission, std::string& displayName) {
  InternetAddressList* from = g_mime_message_get_from(message);
  if (from == nullptr || internet_address_list_length(from) == 0) return;
  InternetAddress* sender = internet_address_list_get_address(from, 0);
  displayName = CleanField(internet_address_get_name(sender));
  if (INTERNET_ADDRESS_IS_MAILBOX(sender)) {
    submission.address = CleanField(internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(sender)));
  }
}

// With no usable date, submission.date stays empty, which is how the score table recognises an
// undated mail. The text stops at minutes, while time keeps the seconds for comparing. Only the
// UTC copy is released here; the message owns the original.
void ReadDate(GMimeMessage* message, Submission& submission) {
  GDateTime* date = g_mime_message_get_date(message);
  if (date == nullptr) return;
  GDateTime* utc = g_date_time_to_utc(date);
  if (utc == nullptr) return;
  const GText shown(g_date_time_format(utc, "%Y-%m-%d %H:%M"));
  if (shown) submission.date = shown.get();
  submission.time = g_date_time_to_unix(utc);
  g_date_time_unref(utc);
}

}  // namespace

GMimeParserOptions* MailParserOptions() {
  // Built on the first call and kept for the life of the process, so callers must not free it.
  static GMimeParserOptions* const options = [] {
    g_mime_init();
    GMimeParserOptions* made = g_mime_parser_options_new();
    // UTF-8 has to come first: Windows-1252 accepts almost any bytes and would hide it.
    const char* fallback[] = {"UTF-8", "windows-1252", nullptr};
    g_mime_parser_options_set_fallback_charsets(made, fallback);
    return made;
  }();
  return options;
}

std::string MailText(GMimeMessage* message, bool cut) {
  TextParts parts;
  parts.cut = cut;
  g_mime_message_foreach(message, CollectText, &parts);
  // CollectText ends each part with a newline, so even an empty text/plain part makes plain
  // non-empty, and HTML is used only when there was no such part.
  return parts.plain.empty() ? HtmlToText(parts.html) : parts.plain;
}

Submission ReadMail(GMimeMessage* message, std::string where, bool cut) {
  Submission submission;
  submission.where = std::move(where);
  std::string displayName;
  ReadSender(message, submission, displayName);
  ReadDate(message, submission);
  submission.messageId = CleanField(g_mime_message_get_message_id(message));
  const BodyEntry entry = FindBodyEntry(MailText(message, cut));
  // Needs ReadSender to have run, as it fills both displayName and the address.
  submission.name = PlayerName(entry, displayName, submission.address);
  submission.code = entry.code;
  return submission;
}

std::optional<Submission> ReadMailBytes(std::string_view bytes, std::string where, bool cut) {
  GMimeParserOptions* options = MailParserOptions();
  const GObjectPtr<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(bytes.data(), bytes.size()));
  const GObjectPtr<GMimeParser> parser(g_mime_parser_new_with_stream(stream.get()));
  const GObjectPtr<GMimeMessage> message(g_mime_parser_construct_message(parser.get(), options));
  if (!message) return std::nullopt;
  return ReadMail(message.get(), std::move(where), cut);
}
