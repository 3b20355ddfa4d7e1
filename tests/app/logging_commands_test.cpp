// The Logging and "Enable Sound" menu commands through the command table.
#include <gtest/gtest.h>

#include "app/logging/logging_commands.hpp"
#include "app/logging_fakes.hpp"
#include "app/sound/sound_commands.hpp"

namespace korvane {
namespace {

TEST(LoggingCommands, EachItemTogglesItsLogAndStopAllClearsEveryMark) {
  ManualClock clock(DateToSeconds(DateTimeRecord{1999, 4, 2, 10, 0, 0, 6}));
  testing::FakeLogFiles files;
  testing::CountingBeeper beeper;
  LogSet logs(files, clock, beeper);
  MenuCommandTable table;
  RegisterLoggingCommands(table, logs);
  for (int command = 7100; command <= 7105; ++command) {
    EXPECT_EQ(table.IsChecked(command), std::optional<bool>(false)) << command;
  }
  EXPECT_TRUE(table.Dispatch(7101));
  EXPECT_EQ(table.IsChecked(7101), std::optional<bool>(true));
  EXPECT_TRUE(logs.IsOpen(LogKind::Aprs));
  EXPECT_TRUE(table.Dispatch(7100));
  logs.Open(LogKind::Statistics);
  EXPECT_TRUE(table.Dispatch(7119));
  EXPECT_FALSE(table.IsChecked(7119).has_value());
  for (int command = 7100; command <= 7105; ++command) {
    EXPECT_EQ(table.IsChecked(command), std::optional<bool>(false)) << command;
  }
  EXPECT_FALSE(logs.IsOpen(LogKind::Statistics));
  EXPECT_TRUE(table.Dispatch(7101));  // reopens the same dated file
  EXPECT_EQ(logs.FileNameOf(LogKind::Aprs), ":Logs:APRS19990402.log");
  EXPECT_EQ(files.openCount, 4);  // APRS, station, statistics, APRS again
  EXPECT_FALSE(table.IsRegistered(7106));
}

TEST(SoundCommands, EnableSoundTogglesChecksAndSaves) {
  SettingsRecord settings;
  settings.soundEnabled = 1;
  int saves = 0;
  MenuCommandTable table;
  RegisterSoundCommands(table, settings, [&saves] { ++saves; });
  EXPECT_EQ(table.IsChecked(3011), std::optional<bool>(true));
  EXPECT_TRUE(table.Dispatch(3011));
  EXPECT_EQ(settings.soundEnabled, 0);
  EXPECT_EQ(table.IsChecked(3011), std::optional<bool>(false));
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(table.Dispatch(3011));
  EXPECT_EQ(settings.soundEnabled, 1);
  EXPECT_EQ(saves, 2);
}

}  // namespace
}  // namespace korvane
