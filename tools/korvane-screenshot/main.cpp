// korvane-screenshot FILE.png [DELAY_MS]: saves the whole X screen as a PNG.
// Used to look at the program under Xvfb, where no other screenshot tool is
// installed.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <cstdio>

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: korvane-screenshot FILE.png [DELAY_MS]\n");
    return 2;
  }
  if (argc > 2) QThread::msleep(static_cast<unsigned long>(std::atol(argv[2])));
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr || !screen->grabWindow(0).save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "korvane-screenshot: cannot grab the screen into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
