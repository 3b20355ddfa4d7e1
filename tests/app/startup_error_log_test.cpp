#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/application_state.hpp"
#include "app/startup/application_shell.hpp"
#include "app/startup/error_log_window.hpp"
#include "platform/clock.hpp"
#include "support/fake_window_system.hpp"
#include "support/quiet_frame.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {
namespace {

TEST(ErrorLogWindowTest, FirstEntryOpensTheWindowLaterOnesRefreshIt) {
  const auto folder = std::filesystem::path(::testing::TempDir()) / "korvane-error-log";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "Maps");
  ManualClock clock(DateToSeconds(DateTimeRecord{2026, 12, 18, 14, 37, 21, 6}));
  testing::FakeWindowSystem system;
  testing::RecordingAlertPresenter alerts;
  ApplicationState state(folder.string(), clock);
  state.windows.system = &system;
  state.windows.alerts.SetPresenter(&alerts);
  testing::QuietFrame frame;
  ApplicationShell shell(state);
  shell.Start(frame);

  // A program error reported by a window goes to the log, and the log opens its window.
  ReportProgramError(state.windows.errorLog, "localPt == nil", "CWindow::DoMouseMoved");
  CWindow* window = state.windows.registry.FindWindow(kKindList, kSubErrorLog);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->title(), "Error Log");
  state.errors.Add(ErrorSeverity::Error, "hWnd == null", "OOP_CloseCWindow", "");
  EXPECT_EQ(system.hosts.size(), 1u);  // still the one window
  EXPECT_TRUE(window->needsRedraw());

  auto* list = dynamic_cast<CListWindow*>(window);
  ASSERT_NE(list, nullptr);
  auto* view = dynamic_cast<ErrorLogView*>(list->view());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetLineText(0, 0),
            "12/18 14:37:21\tProgram Error: localPt == nil (CWindow::DoMouseMoved)\tCWindow::DoMouseMoved");
  EXPECT_EQ(view->GetLineText(1, 0), "12/18 14:37:21\thWnd == null\tOOP_CloseCWindow");
  EXPECT_EQ(view->GetLineText(2, 0), "");
  system.hosts.clear();
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace korvane
