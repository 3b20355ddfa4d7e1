// The Qt serial layer on real pseudo-terminal pairs: a line the TNC
// simulator prints reaches the station table and the APRS log through
// QSerialPort's readyRead, what the port table writes reaches the
// simulator, a pseudo-terminal without DTR opens, and a port that opens but
// cannot be configured is closed again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSerialPort>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/application_state.hpp"
#include "app/menu/command_ids.hpp"
#include "app/ports/station_ports.hpp"
#include "devices/port_fakes.hpp"
#include "platform/text_file.hpp"
#include "qt/serial/qt_serial_device.hpp"
#include "support/core_fakes.hpp"
#include "support/pty_pair.hpp"

namespace korvane {
namespace {

namespace fs = std::filesystem;

void RunEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Stands in for the TNC control: the initialisation puts the TNC into
// converse mode, the closing sequence drops it back to command mode.
class MinimalTnc final : public TncSequences {
 public:
  void Initialise(PortRole port) override { ports->Write(port, "echo off\rconv\r"); }
  void Closing(PortRole port) override { ports->Write(port, "\x03"); }
  void ExitKiss(PortRole) override {}
  void SendExitFile(PortRole) override {}
  TransmitPorts* ports = nullptr;
};

class AcceptingPrompts final : public SettingsPrompts {
 public:
  void Alert(std::string_view) override {}
  std::optional<std::string> AskText(std::string_view) override { return std::nullopt; }
};

class SerialPtyTest : public ::testing::Test {
 protected:
  SerialPtyTest() {
    root_ = fs::temp_directory_path() /
            ("korvane-qt-serial-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  ~SerialPtyTest() override { fs::remove_all(root_); }
  std::string Path(const char* name) const { return (root_ / name).string(); }

  fs::path root_;
};

TEST_F(SerialPtyTest, TncOnAPseudoTerminalFillsTheStationTableAndRecordsWhatIsWritten) {
  testing::PtyPair pair;
  if (!pair.ok()) GTEST_SKIP() << "no pseudo-terminals on this host";
  std::ofstream(Path("lines.txt")) << "K1ABC>APRS,WIDE1-1:!4903.50N/07201.75W-Test\n"
                                      "W1XYZ-9>APRS:>on the road\n";
  testing::TncSimulator simulator(pair.masterFd(), {"--lines", Path("lines.txt"), "--record",
                                                    Path("record.bin"), "--pace", "0.05"});
  if (!simulator.ready()) GTEST_SKIP() << "python3 cannot run " << testing::SimulatorScript();
  std::ofstream(Path("Korvane.ini")) << "[SerialPorts]\nVHF = " << pair.slavePath() << "\n";

  ManualClock clock(DateToSeconds(DateTimeRecord{2026, 12, 18, 12, 0, 0, 6}));
  ApplicationState state(root_.string(), clock);
  state.settings.callSign = "K1KVN";
  state.settings.ownLatitude = {42, 30, 0, 0, 'N'};
  state.settings.serialPorts[2] = {2, 9600, 8, 0, 0};
  ASSERT_TRUE(state.logs.Open(LogKind::Aprs));
  fakes::RecordingReceptionEffects effects;
  ReceptionContext reception{state.reception, effects, clock};
  QtSerialDeviceOpener opener(&state.errors);
  MinimalTnc tnc;
  AcceptingPrompts prompts;
  testing::RecordingPortMessages messages;
  StationPorts ports(state, reception, StationPortsServices{opener, tnc, prompts, messages});
  tnc.ports = &ports.table();

  ASSERT_TRUE(state.commands.Dispatch(kCmdOpenVhfTnc));
  ASSERT_EQ(state.commands.IsChecked(kCmdOpenVhfTnc), true)
      << "no DTR on a pseudo-terminal, open all the same";
  EXPECT_TRUE(messages.transcript().empty());

  ASSERT_TRUE(
      testing::WaitFor([&] { return state.reception.stations.Lookup("W1XYZ-9") >= 0; }, RunEvents))
      << "the monitored lines did not reach the station table";
  EXPECT_GE(state.reception.stations.Lookup("K1ABC"), 0);
  EXPECT_EQ(state.reception.tncPorts[1].promptCount, 1) << "the prompt after \"echo off\"";
  std::string aprsLog;
  ASSERT_EQ(
      ReadWholeFile(state.programFolder.HostPath(state.logs.FileNameOf(LogKind::Aprs)), aprsLog),
      file_error::kNone);
  EXPECT_EQ(aprsLog,
            "cmd:\r\nK1ABC>APRS,WIDE1-1:!4903.50N/07201.75W-Test\r\nW1XYZ-9>APRS:>on the road\r\n");

  ASSERT_TRUE(state.commands.Dispatch(kCmdOpenVhfTnc));  // closes, after the closing sequence
  EXPECT_EQ(state.commands.IsChecked(kCmdOpenVhfTnc), false);
  EXPECT_TRUE(testing::WaitFor(
      [&] { return testing::ReadWholeTestFile(Path("record.bin")) == "echo off\rconv\r\x03"; },
      RunEvents))
      << testing::ReadWholeTestFile(Path("record.bin"));
}

TEST_F(SerialPtyTest, PortThatOpensButCannotBeConfiguredIsClosedAgain) {
  testing::PtyPair pair;
  if (!pair.ok()) GTEST_SKIP() << "no pseudo-terminals on this host";
  QtSerialDeviceOpener opener;
  {
    // An open device is held: a second open of it fails.
    SerialOpenResult first = opener.Open(pair.slavePath(), {9600, Parity::None, StopBits::One});
    ASSERT_NE(first.device, nullptr) << first.failure;
    EXPECT_EQ(opener.Open(pair.slavePath(), {9600, Parity::None, StopBits::One}).device, nullptr);
  }
  // Speed 0 (an empty speed field) opens the device, then fails to configure it.
  SerialOpenResult refused = opener.Open(pair.slavePath(), {0, Parity::None, StopBits::One});
  ASSERT_EQ(refused.device, nullptr);
  EXPECT_FALSE(refused.failure.empty());
  // Nothing holds the device after the failure: it opens at once.
  SerialOpenResult opened = opener.Open(pair.slavePath(), {9600, Parity::None, StopBits::One});
  ASSERT_NE(opened.device, nullptr) << opened.failure;
  EXPECT_EQ(opened.device->SetDtr(DtrLine::On), DtrResult::Unsupported)
      << "a pseudo-terminal has no DTR";
  EXPECT_EQ(opened.device->Write("x", std::chrono::milliseconds(9000)), 1u);
  opened.device->Close();
  EXPECT_EQ(opened.device->Write("x", std::chrono::milliseconds(9000)), 0u) << "closed";
}

TEST_F(SerialPtyTest, DeviceThatCannotOpenShowsPortFailedToOpen) {
  std::ofstream(Path("not-a-terminal")) << "plain file";
  QtSerialDeviceOpener opener;
  testing::RecordingPortTargets targets;
  testing::RecordingPortMessages messages;
  PortTable table(opener, targets, messages);
  std::array<PortSerialSettings, kPortTableSize> settings{};
  settings[3] = {1, {4800, Parity::None, StopBits::One}, Path("not-a-terminal")};
  settings[5] = {1, {4800, Parity::None, StopBits::One}, Path("missing")};
  table.ApplySerialSettings(settings);
  for (PortRole role : {PortRole::Gps, PortRole::DirectionFinder}) {
    EXPECT_EQ(table.Open(role), PortOpenResult::Failed);
    EXPECT_FALSE(table.IsOpen(role));
    ASSERT_FALSE(messages.transcript().empty());
    EXPECT_EQ(messages.transcript().back(), "warning:Port failed to open");
  }
}

}  // namespace
}  // namespace korvane
