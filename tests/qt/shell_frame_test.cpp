#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>

#include <filesystem>
#include <string>

#include "app/application_state.hpp"
#include "app/menu/command_ids.hpp"
#include "app/startup/application_shell.hpp"
#include "platform/clock.hpp"
#include "qt/main_frame.hpp"
#include "qt/program_icon.hpp"
#include "support/fake_window_system.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {
namespace {

class ShellFrameTest : public ::testing::Test {
 protected:
  ShellFrameTest()
      : folder_(std::filesystem::path(::testing::TempDir()) /
                ("korvane-frame-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "Maps");
  }
  ~ShellFrameTest() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
  testing::RecordingAlertPresenter alerts_;
  ManualClock clock_{DateToSeconds(DateTimeRecord{2026, 12, 18, 14, 37, 21, 6})};
};

TEST_F(ShellFrameTest, MenuBarHasTheNinePopupsAndItemsFollowTheirOwners) {
  ApplicationState state(folder_.string(), clock_);
  ApplicationShell shell(state);
  MainFrame frame(state, &shell);
  frame.SetQuitConfirmation(QuitConfirmation::DoNotAsk);
  state.windows.alerts.SetPresenter(&alerts_);  // no modal boxes in tests
  shell.Start(frame);
  frame.UpdateActions();
  QStringList titles;
  for (QAction* a : frame.menuBar()->actions()) titles << a->text();
  EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&Settings", "&Logging", "&Maps", "&Display", "&Lists", "&Windows",
                                 "&Help"}));
  ASSERT_FALSE(frame.ActionsFor(kCmdStationList).empty());
  EXPECT_TRUE(frame.ActionsFor(kCmdStationList).front()->isEnabled());
  EXPECT_FALSE(frame.ActionsFor(kCmdNewMessage).front()->isEnabled());    // no message composer yet
  EXPECT_FALSE(frame.ActionsFor(kCmdOpenVhfTnc).front()->isEnabled());    // no serial ports yet
  EXPECT_EQ(frame.ActionsFor(kCmdSendWeather).size(), 2u);                // two items carry 3205
  EXPECT_TRUE(frame.ActionsFor(kCmdCourseAndSpeed).front()->isChecked());
  EXPECT_EQ(frame.ActionsFor(kCmdNextWindow).front()->text(), QStringLiteral("Next Window\tF6"));
}

TEST_F(ShellFrameTest, NewMapSquareAndTileFillTheFrameAndTheConfigurationComesBack) {
  std::vector<QRect> saved;
  {
    ApplicationState state(folder_.string(), clock_);
    ApplicationShell shell(state);
    MainFrame frame(state, &shell);
    frame.SetQuitConfirmation(QuitConfirmation::DoNotAsk);
    state.windows.alerts.SetPresenter(&alerts_);
  state.windows.alerts.SetPresenter(&alerts_);  // no modal boxes in tests
    frame.resize(1000, 700);
    frame.show();
    shell.Start(frame);
    ASSERT_TRUE(shell.LoadStartWindows());
    state.commands.Dispatch(kCmdNewMapSquare);
    state.commands.Dispatch(kCmdNewMapSquare);
    state.commands.Dispatch(kCmdTile);
    QApplication::processEvents();
    ASSERT_EQ(frame.mdiArea()->subWindowList().size(), 2);
    for (QMdiSubWindow* sub : frame.mdiArea()->subWindowList()) saved.push_back(sub->geometry());
    EXPECT_EQ(state.windows.registry.count(), 2u);
    ASSERT_EQ(SaveWindowConfiguration(state, (folder_ / "Korvane.CFG").string()), file_error::kNone);
  }
  ApplicationState state(folder_.string(), clock_);
  ApplicationShell shell(state);
  MainFrame frame(state, &shell);
  frame.SetQuitConfirmation(QuitConfirmation::DoNotAsk);
  state.windows.alerts.SetPresenter(&alerts_);  // no modal boxes in tests
  frame.resize(1000, 700);
  frame.show();
  shell.Start(frame);
  EXPECT_FALSE(shell.LoadStartWindows());
  QApplication::processEvents();
  ASSERT_EQ(frame.mdiArea()->subWindowList().size(), 2);
  std::vector<QRect> restored;
  for (QMdiSubWindow* sub : frame.mdiArea()->subWindowList()) restored.push_back(sub->geometry());
  EXPECT_EQ(restored, saved);
  EXPECT_EQ(state.windows.registry.windows()[0]->kind(), kKindMap);
}

TEST_F(ShellFrameTest, RightButtonOnAMenuItemRunsItWithTheRightButton) {
  ApplicationState state(folder_.string(), clock_);
  ApplicationShell shell(state);
  MainFrame frame(state, &shell);
  frame.SetQuitConfirmation(QuitConfirmation::DoNotAsk);
  state.windows.alerts.SetPresenter(&alerts_);
  shell.Start(frame);
  std::vector<MenuButton> seen;
  state.commands.Register(kCmdAllStations, {[&](const CommandInvocation& c) { seen.push_back(c.button); }, {}, {}});
  frame.show();
  QMenu* display = frame.Menu(QStringLiteral("Display"));
  ASSERT_NE(display, nullptr);
  display->popup(QPoint(0, 0));
  QApplication::processEvents();
  QAction* all = frame.ActionsFor(kCmdAllStations).front();
  const QPoint at = display->actionGeometry(all).center();
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(display->mapToGlobal(at)), Qt::RightButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(display, &release);
  all->trigger();  // a left click
  EXPECT_EQ(seen, (std::vector<MenuButton>{MenuButton::Right, MenuButton::Left}));
}

TEST_F(ShellFrameTest, RunTimeItemsGoIntoTheirMenuAndSubMenus) {
  ApplicationState state(folder_.string(), clock_);
  ApplicationShell shell(state);
  MainFrame frame(state, &shell);
  frame.SetQuitConfirmation(QuitConfirmation::DoNotAsk);
  state.windows.alerts.SetPresenter(&alerts_);
  shell.Start(frame);
  int opened = 0;
  state.commands.RegisterRange(kCmdFirstMapName, kCmdFirstMapName + 99,
                               {[&](const CommandInvocation& c) { opened = c.command; }, {}, {}});
  state.commands.SetDynamicItems(DynamicMenu::MapNames, {{"World", kCmdFirstMapName, ""},
                                                         {"Japan", kCmdFirstMapName + 1, "Detail"},
                                                         {"US East", kCmdFirstMapName + 2, "Detail"}});
  frame.UpdateActions();
  QMenu* maps = frame.Menu(QStringLiteral("Maps"));
  ASSERT_NE(maps, nullptr);
  QStringList top;
  QMenu* detail = nullptr;
  for (QAction* a : maps->actions()) {
    if (a->isSeparator()) continue;
    top << a->text();
    if (a->menu() != nullptr) detail = a->menu();
  }
  EXPECT_EQ(top, (QStringList{"Display Map &Boundaries", "Map List Window", "World", "Detail"}));
  ASSERT_NE(detail, nullptr);
  ASSERT_EQ(detail->actions().size(), 2);
  detail->actions()[1]->trigger();
  EXPECT_EQ(opened, kCmdFirstMapName + 2);
  // A new set replaces the old one.
  state.commands.SetDynamicItems(DynamicMenu::MapNames, {{"World", kCmdFirstMapName, ""}});
  frame.UpdateActions();
  int items = 0;
  for (QAction* a : maps->actions())
    if (!a->isSeparator()) ++items;
  EXPECT_EQ(items, 3);
}

TEST_F(ShellFrameTest, AboutBoxShowsTheVersionLine) {
  ApplicationState state(folder_.string(), clock_);
  ApplicationShell shell(state);
  MainFrame frame(state, &shell);
  frame.SetQuitConfirmation(QuitConfirmation::DoNotAsk);
  state.windows.alerts.SetPresenter(&alerts_);  // no modal boxes in tests
  shell.Start(frame);
  state.commands.Dispatch(kCmdAbout);
  ASSERT_NE(frame.aboutBox(), nullptr);
  EXPECT_TRUE(frame.aboutBox()->isVisible());
  bool found = false;
  for (QObject* child : frame.aboutBox()->children()) {
    if (auto* label = qobject_cast<QLabel*>(child); label != nullptr && label->text() == "Korvane V2.2.7") found = true;
  }
  EXPECT_TRUE(found);
}

// The About box carries the program's own icon and says what Korvane is; the
// first start's Station dialog waits until it is closed.
TEST_F(ShellFrameTest, AboutBoxHasTheIconAndTheDescriptionAndRunsTheNextStepWhenClosed) {
  ASSERT_FALSE(ProgramIcon().isNull());
  EXPECT_EQ(ProgramIcon().pixmap(32, 32).size(), QSize(32, 32));
  ApplicationState state(folder_.string(), clock_);
  ApplicationShell shell(state);
  MainFrame frame(state, &shell);
  frame.SetQuitConfirmation(QuitConfirmation::DoNotAsk);
  state.windows.alerts.SetPresenter(&alerts_);
  shell.Start(frame);
  frame.ShowAboutBox();
  ASSERT_NE(frame.aboutBox(), nullptr);
  auto* icon = frame.aboutBox()->findChild<QLabel*>(QStringLiteral("AboutIcon"));
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->pixmap().isNull());
  auto* description = frame.aboutBox()->findChild<QLabel*>(QStringLiteral("AboutDescription"));
  ASSERT_NE(description, nullptr);
  EXPECT_TRUE(description->text().contains(QStringLiteral("APRS station")));

  int next = 0;
  frame.AfterAboutBox([&next] { ++next; });
  QApplication::processEvents();
  EXPECT_EQ(next, 0) << "not while the About box shows";
  frame.aboutBox()->accept();
  QApplication::processEvents();
  EXPECT_EQ(next, 1);
}

}  // namespace
}  // namespace korvane
