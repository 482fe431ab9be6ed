// Program entry: the busy cursor, the three windows, the event loop.
#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return 0;
}
