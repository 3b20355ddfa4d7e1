#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <memory>

#include "qt/window_host_system.hpp"
#include "qt/window_host_widget.hpp"
#include "ui/cwindow.hpp"
#include "ui/window_environment.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {
namespace {

class PaintedWindow : public CWindow {
 public:
  explicit PaintedWindow(WindowEnvironment& env)
      : CWindow(env, "Probe", kKindList, kSubStationList, 300, 240, {true, false}) {}
  void DoUpdate(Canvas& canvas, const Rect& area) override {
    ++updates;
    canvas.ForeColourRgb({255, 0, 0});
    canvas.PaintRect(area);
  }
  void SelectAll() override { ++selectAlls; }
  void VScroll(ScrollCode code, int) override { lastScroll = code; ++scrolls; }
  int updates = 0;
  int selectAlls = 0;
  int scrolls = 0;
  ScrollCode lastScroll = ScrollCode::EndScroll;
};

class ShellWindowHostTest : public ::testing::Test {
 protected:
  ShellWindowHostTest() : system(area, env) {
    area.resize(800, 600);
    area.show();
    env.system = &system;
  }
  ~ShellWindowHostTest() override { area.closeAllSubWindows(); QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  QMdiArea area;
  WindowEnvironment env;
  MdiWindowSystem system;
};

TEST_F(ShellWindowHostTest, OpensAChildThatPaintsIntoItsBackingImage) {
  CWindow* w = OpenWindow(std::make_unique<PaintedWindow>(env));
  ASSERT_NE(w, nullptr);
  auto* probe = static_cast<PaintedWindow*>(w);
  ASSERT_EQ(area.subWindowList().size(), 1);
  QMdiSubWindow* sub = area.subWindowList().front();
  EXPECT_EQ(sub->windowTitle(), QStringLiteral("Probe"));
  auto* widget = MdiWindowSystem::HostOf(sub);
  ASSERT_NE(widget, nullptr);
  widget->Invalidate();
  widget->RenderIfNeeded();
  EXPECT_GE(probe->updates, 1);
  ASSERT_FALSE(widget->image().isNull());
  EXPECT_EQ(widget->image().pixelColor(5, 5), QColor(255, 0, 0));
  // The port leaves room for the vertical scroll bar.
  EXPECT_EQ(w->portRect().width(), widget->width() - kScrollBarWidth);
  EXPECT_EQ(env.registry.count(), 1u);
}

TEST_F(ShellWindowHostTest, DrawingOutsidePaintReachesTheImage) {
  CWindow* w = OpenWindow(std::make_unique<PaintedWindow>(env));
  auto* widget = MdiWindowSystem::HostOf(area.subWindowList().front());
  widget->RenderIfNeeded();
  Canvas* canvas = w->BeginDrawing("test", __LINE__);
  ASSERT_NE(canvas, nullptr);
  canvas->ForeColourRgb({0, 0, 255});
  canvas->PaintRect({.top = 0, .left = 0, .bottom = 10, .right = 10});
  w->EndDrawing();
  EXPECT_EQ(widget->image().pixelColor(2, 2), QColor(0, 0, 255));
  EXPECT_TRUE(env.drawingContexts.empty());
}

TEST_F(ShellWindowHostTest, KeysScrollsAndCloseReachTheWindow) {
  CWindow* w = OpenWindow(std::make_unique<PaintedWindow>(env));
  auto* probe = static_cast<PaintedWindow*>(w);
  auto* widget = MdiWindowSystem::HostOf(area.subWindowList().front());
  QKeyEvent ctrlA(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
  QApplication::sendEvent(widget, &ctrlA);
  EXPECT_EQ(probe->selectAlls, 1);
  QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &wheel);
  ASSERT_EQ(QApplication::wheelScrollLines(), 3) << "the desktop's default";
  EXPECT_EQ(probe->scrolls, 3) << "a notch scrolls three lines, as scroll areas do";
  EXPECT_EQ(probe->lastScroll, ScrollCode::LineDown);

  w->Close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(env.registry.count(), 0u);
  EXPECT_TRUE(area.subWindowList().isEmpty());
}

class RecordingLocations final : public WindowLocationStore {
 public:
  std::optional<Rect> FindLocation(FourCharCode, FourCharCode) const override { return std::nullopt; }
  void StoreLocation(FourCharCode kind, FourCharCode subKind, const Rect& frame) override {
    last = frame;
    lastKind = kind;
    lastSubKind = subKind;
  }
  std::optional<Rect> last;
  FourCharCode lastKind = 0;
  FourCharCode lastSubKind = 0;
};

TEST_F(ShellWindowHostTest, MovingTheChildStoresItsLocationButNotWhenMaximised) {
  RecordingLocations locations;
  env.locations = &locations;
  CWindow* w = OpenWindow(std::make_unique<PaintedWindow>(env));
  ASSERT_NE(w, nullptr);
  QMdiSubWindow* sub = area.subWindowList().front();
  sub->setGeometry(30, 40, 320, 260);
  QApplication::processEvents();
  ASSERT_TRUE(locations.last.has_value());
  EXPECT_EQ(*locations.last, (Rect{.top = 40, .left = 30, .bottom = 300, .right = 350}));
  EXPECT_EQ(locations.lastKind, kKindList);
  EXPECT_EQ(locations.lastSubKind, kSubStationList);
  sub->showMaximized();
  QApplication::processEvents();
  EXPECT_EQ(*locations.last, (Rect{.top = 40, .left = 30, .bottom = 300, .right = 350}));
  env.locations = nullptr;
}

}  // namespace
}  // namespace korvane
