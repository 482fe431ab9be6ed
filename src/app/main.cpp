// Program entry: the busy cursor, the three windows, the event loop.
#include <QApplication>
#include <QDialog>
#include <QScreen>

#include "app/tform1.h"
#include "game/userdialogs.h"

namespace {
void centreOnScreen(QWidget& window) {
  const QRect screen = window.screen()->availableGeometry();
  window.move(screen.center() - window.rect().center());
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOverrideCursor(Qt::WaitCursor);

  QtUserDialogs dialogs;
  TForm1 form1(dialogs, QApplication::arguments());
  QDialog form2;
  QDialog form3;

  centreOnScreen(form1);
  form1.show();
  return app.exec();
}
