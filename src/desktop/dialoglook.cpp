// The dialogs' shipped font, registered once, and their light palette.
#include "desktop/dialoglook.h"

#include <QFontDatabase>
#include <QString>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <mutex>

namespace {

// The Qt resources that src/assets embeds from Debian's fonts-liberation2.
constexpr const char* kShippedFaces[] = {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"};

// The style that honours a palette everywhere, and is built into Qt.
constexpr const char* kDesignedStyle = "Fusion";

// The light grey of the window background the dialogs were laid out on.
const QColor kDialogFace(0xef, 0xef, 0xef);

}  // namespace

void RegisterShippedFaces() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (const char* face : kShippedFaces) QFontDatabase::addApplicationFont(QString::fromLatin1(face));
  });
}

QFont DialogFont(int pixels, bool bold) {
  RegisterShippedFaces();
  QFont font(QString::fromLatin1(kDialogFontFamily));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// Built from the window colour: black text, white fields, shades for the bevels, dark blue
// selection and blue links.
QPalette DesignedPalette() { return QPalette(kDialogFace, kDialogFace); }

void GiveDesignedStyle(QWidget& dialog) {
  QStyle* style = QStyleFactory::create(QString::fromLatin1(kDesignedStyle));
  if (!style) return;
  style->setParent(&dialog);
  dialog.setStyle(style);
  for (QWidget* control : dialog.findChildren<QWidget*>()) control->setStyle(style);
}
