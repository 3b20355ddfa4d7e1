// End to end on a real pseudo-terminal pair: the TNC simulator on one end,
// the port table with a plain POSIX device on the other. A monitored line
// the simulator prints reaches the station table through the line intake;
// what the port table writes arrives in the simulator's record.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/line_intake.hpp"
#include "devices/port_fakes.hpp"
#include "devices/port_table.hpp"
#include "support/core_fakes.hpp"
#include "support/pty_pair.hpp"

namespace korvane {
namespace {

// TNC lines into the real line intake, as heard live on their port.
class IntakeTargets final : public PortTargets {
 public:
  explicit IntakeTargets(ReceptionContext& context) : context_(context) {}
  HandOffSettings Settings() const override { return {}; }
  void TakeTncLine(std::string_view line, char portCode) override {
    ProcessMonitoredLine(context_, line, FromPort::TncPort, portCode);
  }
  void LogAprsLine(std::string_view line) override { aprsLog.emplace_back(line); }
  void LogNmeaSentence(std::string_view) override {}
  void LogDirectionFindingLine(std::string_view) override {}
  void ReadNmeaSentence(std::string_view) override {}
  void ReadWeatherData(std::int16_t, std::string_view) override {}
  void ReadDirectionFinding(std::string_view) override {}
  void ShowRawLine(std::string_view, int) override {}
  void TerminalBlock(PortRole, std::string_view) override {}
  bool TerminalActive(PortRole) const override { return false; }

  std::vector<std::string> aprsLog;

 private:
  ReceptionContext& context_;
};

class PtyEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() / ("korvane-pty-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    std::ofstream(Path("lines.txt")) << "K1ABC>APRS,WIDE1-1:!4903.50N/07201.75W-Test\n";
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::string Path(const char* name) const { return (folder_ / name).string(); }

  std::filesystem::path folder_;
};

TEST_F(PtyEndToEnd, SimulatedTncLineReachesTheStationTableAndWritesReachTheSimulator) {
  testing::PtyPair pair;
  if (!pair.ok()) GTEST_SKIP() << "no pseudo-terminals on this host";
  testing::TncSimulator simulator(pair.masterFd(), {"--lines", Path("lines.txt"), "--record",
                                                    Path("record.bin"), "--pace", "0.05"});
  if (!simulator.ready()) GTEST_SKIP() << "python3 cannot run " << testing::SimulatorScript();

  fakes::ReceptionRig rig;
  IntakeTargets targets(rig.context);
  testing::RecordingPortMessages messages;
  testing::PosixSerialDeviceOpener opener;
  PortTable table(opener, targets, messages);
  std::array<PortSerialSettings, kPortTableSize> settings{};
  settings[2] = {2, {9600, Parity::None, StopBits::One}, pair.slavePath()};
  table.ApplySerialSettings(settings);

  ASSERT_EQ(table.Open(PortRole::VhfTnc), PortOpenResult::Opened)
      << "a pseudo-terminal has no DTR and opens all the same";
  EXPECT_TRUE(messages.transcript().empty());
  ASSERT_TRUE(table.WriteToPort(PortRole::VhfTnc, "echo off\rconv\r"));

  const auto pump = [&] { opener.last()->Pump(); };
  ASSERT_TRUE(testing::WaitFor([&] { return rig.state.stations.Lookup("K1ABC") >= 0; }, pump))
      << "the monitored line did not reach the station table";
  EXPECT_EQ(targets.aprsLog.back(), "K1ABC>APRS,WIDE1-1:!4903.50N/07201.75W-Test");
  EXPECT_EQ(rig.state.tncPorts[1].promptCount, 1)
      << "the prompt after \"echo off\" is counted on port 2";
  EXPECT_TRUE(testing::WaitFor(
      [&] { return testing::ReadWholeTestFile(Path("record.bin")) == "echo off\rconv\r"; }, [] {}))
      << testing::ReadWholeTestFile(Path("record.bin"));
  EXPECT_EQ(table.Close(PortRole::VhfTnc), 1);
}

}  // namespace
}  // namespace korvane
