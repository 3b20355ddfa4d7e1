// The TNC Settings dialog's link of each TNC port: shown from Korvane.ini,
// written there on OK when it changed, and refused with the dialog left
// open when the file cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/ports/tnc_link_ini.hpp"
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

class TncLinkDialogTest : public ::testing::Test {
 protected:
  std::unique_ptr<SettingsDialogModel> Open() {
    return MakeSettingsDialogModel(SettingsDialogKind::Tnc, {live, folder, effects, clock});
  }
  testing::TemporaryProgramFolder temp;
  ProgramFolder folder = temp.folder();
  SettingsRecord live = DefaultSettings();
  CountingEffects effects;
  ManualClock clock;
};

TEST_F(TncLinkDialogTest, OffersTheThreeLinksWithTheKissTcpDefaults) {
  const auto dialog = Open();
  for (const char* prefix : {"vhf", "hf"}) {
    const DialogItem* link = dialog->FindItem(std::string(prefix) + "Link");
    ASSERT_NE(link, nullptr) << prefix;
    EXPECT_EQ(link->kind, DialogItemKind::Choice);
    EXPECT_EQ(link->choices, (std::vector<std::string>{"Text TNC", "KISS serial", "KISS TCP"}));
    EXPECT_EQ(dialog->Value(std::string(prefix) + "Link"), "0");
    EXPECT_EQ(dialog->Value(std::string(prefix) + "KissHost"), "127.0.0.1");
    EXPECT_EQ(dialog->Value(std::string(prefix) + "KissPort"), "8001");
  }
}

TEST_F(TncLinkDialogTest, StoresAChosenKissTcpLinkInKorvaneIni) {
  temp.Write("Korvane.ini", "; mine\n[SerialPorts]\nVHF = /dev/ttyUSB0\n");
  const auto dialog = Open();
  dialog->SetValue("vhfLink", "2");
  dialog->SetValue("vhfKissHost", " 192.0.2.5 ");
  dialog->SetValue("vhfKissPort", "8010");
  dialog->SetValue("hfKissPort", "99999");  // refused: the shown port stays
  dialog->SetValue("messageRetries", "7");
  ASSERT_EQ(dialog->Accept(), AcceptResult::Accepted);
  EXPECT_EQ(temp.Read("Korvane.ini"),
            "; mine\n[SerialPorts]\nVHF = /dev/ttyUSB0\n\n[KISS]\nVHF = KISS TCP\nVHFHost = 192.0.2.5\nVHFPort = 8010\n");
  EXPECT_EQ(live.messageRetries, 7);
  EXPECT_EQ(effects.serialPortsChanged, 1);
  EXPECT_EQ(TncLinkOf(KorvaneIni::Parse(temp.Read("Korvane.ini")), PortRole::HfTnc).kind, TncLinkKind::Text);
}

TEST_F(TncLinkDialogTest, OkWithoutAChangedLinkWritesNoKorvaneIni) {
  const auto dialog = Open();
  dialog->SetValue("messageRetries", "9");
  ASSERT_EQ(dialog->Accept(), AcceptResult::Accepted);
  EXPECT_FALSE(std::filesystem::exists(temp.File("Korvane.ini")));
  EXPECT_EQ(effects.serialPortsChanged, 0);
}

TEST_F(TncLinkDialogTest, KorvaneIniThatCannotBeWrittenKeepsTheDialogOpen) {
  std::filesystem::create_directory(temp.File("Korvane.ini.new"));
  const auto dialog = Open();
  dialog->SetValue("hfLink", "1");
  dialog->SetValue("messageRetries", "9");
  EXPECT_EQ(dialog->Accept(), AcceptResult::Rejected);
  ASSERT_TRUE(dialog->rejection().has_value());
  EXPECT_EQ(dialog->rejection()->first, "Korvane.ini could not be saved:");
  EXPECT_EQ(live.messageRetries, DefaultSettings().messageRetries);
}

}  // namespace
}  // namespace korvane
