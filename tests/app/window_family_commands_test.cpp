// The menu items of the statistics, counters, icon and help windows, F1 on
// the active window, and the packet counters fed by reception.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/application_state.hpp"
#include "app/menu/command_ids.hpp"
#include "app/menu/shell_commands.hpp"
#include "app/startup/application_shell.hpp"
#include "core/line_intake.hpp"
#include "platform/clock.hpp"
#include "support/fake_window_system.hpp"
#include "ui/lists/station_list.hpp"
#include "ui/text/help_window.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {
namespace {

class QuietFrame final : public FrameOperations {
 public:
  void TileWindows() override {}
  void CascadeWindows() override {}
  void ArrangeIcons() override {}
  void ShowAboutBox() override {}
  void Quit() override {}
  std::string AskSaveFileName(std::string_view, std::string_view) override { return {}; }
  std::string AskOpenFileName(std::string_view) override { return {}; }
};

class WindowFamilyCommandsTest : public ::testing::Test {
 protected:
  WindowFamilyCommandsTest()
      : folder_(std::filesystem::path(::testing::TempDir()) /
                ("korvane-family-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))),
        state_(Prepare(folder_), clock_),
        shell_(state_) {
    state_.windows.system = &system_;
    state_.windows.alerts.SetPresenter(&alerts_);
    shell_.Start(frame_);
  }
  ~WindowFamilyCommandsTest() override {
    system_.hosts.clear();
    std::filesystem::remove_all(folder_);
  }
  static std::string Prepare(const std::filesystem::path& p) {
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p / "Maps");
    std::filesystem::copy(std::filesystem::path(KORVANE_SOURCE_DIR) / "data" / "Docs", p / "Docs",
                          std::filesystem::copy_options::recursive);
    return p.string();
  }
  CHelpWindow* Help() {
    return dynamic_cast<CHelpWindow*>(state_.windows.registry.FindWindow(kKindText, kSubHelp));
  }
  std::string HelpTitle() {
    CHelpWindow* help = Help();
    return help != nullptr ? help->title() : "(no help window)";
  }

  std::filesystem::path folder_;
  ManualClock clock_{DateToSeconds(DateTimeRecord{2026, 12, 18, 14, 37, 21, 6})};
  testing::FakeWindowSystem system_;
  testing::RecordingAlertPresenter alerts_;
  QuietFrame frame_;
  ApplicationState state_;
  ApplicationShell shell_;
};

TEST_F(WindowFamilyCommandsTest, EachItemOpensOneWindowAndCarriesItsCheckMark) {
  struct Row {
    const char* name;
    int command;
    FourCharCode kind;
    FourCharCode subKind;
  };
  const Row rows[] = {
      {"APRS Statistics", kCmdAprsStatistics, kKindGraph, kSubStatistics},
      {"Packet Statistics", kCmdPacketStatistics, kKindList, kSubPacketCountList},
      {"ICON Window", kCmdIconWindow, kKindGraph, kSubIcons},
      {"Icon List", kCmdIconList, kKindGraph, kSubIcons},
  };
  for (const Row& r : rows) {
    EXPECT_TRUE(state_.commands.IsEnabled(r.command)) << r.name;
    ASSERT_TRUE(state_.commands.Dispatch(r.command)) << r.name;
    EXPECT_NE(state_.windows.registry.FindWindow(r.kind, r.subKind), nullptr) << r.name;
    EXPECT_EQ(state_.commands.IsChecked(r.command), std::optional<bool>(true)) << r.name;
    const std::size_t open = state_.windows.registry.count();
    state_.commands.Dispatch(r.command);
    EXPECT_EQ(state_.windows.registry.count(), open) << r.name << ": at most one window of the kind";
  }
  EXPECT_EQ(state_.windows.registry.count(), 3u);
  state_.windows.registry.FindWindow(kKindGraph, kSubStatistics)->Close();
  EXPECT_EQ(state_.commands.IsChecked(kCmdAprsStatistics), std::optional<bool>(false));
  EXPECT_FALSE(system_.checks[kCmdAprsStatistics]);
}

TEST_F(WindowFamilyCommandsTest, F1OpensTheSectionOfTheActiveWindow) {
  ASSERT_TRUE(HandleFunctionKey(state_, 1, false));
  EXPECT_EQ(HelpTitle(), "Table Of Contents") << "no active window: the contents";
  ASSERT_NE(OpenStationList(state_.lists, kSubStationList), nullptr);
  ASSERT_TRUE(HandleFunctionKey(state_, 1, false));
  EXPECT_EQ(HelpTitle(), "ListWindows");
  // The help window is now active: F1 there explains the help window.
  ASSERT_TRUE(HandleFunctionKey(state_, 1, false));
  EXPECT_EQ(HelpTitle(), "HelpWindow");
  ASSERT_TRUE(state_.commands.Dispatch(kCmdAprsStatistics));
  ASSERT_TRUE(state_.commands.Dispatch(kCmdHelpWindow));
  EXPECT_EQ(HelpTitle(), "Table Of Contents") << "a kind without an entry: the contents";
  for (const std::string& text : alerts_.texts) {
    EXPECT_EQ(text.find("help"), std::string::npos) << text;
    EXPECT_EQ(text.find("ReadInHelpFile"), std::string::npos) << text;
  }
}

TEST_F(WindowFamilyCommandsTest, PacketsFromAPortAreCountedByBandAndHour) {
  ReceptionContext& context = shell_.startup().receptionContext();
  ProcessMonitoredLine(context, "N0CALL>APRS,WIDE1-1:>heard on VHF", FromPort::TncPort, '2');
  ProcessMonitoredLine(context, "N0CALL>APRS,TCPIP*:>heard on the feed", FromPort::TncPort, 'T');
  ProcessMonitoredLine(context, "N0CALL>APRS:>replayed", FromPort::Program, '2');
  EXPECT_EQ(state_.packetCounters.Total(CounterBand::Vhf, 0), 1);
  EXPECT_EQ(state_.packetCounters.Count(CounterBand::Vhf, 0, 14), 1);
  EXPECT_EQ(state_.packetCounters.Total(CounterBand::TcpIp, 0), 1);
  EXPECT_EQ(state_.packetCounters.Total(CounterBand::Hf, 0), 0);
}

}  // namespace
}  // namespace korvane
