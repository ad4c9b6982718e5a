// The reference of the start-up figures: the least a Qt 6 Widgets program
// does, built with the game's flags. `minimal_qt --version` prints a line
// and ends before any Qt object exists, as `tessara --version` does;
// `minimal_qt TITLE` shows an empty window named TITLE until it is closed.
#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("minimal_qt with Qt %s\n", qVersion());
    return 0;
  }
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(argc > 1 ? QString::fromUtf8(argv[1]) : QStringLiteral("minimal"));
  window.resize(640, 480);
  window.show();
  return app.exec();
}
