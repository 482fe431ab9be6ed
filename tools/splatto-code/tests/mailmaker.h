// Mails for the tests, built with GMime as a mail program would send them: encoded-word names,
// quoted-printable and base64 bodies, multipart messages, attachments, HTML-only mail. Call
// MailParserOptions() first: it starts GMime.
#pragma once

#include <gmime/gmime.h>

#include <memory>
#include <string>
#include <vector>

#include "gobjectptr.h"
#include "mailreader.h"

using MailPtr = GObjectPtr<GMimeMessage>;

// A text part of the subtype ("plain", "html") in UTF-8 with the transfer encoding.
inline GMimeObject* TextPart(const char* subtype, const std::string& text,
                             GMimeContentEncoding encoding = GMIME_CONTENT_ENCODING_QUOTEDPRINTABLE) {
  GMimeTextPart* part = g_mime_text_part_new_with_subtype(subtype);
  g_mime_text_part_set_text(part, text.c_str());
  g_mime_part_set_content_encoding(GMIME_PART(part), encoding);
  return GMIME_OBJECT(part);
}

inline GMimeObject* Attachment(GMimeObject* part, const char* fileName) {
  g_mime_object_set_disposition(part, "attachment");
  g_mime_part_set_filename(GMIME_PART(part), fileName);
  return part;
}

// A multipart of the subtype ("mixed", "alternative") that takes over the parts.
inline GMimeObject* Multipart(const char* subtype, const std::vector<GMimeObject*>& parts) {
  GMimeMultipart* multipart = g_mime_multipart_new_with_subtype(subtype);
  for (GMimeObject* part : parts) {
    g_mime_multipart_add(multipart, part);
    g_object_unref(part);
  }
  return GMIME_OBJECT(multipart);
}

// A mail from name <address> on 2026-12-`day` at `hour`:00 UTC that takes over the body.
inline MailPtr MakeMail(const std::string& name, const std::string& address, int day, int hour,
                        const std::string& messageId, GMimeObject* body) {
  MailPtr mail(g_mime_message_new(TRUE));
  g_mime_message_add_mailbox(mail.get(), GMIME_ADDRESS_TYPE_FROM, name.c_str(), address.c_str());
  g_mime_message_add_mailbox(mail.get(), GMIME_ADDRESS_TYPE_TO, "Crumbhand", "crumbhand@example.com");
  g_mime_message_set_subject(mail.get(), "My Splatto score", "utf-8");
  g_mime_message_set_message_id(mail.get(), messageId.c_str());
  GDateTime* date = g_date_time_new_utc(2026, 12, day, hour, 0, 0);
  g_mime_message_set_date(mail.get(), date);
  g_date_time_unref(date);
  g_mime_message_set_mime_part(mail.get(), body);
  g_object_unref(body);
  return mail;
}

// The mail as it goes over the wire.
inline std::string MailBytes(GMimeMessage* mail) {
  const GText text(g_mime_object_to_string(GMIME_OBJECT(mail), nullptr));
  return text.get();
}

// An mbox of the mails: a "From " line before each, "From " lines in a body escaped by GMime.
inline std::string MboxBytes(const std::vector<MailPtr>& mails) {
  std::string mbox;
  for (const MailPtr& mail : mails) {
    GMimeStream* memory = g_mime_stream_mem_new();
    GMimeStream* escaped = g_mime_stream_filter_new(memory);
    GMimeFilter* from = g_mime_filter_from_new(GMIME_FILTER_FROM_MODE_ESCAPE);
    g_mime_stream_filter_add(GMIME_STREAM_FILTER(escaped), from);
    g_mime_object_write_to_stream(GMIME_OBJECT(mail.get()), nullptr, escaped);
    g_mime_stream_flush(escaped);
    const GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(memory));
    mbox += "From player@example.org Mon Dec 21 10:00:00 2026\n";
    mbox.append(reinterpret_cast<const char*>(bytes->data), bytes->len);
    mbox += "\n";
    g_object_unref(from);
    g_object_unref(escaped);
    g_object_unref(memory);
  }
  return mbox;
}
