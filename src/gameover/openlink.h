// Hands a web or mail address to the desktop shell, directly or through a redirect page.
#pragma once

#include <QString>
#include <QUrl>
#include <cstdint>
#include <functional>

// What opening a link needs from the platform, so that tests can set each part.
struct LinkPlatform {
  // The platform version in the old 32-bit layout: the low word holds the windowing
  // system's major number in its low byte and its minor number in its high byte.
  std::uint32_t versionWord = 0;
  // The temporary folder for the redirect page.
  QString tempDir;
  // Asks the shell to open a document or address; its result is not examined.
  std::function<void(const QUrl&)> openUrl;
};

// Version 3.95: every desktop this game builds for takes addresses directly.
inline constexpr std::uint32_t kDirectVersionWord = 0x5F03;

// kDirectVersionWord, the temporary folder as GetTempDir finds it now, and
// QDesktopServices::openUrl.
LinkPlatform DefaultLinkPlatform();

// True when the minor version number is above 3: the shell then takes addresses as they are.
bool TakesDirectPath(std::uint32_t versionWord);

// What the direct path gives the shell: "MAILTO:" and the address for mail, else the address.
QString DirectTarget(const QString& address, bool mail);

// True when the address begins with a scheme ("http:", "mailto:"), not with a host and port.
bool HasScheme(const QString& address);

// What the shell is given on the direct path: the target as written, or for a web address
// without a scheme that address as http ("www.example.com"), as the desktop shell of the
// original platform takes it; xdg-open would look for a file of that name.
QUrl DirectUrl(const QString& address, bool mail);

// Opens the address in the user's browser or mail program. On older platforms the browser
// is sent there by a redirect page in the temporary folder; when that page cannot be put in
// place nothing happens and nothing is shown.
void OpenLink(const QString& address, bool mail, const LinkPlatform& platform);

// The same on this desktop: defaultLinkPlatform() taken at each call.
void OpenLink(const QString& address, bool mail);
