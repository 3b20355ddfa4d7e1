// The Serial Port Settings dialog's device paths: the host's devices
// offered, any path typed, Korvane.ini written on OK when a path changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/settings/korvane_ini.hpp"
#include "app/settings/serial_port_dialog.hpp"
#include "app/settings/settings_defaults.hpp"
#include "app/settings/settings_dialogs.hpp"
#include "app/settings_test_folder.hpp"

namespace korvane {
namespace {

class CountingEffects final : public SettingsEffects {
 public:
  void SerialPortsChanged() override { ++serialPortsChanged; }
  int serialPortsChanged = 0;
};

class SerialDialogPathsTest : public ::testing::Test {
 protected:
  std::unique_ptr<SettingsDialogModel> Open(std::vector<std::string> devices = {"/dev/ttyACM0",
                                                                                "/dev/ttyUSB0"}) {
    return MakeSerialPortDialog(SettingsContext{live, folder, effects, clock}, std::move(devices));
  }

  testing::TemporaryProgramFolder temp;
  ProgramFolder folder = temp.folder();
  SettingsRecord live = DefaultSettings();
  CountingEffects effects;
  ManualClock clock;
};

TEST_F(SerialDialogPathsTest, EachRoleOffersTheHostDevicesNextToItsComNumber) {
  const auto dialog = Open();
  for (const char* prefix : {"vhf", "hf", "gps", "wx", "rdf"}) {
    const DialogItem* path = dialog->FindItem(std::string(prefix) + "Device");
    ASSERT_NE(path, nullptr) << prefix;
    EXPECT_EQ(path->kind, DialogItemKind::Text);
    EXPECT_EQ(path->choices, (std::vector<std::string>{"/dev/ttyACM0", "/dev/ttyUSB0"}));
    ASSERT_NE(dialog->FindItem(std::string(prefix) + "Port"), nullptr) << "the COM item stays";
  }
  // The plain maker (no host list) offers nothing and still takes typed paths.
  const auto plain =
      MakeSettingsDialogModel(SettingsDialogKind::SerialPort, {live, folder, effects, clock});
  ASSERT_NE(plain->FindItem("vhfDevice"), nullptr);
  EXPECT_TRUE(plain->FindItem("vhfDevice")->choices.empty());
}

TEST_F(SerialDialogPathsTest, ShowsThePathsOfKorvaneIniAndStoresTypedOnesOnOk) {
  temp.Write("Korvane.ini", "; mine\n[SerialPorts]\nVHF = /dev/ttyUSB0\n[Kiss]\nHost = pi\n");
  const auto dialog = Open();
  EXPECT_EQ(dialog->Value("vhfDevice"), "/dev/ttyUSB0");
  EXPECT_EQ(dialog->Value("gpsDevice"), "");

  dialog->SetValue("gpsDevice", " /dev/pts/3 ");
  dialog->SetValue("gpsPort", "4");
  ASSERT_EQ(dialog->Accept(), AcceptResult::Accepted);
  EXPECT_EQ(temp.Read("Korvane.ini"),
            "; mine\n[SerialPorts]\nVHF = /dev/ttyUSB0\nGPS = /dev/pts/3\n[Kiss]\nHost = pi\n");
  EXPECT_EQ(live.serialPorts[3].port, 4) << "the COM number stays in the record";
  EXPECT_EQ(effects.serialPortsChanged, 1);
}

TEST_F(SerialDialogPathsTest, OkWithoutAChangedPathWritesNoKorvaneIni) {
  const auto dialog = Open();
  dialog->SetValue("hfSpeed", "4800");
  ASSERT_EQ(dialog->Accept(), AcceptResult::Accepted);
  EXPECT_FALSE(std::filesystem::exists(temp.File("Korvane.ini")));
  EXPECT_EQ(live.serialPorts[1].speed, 4800);
}

TEST_F(SerialDialogPathsTest, KorvaneIniThatCannotBeWrittenKeepsTheDialogOpenAndStoresNothing) {
  temp.Write("Korvane.ini", "[SerialPorts]\nHF = /dev/ttyS0\n");
  std::filesystem::create_directory(temp.File("Korvane.ini.new"));
  const auto dialog = Open();
  dialog->SetValue("hfDevice", "/dev/ttyUSB0");
  dialog->SetValue("hfSpeed", "4800");
  EXPECT_EQ(dialog->Accept(), AcceptResult::Rejected);
  ASSERT_TRUE(dialog->rejection().has_value());
  EXPECT_EQ(dialog->rejection()->first, "Korvane.ini could not be saved:");
  EXPECT_EQ(live.serialPorts[1].speed, DefaultSettings().serialPorts[1].speed);
  EXPECT_EQ(temp.Read("Korvane.ini"), "[SerialPorts]\nHF = /dev/ttyS0\n");
  EXPECT_EQ(effects.serialPortsChanged, 0);
}

}  // namespace
}  // namespace korvane
