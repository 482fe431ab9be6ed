// Starting the offscreen Qt application for the drawing commands.
#include "drawingsession.h"

DrawingSession::DrawingSession() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  application_ = std::make_unique<QGuiApplication>(argc_, argv_);
}
