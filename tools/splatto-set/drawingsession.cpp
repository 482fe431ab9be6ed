// Starting the offscreen Qt application for the drawing commands, with the game's own font.
#include "drawingsession.h"

#include <QFontInfo>
#include <cstdio>
#include <cstdlib>

#include "commands.h"
#include "desktop/dialoglook.h"
#include "desktop/runtimefolder.h"

DrawingSession::DrawingSession() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  RuntimeFolderStandIn runtimeFolder;
  application_ = std::make_unique<QGuiApplication>(argc_, argv_);
  runtimeFolder.end();
  // The texts are drawn in the font the game carries, so they show on a system without fonts; a
  // picture with empty boxes for text is not written. Nothing is written before a session starts.
  if (QFontInfo(DialogFont(12)).family() != QLatin1String(kDialogFontFamily)) {
    std::fprintf(stderr, "splatto-set: cannot draw text: the game's font %s does not load\n", kDialogFontFamily);
    application_.reset();
    std::exit(kFailed);
  }
}
