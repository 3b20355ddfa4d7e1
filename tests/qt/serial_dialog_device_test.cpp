// The Serial Port Settings dialog's device-path item as a Qt widget: an
// editable list of the host's devices that also takes a typed path, stored
// in Korvane.ini on OK; the COM items stay line edits.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/settings/serial_port_dialog.hpp"
#include "app/settings/settings_defaults.hpp"
#include "qt/dialogs/settings_dialog.hpp"
#include "ui/alert_box.hpp"

namespace korvane {
namespace {

namespace fs = std::filesystem;

class SerialDialogDeviceTest : public ::testing::Test {
 protected:
  SerialDialogDeviceTest() {
    root_ = fs::temp_directory_path() / ("korvane-qt-serial-dialog-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    folder_ = std::make_unique<ProgramFolder>(root_.string());
  }
  ~SerialDialogDeviceTest() override { fs::remove_all(root_); }
  std::string Ini() const {
    std::ifstream in(root_ / "Korvane.ini", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path root_;
  std::unique_ptr<ProgramFolder> folder_;
  SettingsRecord live_ = DefaultSettings();
  SettingsEffects effects_;
  ManualClock clock_;
  AlertBox alerts_;
};

TEST_F(SerialDialogDeviceTest, DevicePathIsPickedFromTheListOrTypedAndStoredOnOk) {
  std::ofstream(root_ / "Korvane.ini") << "# kept\n[SerialPorts]\nHF = /dev/ttyS0\n";
  SettingsDialog dialog(MakeSerialPortDialog(SettingsContext{live_, *folder_, effects_, clock_},
                                             {"/dev/ttyACM0", "/dev/ttyUSB0"}),
                        alerts_);
  auto* vhf = dialog.findChild<QComboBox*>("vhfDevice");
  auto* hf = dialog.findChild<QComboBox*>("hfDevice");
  ASSERT_NE(vhf, nullptr);
  ASSERT_NE(hf, nullptr);
  EXPECT_TRUE(vhf->isEditable());
  ASSERT_EQ(vhf->count(), 2);
  EXPECT_EQ(vhf->itemText(1), "/dev/ttyUSB0");
  EXPECT_EQ(hf->currentText(), "/dev/ttyS0") << "the path Korvane.ini holds";
  EXPECT_EQ(vhf->currentText(), "");
  EXPECT_NE(dialog.findChild<QLineEdit*>("vhfPort"), nullptr)
      << "the COM number stays a number field";

  vhf->setCurrentIndex(1);         // picked from the list
  hf->setEditText("/dev/pts/12");  // typed
  dialog.findChild<QPushButton*>("OK")->click();
  EXPECT_EQ(Ini(), "# kept\n[SerialPorts]\nHF = /dev/pts/12\nVHF = /dev/ttyUSB0\n");
}

}  // namespace
}  // namespace korvane
