// The start-up floor: the least a Qt Widgets program does to show one window of the game's client size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(591, 477);
  window.show();
  return app.exec();
}
