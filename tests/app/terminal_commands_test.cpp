// The terminal window on a TNC port in the program: opening it runs the
// terminal attach although the new window is already active; the port's
// blocks reach it; while it is the active window every program write to
// that port (object sends, initialisation, the connection watch) is held
// back, and once another window is active they go out again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/application_state.hpp"
#include "app/logging_fakes.hpp"
#include "app/on_air/on_air.hpp"
#include "app/ports/port_targets_adapter.hpp"
#include "app/settings/own_position.hpp"
#include "app/startup/reception_wiring.hpp"
#include "app/terminal/terminal_commands.hpp"
#include "devices/port_fakes.hpp"
#include "devices/port_table.hpp"
#include "support/core_fakes.hpp"
#include "support/fake_window_system.hpp"
#include "support/local_time.hpp"
#include "ui/empty_map_window.hpp"
#include "ui/terminal/terminal_window.hpp"

namespace korvane {
namespace {

namespace fs = std::filesystem;

class NoPathPrompt final : public AlternatePathPrompt {
 public:
  std::optional<std::string> AskText(std::string_view, std::string_view) override { return std::nullopt; }
};

class TerminalOnTncTest : public ::testing::Test {
 protected:
  // The folder name carries the process id and the test name, so parallel runs do not share files.
  // The comma expression creates the folder before ApplicationState is given its path.
  TerminalOnTncTest()
      : folder_(fs::temp_directory_path() / ("korvane-terminal-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name())),
        clock_(testing::LocalSeconds(2026, 12, 18, 14, 37)),
        state_((fs::create_directories(folder_), folder_.string()), clock_),
        context_{state_.reception, effects_, clock_, nullptr, nullptr} {
    state_.settings.callSign = "K1KVN";
    state_.settings.ownLatitude = {42, 30, 0, 0, 'N'};
    state_.settings.ownLongitude = {71, 15, 0, 0, 'W'};
    RecomputeOwnPosition(state_.settings);
    state_.settings.tncConfiguration = 1;
    FillReceptionSettings(state_);
    state_.windows.system = &system_;
    // The vector is indexed by port role: entry 2 is the VHF TNC, which is why opening that role
    // gives the port that Written() looks up as /dev/vhf.
    std::vector<PortSerialSettings> serial(kRolesWithSerialSettings);
    serial[2].devicePath = "/dev/vhf";
    table_.ApplySerialSettings(serial);
    AttachTerminalWindows(targets_, state_.windows.registry);
    // onAir_ was built before this body ran, when the call sign and TNC settings were not yet
    // assigned, so it has to be told once they are filled in.
    onAir_.SettingsChanged();
  }
  ~TerminalOnTncTest() override {
    // Cleared while all members still exist. system_ is declared before table_, so left to itself
    // it would be destroyed after the table that a terminal's write callback uses.
    system_.hosts.clear();
    fs::remove_all(folder_);
  }
  // Bytes written to the VHF port so far, by reference so that a test can clear them. The port
  // must have been opened first, since the result of Last is dereferenced straight away.
  std::string& Written() { return opener_.Last("/dev/vhf")->written; }

  CTerminalWindow* OpenTerminal() {
    TerminalServices services;
    // Typed bytes go straight to the port table and not through onAir_, so the hold on the
    // program's writes does not touch them.
    services.write = [this](PortRole role, std::string_view bytes) { (void)table_.WriteToPort(role, bytes); };
    auto* terminal = static_cast<CTerminalWindow*>(
        OpenWindow(std::make_unique<CTerminalWindow>(state_.windows, PortRole::VhfTnc, std::move(services))));
    onAir_.AttachTerminal(PortRole::VhfTnc);
    return terminal;
  }

  // Members are built in the order declared, and later ones are given earlier ones: targets_ takes
  // logs_, context_ and readers_, table_ takes targets_, and onAir_ takes table_. Reordering them
  // would hand over objects not yet built.
  fs::path folder_;
  ManualClock clock_;
  ApplicationState state_;
  fakes::RecordingReceptionEffects effects_;
  ReceptionContext context_;
  testing::FakeWindowSystem system_;
  testing::FakeLogFiles files_;
  testing::CountingBeeper beeper_;
  LogSet logs_{files_, clock_, beeper_};
  RecordingPortReaders readers_;
  ApplicationPortTargets targets_{logs_, context_, state_.settings, readers_};
  testing::FakeSerialOpener opener_;
  testing::RecordingPortMessages messages_;
  PortTable table_{opener_, targets_, messages_};
  NullTransmitFeedback feedback_;
  NoPathPrompt prompt_;
  OnAir onAir_{state_, OnAirServices{table_, feedback_, prompt_, effects_}};
};

TEST_F(TerminalOnTncTest, AttachGoesOutAndProgramWritesWaitWhileTheTerminalIsActive) {
  ASSERT_EQ(table_.Open(PortRole::VhfTnc), PortOpenResult::Opened);
  table_.SetOpenFlag(PortRole::VhfTnc, OpenFlag::Set);
  Written().clear();

  CTerminalWindow* terminal = OpenTerminal();
  ASSERT_NE(terminal, nullptr);
  ASSERT_TRUE(TerminalWindowActive(state_.windows.registry, PortRole::VhfTnc));
  // The literal is split because a hex escape takes in all hex digits that follow: written in one
  // piece, the E and C of ECHO would become part of the number.
  EXPECT_EQ(Written(), "\x03" "ECHO ON\r") << "the attach is written although the terminal is active";

  // The TNC's answer reaches the window, control bytes shown.
  table_.Feed(PortRole::VhfTnc, "\r\ncmd:\x07");
  EXPECT_EQ(terminal->display().currentLine(), "cmd:^G");

  // The program's own writes are held back while the terminal is active.
  Written().clear();
  onAir_.SendStoredObject(";EVENT    *181437z4230.50N/07115.25W; Field day\r", OnAir::ObjectRatesCheck::DoNotWarn);
  onAir_.Initialise(PortRole::VhfTnc);
  table_.Feed(PortRole::VhfTnc, "cmd:\r\ncmd:\r\n");
  onAir_.ConnectionWatch();
  EXPECT_EQ(Written(), "");
  // What the operator types goes out.
  for (const char k : std::string("mheard\r")) terminal->DoKeyDown(k);
  EXPECT_EQ(Written(), "mheard\r");

  // Another window active: the program writes again.
  Written().clear();
  ASSERT_NE(OpenWindow(std::make_unique<EmptyMapWindow>(state_.windows, Point{800, 600})), nullptr);
  EXPECT_FALSE(TerminalWindowActive(state_.windows.registry, PortRole::VhfTnc));
  onAir_.SendStoredObject(";EVENT    *181437z4230.50N/07115.25W; Field day\r", OnAir::ObjectRatesCheck::DoNotWarn);
  // Exactly one copy is expected: the same object held back earlier must not turn up late beside
  // this one.
  EXPECT_EQ(Written(), ";EVENT    *181437z4230.50N/07115.25W; Field day\r");
  // The lookup goes by port role, not by which window is active: the terminal is still found
  // behind the map window, and the HF port has none.
  EXPECT_EQ(FindTerminalWindow(state_.windows.registry, PortRole::VhfTnc), terminal);
  EXPECT_EQ(FindTerminalWindow(state_.windows.registry, PortRole::HfTnc), nullptr);
}

TEST_F(TerminalOnTncTest, PortsOfferedAreTheOpenOnesInTheDialogsOrder) {
  EXPECT_TRUE(TerminalPorts(table_).empty());
  std::vector<PortSerialSettings> serial(kRolesWithSerialSettings);
  serial[1].devicePath = "/dev/hf";
  serial[2].devicePath = "/dev/vhf";
  serial[3].devicePath = "/dev/gps";
  table_.ApplySerialSettings(serial);
  ASSERT_EQ(table_.Open(PortRole::Gps), PortOpenResult::Opened);
  ASSERT_EQ(table_.Open(PortRole::HfTnc), PortOpenResult::Opened);
  ASSERT_EQ(table_.Open(PortRole::VhfTnc), PortOpenResult::Opened);
  // Opened as GPS, HF, VHF and numbered HF 1, VHF 2, GPS 3, the ports come back as VHF, HF, GPS,
  // so neither opening order nor role number decides.
  EXPECT_EQ(TerminalPorts(table_), (std::vector<PortRole>{PortRole::VhfTnc, PortRole::HfTnc, PortRole::Gps}));
}

}  // namespace
}  // namespace korvane
