// Writing the bench's mailbox from templates.
#include "mboxwriter.h"

#include <glib.h>

#include <cstdio>
#include <fstream>

#include "game/randomsource.h"
#include "gameover/scorecode.h"
#include "gobjectptr.h"

namespace {

// Builds each mail as one string and appends it to the file. The mail's number alone picks the
// player, the date and one of six body forms, while scores and codes are drawn in mail order from
// one generator. A mail begins with a "From " separator line and ends with a blank line, so that
// an mbox reader can tell where the next one starts.
constexpr long kPlayers = 3000;

// Breaks the encoded text into lines of at most 76 characters: 600 bytes become 800 characters, so
// ten full lines and one of 40.
std::string Base64(const std::string& text) {
  const GText encoded(g_base64_encode(reinterpret_cast<const guchar*>(text.data()), text.size()));
  std::string wrapped;
  const std::string_view all(encoded.get());
  for (std::size_t at = 0; at < all.size(); at += 76) wrapped.append(all.substr(at, 76)).append("\n");
  return wrapped;
}

// contentType must end with a newline, because the one added after it is the blank line that
// closes the headers.
std::string Headers(long mail, long player, const char* fromName, const std::string& contentType) {
  char date[64];
  // Mail 3661 gets day 22 at 01:01:01.
  std::snprintf(date, sizeof date, "%02ld Dec 2026 %02ld:%02ld:%02ld +0000", 1 + mail % 28, mail / 3600 % 24,
                mail / 60 % 60, mail % 60);
  return "From player" + std::to_string(player) + "@example.org Mon Dec 21 10:00:00 2026\n" + "From: " + fromName +
         " <player" + std::to_string(player) + "@example.org>\nTo: Crumbhand <crumbhand@example.com>\n" +
         "Subject: My Splatto score\nDate: " + date + "\nMessage-ID: <" + std::to_string(mail) +
         "@bench.example.org>\nMIME-Version: 1.0\n" + contentType + "\n";
}

std::string Mail(long mail, const std::string& code) {
  // 7919 and 3000 share no factor, so 3000 mails in a row come from 3000 different players. Mail n
  // + 3000 repeats both player and form, as 3000 is a multiple of 10.
  const long player = mail * 7919 % kPlayers;
  const std::string number = std::to_string(player);
  const std::string name = "=?UTF-8?Q?Spieler_M=C3=BCller_" + number + "?=";
  switch (mail % 10) {
    case 0:
    case 5:
      return Headers(mail, player, name.c_str(),
                     "Content-Type: text/plain; charset=utf-8\nContent-Transfer-Encoding: quoted-printable\n") +
             "Hallo,\nhier ist mein Code:\n" + code + "\n\nGr=C3=BC=C3=9Fe\n\n";
    case 1:
    case 6:
      return Headers(mail, player, ("Player " + number).c_str(),
                     "Content-Type: text/plain; charset=utf-8\nContent-Transfer-Encoding: base64\n") +
             Base64("Hi,\n\nName: Player " + number + "\n" + code + "\n\nThanks for the game!\n") + "\n";
    case 2:
    case 7:
      // The boundary holds an equals sign and so has to be quoted. The code stands in both parts,
      // yet the mail counts once in withCode.
      return Headers(mail, player, ("\"Player " + number + "\"").c_str(),
                     "Content-Type: multipart/alternative; boundary=\"=-b" + number + "\"\n") +
             "--=-b" + number + "\nContent-Type: text/plain; charset=us-ascii\n\nMy score code:\n" + code + "\n--=-b" +
             number + "\nContent-Type: text/html; charset=us-ascii\n\n<html><body><p>My score code:</p><p>" + code +
             "</p></body></html>\n--=-b" + number + "--\n\n";
    case 3:
    case 8:
      // The literal is split after \x9f because a hex escape would otherwise take in the e that
      // follows.
      return Headers(mail, player, name.c_str(),
                     "Content-Type: text/html; charset=utf-8\nContent-Transfer-Encoding: base64\n") +
             Base64("<html><head><style>p { color: red }</style></head><body><div>Hello!</div><p>Code:<br>" + code +
                    "</p><br><p>Gr\xc3\xbc\xc3\x9f"
                    "e</p></body></html>\n") +
             "\n";
    case 4:
      return Headers(mail, player, ("Player " + number).c_str(), "Content-Type: multipart/mixed; boundary=mix\n") +
             "--mix\nContent-Type: text/plain\n\nMy code, and a picture of my best round:\n" + code +
             "\n--mix\nContent-Type: application/octet-stream\nContent-Disposition: attachment; filename=round.bin\n"
             "Content-Transfer-Encoding: base64\n\n" +
             Base64(std::string(600, '\x7f')) + "--mix--\n\n";
    default:
      return Headers(mail, player, ("Player " + number).c_str(), "Content-Type: text/plain\n") +
             "Great game! I will send my code tomorrow.\n\n";
  }
}

}  // namespace

MboxFacts WriteBenchMbox(const std::string& path, long mails) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  ClockRandomSource random(2026);
  MboxFacts facts;
  for (long mail = 0; mail < mails && out; ++mail) {
    const std::int32_t score = static_cast<std::int32_t>(2 * random.uniform(3000));
    out << Mail(mail, MakeScoreCode(score, random));
    ++facts.mails;
    // Has to agree with the default branch in Mail: of 25 mails, numbers 9 and 19 have no code,
    // which leaves 23.
    if (mail % 10 != 9) ++facts.withCode;
  }
  return out ? facts : MboxFacts{};
}
