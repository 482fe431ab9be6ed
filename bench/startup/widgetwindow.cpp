// The widget floor of start-up: the main window's widget tree with the built-in pictures, shown.
#include <QApplication>

#include "common/floorwindow/floorwindow.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  FloorWindow window;
  window.show();
  return app.exec();
}
