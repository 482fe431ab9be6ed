// Hands a web or mail address to the desktop shell, directly or through a redirect page.
#include "gameover/openlink.h"

#include <QDesktopServices>
#include <QFile>
#include <QRegularExpression>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include "buildsettings.h"
#include "desktop/filenames.h"
#include "files/pendingfile.h"
#include "files/tempdir.h"
#include "game/singlebyte.h"
#include "gameover/redirectpage.h"

namespace {

// Writes the page as a pending file that takes its name when complete, replacing whatever
// stands there, a planted link included, instead of writing through it. Gives the page's
// file name, or nothing when it could not be put in place.
std::optional<QString> PlaceRedirectPage(const QString& folder, const std::string& page) {
  const std::filesystem::path name = PathOf(folder) / kRedirectPageName;
  std::error_code error;
  const auto file = PendingFile::create(name, error);
  if (!file) return std::nullopt;
  // A write that fails fails the commit, and no half page takes the name.
  std::fwrite(page.data(), 1, page.size(), file->file());
  if (file->commit()) return std::nullopt;
  return DisplayName(name);
}

}  // namespace

LinkPlatform DefaultLinkPlatform() {
  return {kDirectVersionWord, QFile::decodeName(QByteArray::fromStdString(GetTempDir())),
          [](const QUrl& url) { QDesktopServices::openUrl(url); }};
}

bool TakesDirectPath(std::uint32_t versionWord) {
  const std::uint32_t minor = (versionWord >> 8) & 0xFF;
  return minor > 3;
}

QString DirectTarget(const QString& address, bool mail) { return mail ? QStringLiteral("MAILTO:") + address : address; }

bool HasScheme(const QString& address) {
  // A scheme, then a colon not followed by a digit: "example.com:8080" is a host and its port.
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:(?![0-9])"));
  return scheme.match(address).hasMatch();
}

QUrl DirectUrl(const QString& address, bool mail) {
  const QString target = DirectTarget(address, mail);
  if (mail || HasScheme(target)) return QUrl(target);
  return QUrl(QStringLiteral("http://") + target);
}

void OpenLink(const QString& address, bool mail, const LinkPlatform& platform) {
  if (TakesDirectPath(platform.versionWord)) {
    // QUrl keeps schemes in lower case, so the shell sees "mailto:"; schemes ignore case.
    platform.openUrl(DirectUrl(address, mail));
    return;
  }
  // The page is the same for both kinds of address.
  const std::string authorMail = ToSingleByte(QString::fromUtf8(settings::kAuthorMail));
  const std::optional<QString> page =
      PlaceRedirectPage(platform.tempDir, RedirectPage(ToSingleByte(address), authorMail));
  if (!page) return;
  platform.openUrl(QUrl::fromLocalFile(*page));
}

void OpenLink(const QString& address, bool mail) { OpenLink(address, mail, DefaultLinkPlatform()); }
