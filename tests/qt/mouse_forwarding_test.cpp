// The mouse as the window host widget hands it to a window: the wheel goes
// to DoMouseWheel first (a map zooms with it), and the command flag of a
// right-button release lasts only until the next mouse message.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QWheelEvent>

#include <memory>
#include <vector>

#include "qt/window_host_system.hpp"
#include "qt/window_host_widget.hpp"
#include "ui/cwindow.hpp"
#include "ui/window_environment.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {
namespace {

class WheelProbe : public CWindow {
 public:
  explicit WheelProbe(WindowEnvironment& env) : CWindow(env, "Probe", kKindMap, 1, 300, 240) {}
  bool DoMouseWheel(Point p, int delta) override {
    wheels.push_back({p, delta});
    return true;
  }
  void DoMouseUp() override {
    CWindow::DoMouseUp();
    commandAtUp.push_back(environment_.modifiers.command);
  }
  void DoMouseMoved(std::optional<Point> p) override {
    CWindow::DoMouseMoved(p);
    commandAtMove.push_back(environment_.modifiers.command);
  }
  struct Turn {
    Point at;
    int delta;
  };
  std::vector<Turn> wheels;
  std::vector<bool> commandAtUp;
  std::vector<bool> commandAtMove;
};

class MouseForwardingTest : public ::testing::Test {
 protected:
  MouseForwardingTest() : system(area, env) {
    area.resize(800, 600);
    area.show();
    env.system = &system;
  }
  ~MouseForwardingTest() override {
    area.closeAllSubWindows();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QMdiArea area;
  WindowEnvironment env;
  MdiWindowSystem system;
};

TEST_F(MouseForwardingTest, WheelReachesTheWindowWithThePointer) {
  auto* probe = static_cast<WheelProbe*>(OpenWindow(std::make_unique<WheelProbe>(env)));
  ASSERT_NE(probe, nullptr);
  auto* widget = MdiWindowSystem::HostOf(area.subWindowList().front());
  QWheelEvent wheel(QPointF(40, 30), QPointF(40, 30), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &wheel);
  ASSERT_EQ(probe->wheels.size(), 1u);
  EXPECT_EQ(probe->wheels[0].at, (Point{40, 30}));
  EXPECT_EQ(probe->wheels[0].delta, 240);
  EXPECT_TRUE(wheel.isAccepted());
}

TEST_F(MouseForwardingTest, CommandFlagOfARightReleaseEndsAtTheNextMouseMessage) {
  auto* probe = static_cast<WheelProbe*>(OpenWindow(std::make_unique<WheelProbe>(env)));
  ASSERT_NE(probe, nullptr);
  auto* widget = MdiWindowSystem::HostOf(area.subWindowList().front());
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 20), QPointF(20, 20), Qt::RightButton, Qt::RightButton,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(20, 20), QPointF(20, 20), Qt::RightButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
  EXPECT_TRUE(env.modifiers.command);
  QMouseEvent move(QEvent::MouseMove, QPointF(25, 25), QPointF(25, 25), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
  ASSERT_EQ(probe->commandAtUp, std::vector<bool>{true});
  ASSERT_FALSE(probe->commandAtMove.empty());
  EXPECT_FALSE(probe->commandAtMove.back());
  EXPECT_FALSE(env.modifiers.command);
}

}  // namespace
}  // namespace korvane
