// The port menu commands: the checks before a TNC port opens, the TNC
// sequences around open and close, "Close TNC", "Close All ports" with its
// announcements, the check marks, the auto-open and the exit files.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/menu/command_ids.hpp"
#include "app/ports/port_commands.hpp"
#include "app/ports/port_settings_adapter.hpp"
#include "devices/port_fakes.hpp"

namespace korvane {
namespace {

using Strings = std::vector<std::string>;

std::string Port(PortRole role) {
  return std::to_string(static_cast<int>(role));
}

class RecordingTnc final : public TncSequences {
 public:
  RecordingTnc(Strings& transcript, const PortTable& table)
      : transcript_(transcript), table_(table) {}
  // Each entry says whether the port's device was open when the sequence ran.
  void Initialise(PortRole port) override { Add("initialise", port); }
  void Closing(PortRole port) override { Add("closing", port); }
  void ExitKiss(PortRole port) override { Add("exit-kiss", port); }
  void SendExitFile(PortRole port) override { Add("exit-file", port); }
  bool LeaveKissOnClose(PortRole port) const override { return leaveKiss.count(port) != 0; }

  std::set<PortRole> leaveKiss;

 private:
  void Add(const char* what, PortRole port) {
    transcript_.push_back(std::string(what) + " " + Port(port) +
                          (table_.HasDevice(port) ? " (open)" : ""));
  }
  Strings& transcript_;
  const PortTable& table_;
};

class RecordingPrompts final : public SettingsPrompts {
 public:
  explicit RecordingPrompts(Strings& transcript) : transcript_(transcript) {}
  void Alert(std::string_view text) override {
    transcript_.push_back("alert:" + std::string(text));
  }
  std::optional<std::string> AskText(std::string_view prompt) override {
    transcript_.push_back("ask:" + std::string(prompt));
    if (answers.empty()) return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::deque<std::optional<std::string>> answers;

 private:
  Strings& transcript_;
};

class RecordingEffects final : public PortCommandEffects {
 public:
  explicit RecordingEffects(Strings& transcript) : transcript_(transcript) {}
  void CallSignChanged() override { transcript_.push_back("save-preferences"); }
  void WeatherPortOpened() override { transcript_.push_back("weather-opened"); }
  void GpsPortOpened() override { transcript_.push_back("gps-opened"); }

 private:
  Strings& transcript_;
};

class PortCommandsTest : public ::testing::Test {
 protected:
  PortCommandsTest() {
    settings.callSign = "K1ABC";
    settings.ownLatitude = {42, 30, 0, 0, 'N'};
    settings.ownLongitude = {71, 10, 0, 0, 'W'};
    settings.tncConfiguration = static_cast<std::int32_t>(TncConfiguration::SinglePort);
    for (std::size_t role = 1; role <= 5; ++role) {
      settings.serialPorts[role] = {static_cast<std::int16_t>(role), 9600, 8, 0, 0};
    }
    ApplyPortSettings(table, settings, KorvaneIni{});
  }

  Strings transcript;
  testing::FakeSerialOpener opener;
  testing::RecordingPortTargets targets;
  testing::RecordingPortMessages messages{&transcript};
  PortTable table{opener, targets, messages};
  SettingsRecord settings;
  RecordingPrompts prompts{transcript};
  RecordingTnc tnc{transcript, table};
  RecordingEffects effects{transcript};
  ManualClock clock;
  PortCommands commands{PortCommandsContext{table, settings, prompts, tnc, messages, effects, clock,
                                            CloseAnnouncements::Off}};
};

TEST_F(PortCommandsTest, OpenVhfTncInitialisesTheTncAndChecksItsItem) {
  EXPECT_TRUE(commands.Run(kCmdOpenVhfTnc));
  EXPECT_EQ(transcript, (Strings{"initialise 2 (open)"}));
  EXPECT_EQ(opener.Last("/dev/ttyS1")->dtr, (std::vector<DtrLine>{DtrLine::On}));
  EXPECT_EQ(commands.CheckMark(kCmdOpenVhfTnc), true);
  EXPECT_EQ(commands.CheckMark(kCmdOpenHfTnc), false);

  transcript.clear();
  EXPECT_TRUE(commands.Run(kCmdOpenVhfTnc));
  EXPECT_EQ(transcript, (Strings{"closing 2 (open)"}))
      << "the closing sequence runs before the port closes";
  EXPECT_FALSE(table.HasDevice(PortRole::VhfTnc));
  EXPECT_EQ(commands.CheckMark(kCmdOpenVhfTnc), false);
}

TEST_F(PortCommandsTest, UnsetOwnPositionIsPointedOutAndThePortOpensAllTheSame) {
  settings.ownLatitude = {};
  settings.ownLongitude = {};
  commands.Run(kCmdOpenHfTnc);
  EXPECT_EQ(transcript,
            (Strings{"alert:Please set your Lat/Lon in SETTINGS/Station", "initialise 1 (open)"}));
}

TEST_F(PortCommandsTest, WithoutAUsableCallSignTheTncPortStaysClosed) {
  settings.callSign = "N0CALL";
  prompts.answers = {std::string("x")};
  commands.Run(kCmdOpenVhfTnc);
  EXPECT_EQ(transcript, (Strings{"ask:Enter your callsign", "alert:Please enter valid call sign"}));
  EXPECT_TRUE(opener.opened.empty());
  EXPECT_FALSE(table.IsOpen(PortRole::VhfTnc));
}

TEST_F(PortCommandsTest, CallSignGivenWhenAskedIsSavedAndThePortOpens) {
  settings.callSign = "";
  prompts.answers = {std::string("w1xyz-9")};
  commands.Run(kCmdOpenVhfTnc);
  EXPECT_EQ(settings.callSign, "W1XYZ-9");
  EXPECT_EQ(transcript,
            (Strings{"ask:Enter your callsign", "save-preferences", "initialise 2 (open)"}));
}

TEST_F(PortCommandsTest, FailedOpenSendsNoInitialisation) {
  opener.behaviours["/dev/ttyS0"].openFails = true;
  commands.Run(kCmdOpenHfTnc);
  EXPECT_EQ(transcript, (Strings{"error:Port failed to open:/dev/ttyS0: No such file or directory",
                                 "warning:Port failed to open"}));
  EXPECT_EQ(commands.CheckMark(kCmdOpenHfTnc), false);
}

TEST_F(PortCommandsTest, DualPortTncStandsForTheVhfPortToo) {
  settings.tncConfiguration = static_cast<std::int32_t>(TncConfiguration::DualPort);
  commands.Run(kCmdOpenHfTnc);
  EXPECT_EQ(commands.MenuChecks(), (PortMenuChecks{true, true, false, false, false}));
  EXPECT_FALSE(table.HasDevice(PortRole::VhfTnc)) << "only the HF/dual serial port exists";
  EXPECT_EQ(transcript, (Strings{"initialise 1 (open)"}));

  commands.Run(kCmdOpenHfTnc);
  EXPECT_EQ(commands.MenuChecks(), PortMenuChecks{});
}

TEST_F(PortCommandsTest, DeviceItemsOpenTheirPortsAndTellWhatFollows) {
  commands.Run(kCmdOpenWeatherPort);
  commands.Run(kCmdOpenGpsPort);
  commands.Run(kCmdOpenRdfPort);
  EXPECT_EQ(transcript, (Strings{"weather-opened", "gps-opened"}));
  EXPECT_EQ(commands.MenuChecks(), (PortMenuChecks{false, false, true, true, true}));
  EXPECT_TRUE(opener.Last("/dev/ttyS2")->dtr.empty()) << "DTR only on the TNC ports";
  commands.Run(kCmdOpenGpsPort);
  EXPECT_EQ(commands.MenuChecks(), (PortMenuChecks{false, false, true, false, true}));
}

TEST_F(PortCommandsTest, CloseTncClosesBothTncPortsWithoutAnySequence) {
  commands.Run(kCmdOpenHfTnc);
  commands.Run(kCmdOpenVhfTnc);
  commands.Run(kCmdOpenGpsPort);
  transcript.clear();
  commands.Run(kCmdCloseTnc);
  EXPECT_TRUE(transcript.empty());
  EXPECT_EQ(commands.MenuChecks(), (PortMenuChecks{false, false, false, true, false}));
}

TEST_F(PortCommandsTest, CloseAllPortsInOrderWithTheKissExitFirst) {
  for (int command :
       {kCmdOpenHfTnc, kCmdOpenVhfTnc, kCmdOpenWeatherPort, kCmdOpenGpsPort, kCmdOpenRdfPort}) {
    commands.Run(command);
  }
  tnc.leaveKiss = {PortRole::VhfTnc};
  transcript.clear();
  commands.Run(kCmdCloseAllPorts);
  EXPECT_EQ(transcript, (Strings{"exit-kiss 2 (open)", "closing 1 (open)", "closing 2 (open)"}));
  EXPECT_EQ(clock.delayedTicks(), 10) << "the pause after the KISS exit";
  EXPECT_EQ(commands.MenuChecks(), PortMenuChecks{});
  for (const auto& device : opener.opened) EXPECT_TRUE(device->closed) << device->path;
}

TEST_F(PortCommandsTest, CloseAllPortsAnnouncesEachCloseWhenShiftWasHeldAtStart) {
  PortCommands announcing{PortCommandsContext{table, settings, prompts, tnc, messages, effects,
                                              clock, CloseAnnouncements::On}};
  for (int command : {kCmdOpenHfTnc, kCmdOpenWeatherPort, kCmdOpenGpsPort, kCmdOpenRdfPort})
    announcing.Run(command);
  transcript.clear();
  announcing.Run(kCmdCloseAllPorts);
  EXPECT_EQ(transcript,
            (Strings{"notice:Closing HF TNC port", "closing 1 (open)", "notice:Closing WX port",
                     "notice:Closing GPS port", "notice:Closing RDF port"}));
  EXPECT_EQ(clock.delayedTicks(), 0) << "no KISS exit, no pause";
}

TEST_F(PortCommandsTest, ShutDownSendsTheExitFilesThenClosesEverything) {
  commands.Run(kCmdOpenHfTnc);
  commands.Run(kCmdOpenVhfTnc);
  commands.Run(kCmdOpenGpsPort);
  transcript.clear();
  commands.ShutDown();
  EXPECT_EQ(transcript, (Strings{"exit-file 1 (open)", "exit-file 2 (open)"}));
  EXPECT_FALSE(table.HasDevice(PortRole::Gps));
}

TEST_F(PortCommandsTest, ShutDownOfTheDualPortTncSendsOneExitFile) {
  settings.tncConfiguration = static_cast<std::int32_t>(TncConfiguration::DualPort);
  commands.Run(kCmdOpenHfTnc);
  transcript.clear();
  commands.ShutDown();
  EXPECT_EQ(transcript, (Strings{"exit-file 1 (open)"}));
}

TEST_F(PortCommandsTest, RegisteredCommandsRunAndShowTheirCheckMarks) {
  MenuCommandTable menu;
  commands.Register(menu);
  for (int command = kCmdOpenHfTnc; command <= kCmdCloseAllPorts; ++command) {
    EXPECT_TRUE(menu.IsRegistered(command)) << command;
    EXPECT_TRUE(menu.IsEnabled(command)) << command;
  }
  EXPECT_TRUE(menu.Dispatch(kCmdOpenGpsPort));
  EXPECT_EQ(menu.IsChecked(kCmdOpenGpsPort), true);
  EXPECT_EQ(menu.IsChecked(kCmdOpenVhfTnc), false);
  EXPECT_EQ(menu.IsChecked(kCmdCloseTnc), std::nullopt);
  EXPECT_EQ(menu.IsChecked(kCmdCloseAllPorts), std::nullopt);
  EXPECT_FALSE(commands.Run(kCmdSendPosition));
}

TEST(PortAutoOpen, OpensTheMarkedPortsThatAreNotOpenThroughTheirCommands) {
  MenuCommandTable table;
  Strings run;
  for (int command : {kCmdOpenHfTnc, kCmdOpenVhfTnc, kCmdOpenGpsPort, kCmdOpenWeatherPort,
                      kCmdOpenRdfPort, kCmdWeatherDisplay}) {
    table.Register(command, CommandHandler{[&run](const CommandInvocation& i) {
                                             run.push_back(std::to_string(i.command));
                                           },
                                           {},
                                           {}});
  }
  SettingsRecord settings;
  settings.autoOpenHf = 1;
  settings.autoOpenVhf = 1;
  settings.autoOpenGps = 1;
  settings.autoOpenWeather = 1;
  settings.autoOpenRdf = 1;
  testing::FakeSerialOpener opener;
  testing::RecordingPortTargets targets;
  testing::RecordingPortMessages messages;
  PortTable ports(opener, targets, messages);
  ports.SetOpenFlag(PortRole::VhfTnc, OpenFlag::Set);  // the dual-port TNC opened it already

  RunPortAutoOpen(table, settings, ports);
  EXPECT_EQ(run, (Strings{"3101", "3104", "3103", "8238", "3105"}));

  run.clear();
  RunPortAutoOpen(table, SettingsRecord{}, ports);
  EXPECT_TRUE(run.empty());
}

}  // namespace
}  // namespace korvane
