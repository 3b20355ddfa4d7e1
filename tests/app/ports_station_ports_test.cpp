// The station's ports in the application state: the settings record and
// Korvane.ini give the port table its devices, the start-up role flags are
// set, and the port commands are in the command table.
#include <gtest/gtest.h>

#include <string>

#include "app/application_state.hpp"
#include "app/menu/command_ids.hpp"
#include "app/ports/station_ports.hpp"
#include "app/settings_test_folder.hpp"
#include "devices/port_fakes.hpp"
#include "support/core_fakes.hpp"

namespace korvane {
namespace {

class NoTnc final : public TncSequences {
 public:
  void Initialise(PortRole) override { ++initialised; }
  void Closing(PortRole) override {}
  void ExitKiss(PortRole) override {}
  void SendExitFile(PortRole) override {}
  int initialised = 0;
};

class NoPrompts final : public SettingsPrompts {
 public:
  void Alert(std::string_view) override {}
  std::optional<std::string> AskText(std::string_view) override { return std::nullopt; }
};

class StationPortsTest : public ::testing::Test {
 protected:
  StationPortsTest() {
    state.settings.callSign = "K1ABC";
    state.settings.ownLatitude = {42, 30, 0, 0, 'N'};
    state.settings.serialPorts[2] = {2, 9600, 8, 0, 0};
    state.settings.serialPorts[4] = {5, 2400, 8, 0, 0};
    state.settings.weatherStationType = 5;
    ports = std::make_unique<StationPorts>(state, rig.context,
                                           StationPortsServices{opener, tnc, prompts, messages});
  }

  static bool WriteIni(const testing::TemporaryProgramFolder& folder) {
    folder.Write("Korvane.ini", "[SerialPorts]\nVHF = /dev/ttyUSB0\n");
    return true;
  }

  testing::TemporaryProgramFolder temp;
  bool iniWritten = WriteIni(temp);  // before the state reads it at its start
  ManualClock clock;
  ApplicationState state{temp.folder().hostFolder(), clock};
  fakes::ReceptionRig rig;
  testing::FakeSerialOpener opener;
  NoTnc tnc;
  NoPrompts prompts;
  testing::RecordingPortMessages messages;
  std::unique_ptr<StationPorts> ports;
};

TEST_F(StationPortsTest, MenuCommandOpensTheDeviceKorvaneIniNames) {
  ASSERT_TRUE(state.commands.Dispatch(kCmdOpenVhfTnc));
  ASSERT_NE(opener.Last("/dev/ttyUSB0"), nullptr);
  EXPECT_EQ(state.commands.IsChecked(kCmdOpenVhfTnc), true);
  EXPECT_EQ(tnc.initialised, 1);

  ASSERT_TRUE(state.commands.Dispatch(kCmdOpenWeatherPort));
  EXPECT_EQ(opener.Last("/dev/ttyS4")->settings.speed, 2400) << "no path: the COM number's device";
  EXPECT_EQ(ports->table().Flags(PortRole::WeatherStation),
            (RoleFlags{LineBuilding::Off, SevenBit::Off}))
      << "the Davis station sends records";
}

TEST_F(StationPortsTest, NewPathsTakeEffectAfterTheSerialSettingsChanged) {
  temp.Write("Korvane.ini", "[SerialPorts]\nVHF = /dev/ttyACM0\n");
  ports->SerialSettingsChanged();
  EXPECT_EQ(DevicePathOf(state.korvaneIni.contents(), PortRole::VhfTnc), "/dev/ttyACM0");
  ASSERT_TRUE(state.commands.Dispatch(kCmdOpenVhfTnc));
  EXPECT_NE(opener.Last("/dev/ttyACM0"), nullptr);

  state.settings.weatherStationType = 2;
  ports->WeatherSettingsChanged();
  EXPECT_EQ(ports->table().Flags(PortRole::WeatherStation),
            (RoleFlags{LineBuilding::On, SevenBit::On}));
}

TEST_F(StationPortsTest, CommandsLeaveTheTableWithThePorts) {
  ports.reset();
  EXPECT_FALSE(state.commands.IsRegistered(kCmdOpenVhfTnc));
  EXPECT_FALSE(state.commands.IsRegistered(kCmdCloseAllPorts));
}

}  // namespace
}  // namespace korvane
