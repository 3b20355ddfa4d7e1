// The main frame "Korvane": a QMainWindow holding the document windows in a
// QMdiArea, the main menu bar and the one-second tick.
#pragma once

#include <QMainWindow>
#include <QTimer>

class QMdiArea;
class QMenu;

namespace korvane {

struct ApplicationState;

class MainFrame final : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainFrame(ApplicationState& state, QWidget* parent = nullptr);

  QMdiArea* mdiArea() const { return mdi_; }
  QMenu* menu(const QString& title) const;
  long ticks() const { return ticks_; }

 private:
  void createMenus();
  void createTimers();
  void OneSecondTick();

  ApplicationState& state_;
  QMdiArea* mdi_ = nullptr;
  QTimer tick_;
  long ticks_ = 0;
};

}  // namespace korvane
