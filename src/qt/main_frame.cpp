#include "qt/main_frame.hpp"

#include <QAction>
#include <QMdiArea>
#include <QMenuBar>

#include "app/application_state.hpp"

namespace korvane {

MainFrame::MainFrame(ApplicationState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
  setWindowTitle(QStringLiteral("Korvane"));
  mdi_ = new QMdiArea(this);  // owned by the frame through Qt's parent
  setCentralWidget(mdi_);
  createMenus();
  createTimers();
  resize(1024, 700);
}

void MainFrame::createMenus() {
  // The main menu bar, in its fixed order. Commands appear here as their
  // owners are built; a command without an owner is not offered.
  const char* titles[] = {"&File", "&Edit", "&Settings", "&Logging", "&Maps",
                          "&Display", "&Lists", "&Windows", "&Help"};
  for (const char* title : titles) {
    QMenu* m = menuBar()->addMenu(QString::fromLatin1(title));
    m->setObjectName(QString::fromLatin1(title).remove('&'));
  }
  QAction* exit = menu(QStringLiteral("File"))->addAction(QStringLiteral("E&xit"));
  exit->setShortcut(QKeySequence::Quit);
  connect(exit, &QAction::triggered, this, &QWidget::close);
}

QMenu* MainFrame::menu(const QString& title) const {
  return menuBar()->findChild<QMenu*>(title, Qt::FindDirectChildrenOnly);
}

void MainFrame::createTimers() {
  tick_.setInterval(1000);
  connect(&tick_, &QTimer::timeout, this, &MainFrame::OneSecondTick);
  tick_.start();
}

void MainFrame::OneSecondTick() {
  ++ticks_;
  (void)state_;
}

}  // namespace korvane
