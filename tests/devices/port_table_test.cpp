// The port table: open and close with their checks and messages, writes,
// DTR, and bytes from a device through line building to the hand-off.
#include "devices/port_table.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "devices/port_fakes.hpp"

namespace korvane {
namespace {

using Strings = std::vector<std::string>;

class PortTableTest : public ::testing::Test {
 protected:
  void SetPort(PortRole role, std::int16_t comNumber, std::string path = {}) {
    settings_[*PortIndex(role)].comNumber = comNumber;
    settings_[*PortIndex(role)].devicePath = std::move(path);
    table.ApplySerialSettings(settings_);
  }

  testing::FakeSerialOpener opener;
  testing::RecordingPortTargets targets;
  testing::RecordingPortMessages messages;
  PortTable table{opener, targets, messages};

 private:
  std::array<PortSerialSettings, kPortTableSize> settings_{};
};

TEST_F(PortTableTest, SameComNumberAlreadyOpenByGpsRefusesAndLeavesBothAsTheyWere) {
  SetPort(PortRole::Gps, 2);
  SetPort(PortRole::VhfTnc, 2);
  ASSERT_EQ(table.Open(PortRole::Gps), PortOpenResult::Opened);

  EXPECT_EQ(table.Open(PortRole::VhfTnc), PortOpenResult::AlreadyOpen);
  EXPECT_EQ(messages.transcript(), (Strings{"alert:Port #2 is already open by GPS Port"}));
  EXPECT_EQ(opener.opened.size(), 1u) << "no second open of the device";
  EXPECT_TRUE(table.IsOpen(PortRole::Gps));
  EXPECT_TRUE(table.HasDevice(PortRole::Gps));
  EXPECT_FALSE(opener.Last("/dev/ttyS1")->closed);
  EXPECT_FALSE(table.IsOpen(PortRole::VhfTnc));
  EXPECT_FALSE(table.HasDevice(PortRole::VhfTnc));
}

TEST_F(PortTableTest, SameDevicePathRefusesWhateverTheComNumbers) {
  SetPort(PortRole::Gps, 3, "/dev/ttyUSB0");
  SetPort(PortRole::HfTnc, 1, "/dev/ttyUSB0");
  ASSERT_EQ(table.Open(PortRole::Gps), PortOpenResult::Opened);
  EXPECT_EQ(table.Open(PortRole::HfTnc), PortOpenResult::AlreadyOpen);
  EXPECT_EQ(messages.transcript(), (Strings{"alert:Port #3 is already open by GPS Port"}));
}

TEST_F(PortTableTest, PathsLeadingToOneDeviceAreTheSameDevice) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("korvane-ports-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const auto device = folder / "ttyUSB0";
  const auto link = folder / "by-id-usb-radio";
  std::filesystem::remove(link);
  { std::ofstream(device.string()).put('x'); }
  std::filesystem::create_symlink(device, link);
  SetPort(PortRole::VhfTnc, 1, device.string());
  SetPort(PortRole::HfTnc, 2, link.string());

  ASSERT_EQ(table.Open(PortRole::VhfTnc), PortOpenResult::Opened);
  EXPECT_EQ(table.Open(PortRole::HfTnc), PortOpenResult::AlreadyOpen);
  EXPECT_EQ(messages.transcript(), (Strings{"alert:Port #1 is already open by VHF TNC Port"}));
  std::filesystem::remove_all(folder);
}

TEST_F(PortTableTest, OwnDevicePathsOpenSideBySideWithTheDefaultComNumbers) {
  SetPort(PortRole::VhfTnc, 1, "/dev/ttyUSB0");
  SetPort(PortRole::Gps, 1, "/dev/ttyACM0");
  EXPECT_EQ(table.Open(PortRole::VhfTnc), PortOpenResult::Opened);
  EXPECT_EQ(table.Open(PortRole::Gps), PortOpenResult::Opened);
  EXPECT_TRUE(messages.transcript().empty());
}

TEST_F(PortTableTest, OpeningAnOpenPortAgainNamesItself) {
  SetPort(PortRole::HfTnc, 1);
  ASSERT_EQ(table.Open(PortRole::HfTnc), PortOpenResult::Opened);
  EXPECT_EQ(table.Open(PortRole::HfTnc), PortOpenResult::AlreadyOpen);
  EXPECT_EQ(messages.transcript(), (Strings{"alert:Port #1 is already open by HF TNC Port"}));

  // Still refused when the settings name another device since it opened.
  SetPort(PortRole::HfTnc, 4, "/dev/ttyUSB3");
  EXPECT_EQ(table.Open(PortRole::HfTnc), PortOpenResult::AlreadyOpen);
  EXPECT_EQ(opener.opened.size(), 1u);
}

TEST_F(PortTableTest, DeviceThatCannotOpenShowsPortFailedToOpen) {
  SetPort(PortRole::VhfTnc, 1, "/dev/ttyUSB9");
  opener.behaviours["/dev/ttyUSB9"].openFails = true;
  EXPECT_EQ(table.Open(PortRole::VhfTnc), PortOpenResult::Failed);
  EXPECT_EQ(messages.transcript(),
            (Strings{"error:Port failed to open:/dev/ttyUSB9: No such file or directory",
                     "warning:Port failed to open"}));
  EXPECT_FALSE(table.IsOpen(PortRole::VhfTnc));
  EXPECT_FALSE(table.HasDevice(PortRole::VhfTnc));
}

TEST_F(PortTableTest, PortWhoseReaderCannotStartIsClosedNotLeftHalfOpen) {
  SetPort(PortRole::HfTnc, 1, "/dev/ttyUSB0");
  opener.behaviours["/dev/ttyUSB0"].readerFails = true;
  EXPECT_EQ(table.Open(PortRole::HfTnc), PortOpenResult::Failed);
  ASSERT_NE(opener.Last("/dev/ttyUSB0"), nullptr);
  EXPECT_TRUE(opener.Last("/dev/ttyUSB0")->closed) << "the device that did open is closed again";
  EXPECT_FALSE(table.HasDevice(PortRole::HfTnc));
  EXPECT_FALSE(table.IsOpen(PortRole::HfTnc));
  EXPECT_EQ(messages.transcript().back(), "warning:Port failed to open");

  // Nothing is held: the same device opens once its reader starts.
  opener.behaviours["/dev/ttyUSB0"].readerFails = false;
  EXPECT_EQ(table.Open(PortRole::HfTnc), PortOpenResult::Opened);
}

TEST_F(PortTableTest, PortWithoutADeviceFailsToOpen) {
  SetPort(PortRole::Gps, 0);
  EXPECT_EQ(table.Open(PortRole::Gps), PortOpenResult::Failed);
  EXPECT_TRUE(opener.opened.empty());
  EXPECT_EQ(messages.transcript().back(), "warning:Port failed to open");
}

TEST_F(PortTableTest, DtrRaisedOnTheTncPortsAndTheirOpenSucceedsWithoutIt) {
  SetPort(PortRole::VhfTnc, 1, "/dev/pts/7");
  SetPort(PortRole::Gps, 2);
  opener.behaviours["/dev/pts/7"].dtrUnsupported = true;
  EXPECT_EQ(table.Open(PortRole::VhfTnc), PortOpenResult::Opened);
  EXPECT_EQ(opener.Last("/dev/pts/7")->dtr, (std::vector<DtrLine>{DtrLine::On}));
  EXPECT_TRUE(table.IsOpen(PortRole::VhfTnc));
  EXPECT_TRUE(messages.transcript().empty());

  EXPECT_EQ(table.Open(PortRole::Gps), PortOpenResult::Opened);
  EXPECT_TRUE(opener.Last("/dev/ttyS1")->dtr.empty()) << "only the TNC ports raise DTR";
  EXPECT_FALSE(table.SetDtr(PortRole::VhfTnc, DtrLine::Off)) << "the pseudo-terminal has none";
  EXPECT_TRUE(table.SetDtr(PortRole::Gps, DtrLine::On));
}

TEST_F(PortTableTest, SerialSettingsOfRolesZeroToSixTakeEffectAtTheNextOpen) {
  std::array<PortSerialSettings, kPortTableSize> all{};
  for (std::size_t i = 0; i < all.size(); ++i) {
    all[i] = {static_cast<std::int16_t>(i + 1),
              {4800, Parity::Even, StopBits::Two},
              "/dev/role" + std::to_string(i)};
  }
  table.ApplySerialSettings(all);
  EXPECT_EQ(table.SerialSettings(PortRole::DirectionFinder), all[5]);
  EXPECT_EQ(table.SerialSettings(static_cast<PortRole>(6)), all[6]);
  EXPECT_EQ(table.SerialSettings(static_cast<PortRole>(7)), PortSerialSettings{})
      << "roles 7 to 9 keep theirs";

  ASSERT_EQ(table.Open(PortRole::WeatherStation), PortOpenResult::Opened);
  EXPECT_EQ(opener.Last("/dev/role4")->settings,
            (SerialLineSettings{4800, Parity::Even, StopBits::Two}));
  EXPECT_EQ(table.OpenedPath(PortRole::WeatherStation), "/dev/role4");
}

TEST_F(PortTableTest, CloseReleasesTheDeviceOnceAndClearsTheOpenFlag) {
  SetPort(PortRole::Gps, 2);
  ASSERT_EQ(table.Open(PortRole::Gps), PortOpenResult::Opened);
  EXPECT_EQ(table.Close(PortRole::Gps), 1);
  EXPECT_TRUE(opener.Last("/dev/ttyS1")->closed);
  EXPECT_FALSE(table.IsOpen(PortRole::Gps));
  EXPECT_EQ(table.Close(PortRole::Gps), 0);
  EXPECT_EQ(table.Close(static_cast<PortRole>(10)), 0);
  EXPECT_EQ(table.Open(static_cast<PortRole>(10)), PortOpenResult::NoSuchRole);
  EXPECT_EQ(table.Open(static_cast<PortRole>(-1)), PortOpenResult::NoSuchRole);
  EXPECT_TRUE(messages.transcript().empty());
}

TEST_F(PortTableTest, ClosingTheDualPortTncClearsTheVhfFlagItStoodFor) {
  SetPort(PortRole::HfTnc, 1);
  ASSERT_EQ(table.Open(PortRole::HfTnc), PortOpenResult::Opened);
  table.SetOpenFlag(PortRole::VhfTnc, OpenFlag::Set);
  EXPECT_TRUE(table.IsOpen(PortRole::VhfTnc));
  EXPECT_FALSE(table.HasDevice(PortRole::VhfTnc));
  (void)table.Close(PortRole::HfTnc);
  EXPECT_FALSE(table.IsOpen(PortRole::VhfTnc));
}

TEST_F(PortTableTest, ClosingTheHfTncLeavesAVhfTncWithItsOwnDevice) {
  SetPort(PortRole::HfTnc, 1);
  SetPort(PortRole::VhfTnc, 2);
  ASSERT_EQ(table.Open(PortRole::HfTnc), PortOpenResult::Opened);
  ASSERT_EQ(table.Open(PortRole::VhfTnc), PortOpenResult::Opened);
  (void)table.Close(PortRole::HfTnc);
  EXPECT_TRUE(table.IsOpen(PortRole::VhfTnc));
}

TEST_F(PortTableTest, WritesReachTheOpenDeviceOnly) {
  SetPort(PortRole::VhfTnc, 2);
  EXPECT_FALSE(table.WriteToPort(PortRole::VhfTnc, "lost\r"));
  table.Write(PortRole::VhfTnc, "also lost\r");
  ASSERT_EQ(table.Open(PortRole::VhfTnc), PortOpenResult::Opened);
  EXPECT_TRUE(table.WriteToPort(PortRole::VhfTnc, "conv\r"));
  table.Write(PortRole::VhfTnc, std::string("\x03", 1));
  EXPECT_EQ(opener.Last("/dev/ttyS1")->written, "conv\r\x03");
}

TEST_F(PortTableTest, WriteThatTimesOutReportsFailure) {
  SetPort(PortRole::HfTnc, 1);
  opener.behaviours["/dev/ttyS0"].writeTimesOut = true;
  ASSERT_EQ(table.Open(PortRole::HfTnc), PortOpenResult::Opened);
  EXPECT_FALSE(table.WriteToPort(PortRole::HfTnc, "beacon\r"));
}

TEST_F(PortTableTest, BytesFromTheDeviceAreBuiltIntoLinesAndHandedOnByRole) {
  SetPort(PortRole::VhfTnc, 2);
  ASSERT_EQ(table.Open(PortRole::VhfTnc), PortOpenResult::Opened);
  ByteReceiver* device = opener.Last("/dev/ttyS1")->receiver;
  ASSERT_NE(device, nullptr);
  device->TakeBytes("K1ABC>APRS:>one\r\nW1");
  device->TakeBytes("XYZ>APRS:>two\r\n");
  EXPECT_EQ(targets.transcript,
            (Strings{"raw6:K1ABC>APRS:>one", "aprs:K1ABC>APRS:>one", "intake2:K1ABC>APRS:>one",
                     "raw6:W1XYZ>APRS:>two", "aprs:W1XYZ>APRS:>two", "intake2:W1XYZ>APRS:>two"}));
  EXPECT_EQ(targets.terminal, (Strings{"term2:K1ABC>APRS:>one\r\nW1", "term2:XYZ>APRS:>two\r\n"}));
}

TEST_F(PortTableTest, PartialLineKeptAcrossCloseAndReopen) {
  SetPort(PortRole::HfTnc, 1);
  ASSERT_EQ(table.Open(PortRole::HfTnc), PortOpenResult::Opened);
  opener.Last("/dev/ttyS0")->receiver->TakeBytes("K1AB");
  (void)table.Close(PortRole::HfTnc);
  EXPECT_EQ(table.PendingLine(PortRole::HfTnc), "K1AB");
  ASSERT_EQ(table.Open(PortRole::HfTnc), PortOpenResult::Opened);
  opener.Last("/dev/ttyS0")->receiver->TakeBytes("C>APRS:>x\r");
  EXPECT_EQ(targets.transcript.back(), "intake1:K1ABC>APRS:>x");
}

TEST_F(PortTableTest, BytesArrivingDuringTheHandOffAreBuiltAfterItInOrder) {
  // A reply written from inside the hand-off can make the device deliver
  // again before the first line is done.
  int depth = 0;
  int deepest = 0;
  targets.onTncLine = [&](std::string_view line) {
    ++depth;
    deepest = std::max(deepest, depth);
    if (line == "first") table.Feed(PortRole::VhfTnc, "second\rthird\r");
    --depth;
  };
  table.Feed(PortRole::VhfTnc, "first\rfourth\r");
  Strings intake;
  for (const std::string& event : targets.transcript) {
    if (event.rfind("intake2:", 0) == 0) intake.push_back(event.substr(8));
  }
  EXPECT_EQ(intake, (Strings{"first", "fourth", "second", "third"}));
  EXPECT_EQ(deepest, 1) << "line building is never re-entered";
}

TEST_F(PortTableTest, RoleFlagsChooseBlocksOrLines) {
  table.SetRoleFlags(PortRole::WeatherStation, {LineBuilding::Off, SevenBit::Off});
  targets.settings.weatherStationType = 5;
  table.Feed(PortRole::WeatherStation, std::string("\x01\x8D\r\x00", 4));
  EXPECT_EQ(targets.transcript, (Strings{std::string("wx5:\x01\x8D\r\x00", 8)}));
  EXPECT_EQ(table.Flags(PortRole::WeatherStation), (RoleFlags{LineBuilding::Off, SevenBit::Off}));
  EXPECT_EQ(table.Flags(PortRole::Gps), (RoleFlags{LineBuilding::On, SevenBit::On}))
      << "the table's initial flags";
}

TEST_F(PortTableTest, TerminalActiveIsTheTerminalWindowsAnswer) {
  targets.activeTerminal = PortRole::VhfTnc;
  const TransmitPorts& ports = table;
  EXPECT_TRUE(ports.TerminalActive(PortRole::VhfTnc));
  EXPECT_FALSE(ports.TerminalActive(PortRole::HfTnc));
}

}  // namespace
}  // namespace korvane
