// Opening, toggling and writing the logs on a fake clock and fake files,
// and once on real files in a temporary program folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "app/logging/log_set.hpp"
#include "app/logging_fakes.hpp"
#include "platform/text_file.hpp"

namespace korvane {
namespace {

using testing::CountingBeeper;
using testing::FakeLogFiles;

ClockSeconds Seconds(int year, int month, int day, int hour, int minute, int second) {
  DateTimeRecord r;
  r.year = static_cast<std::int16_t>(year);
  r.month = static_cast<std::int16_t>(month);
  r.day = static_cast<std::int16_t>(day);
  r.hour = static_cast<std::int16_t>(hour);
  r.minute = static_cast<std::int16_t>(minute);
  r.second = static_cast<std::int16_t>(second);
  return DateToSeconds(r);
}

class LogSetTest : public ::testing::Test {
 protected:
  ManualClock clock{Seconds(1999, 4, 2, 23, 58, 30)};
  FakeLogFiles files;
  CountingBeeper beeper;
  LogSet logs{files, clock, beeper};
};

TEST_F(LogSetTest, DatedLogStartsANewFileOnlyWhenOpenedAgain) {
  ASSERT_TRUE(logs.Open(LogKind::Aprs));
  EXPECT_EQ(logs.FileNameOf(LogKind::Aprs), ":Logs:APRS19990402.log");
  logs.LogAprsLine("K1ABC>APRS:>before midnight");
  clock.Set(Seconds(1999, 4, 3, 0, 0, 30));
  logs.LogAprsLine("K1ABC>APRS:>after midnight");  // same file: opened before midnight
  logs.Close(LogKind::Aprs);
  ASSERT_TRUE(logs.Open(LogKind::Aprs));
  logs.LogAprsLine("K1ABC>APRS:>next day");
  EXPECT_EQ(files.files[":Logs:APRS19990402.log"],
            "K1ABC>APRS:>before midnight\r\nK1ABC>APRS:>after midnight\r\n");
  EXPECT_EQ(files.files[":Logs:APRS19990403.log"], "K1ABC>APRS:>next day\r\n");
}

TEST_F(LogSetTest, StationLogWritesItsHeaderAtEveryOpening) {
  logs.Toggle(LogKind::Station);
  logs.WriteLine(LogKind::Station, "K1ABC-9\t2\tWin\t04/02/1999");  // as the station table writes it
  clock.Advance(60);
  logs.Toggle(LogKind::Station);
  logs.WriteLine(LogKind::Station, "NOTLOGGED");
  logs.Toggle(LogKind::Station);
  EXPECT_EQ(files.files[":Logs:Station.log"],
            "04/02/1999\t23:58:30\tPelmark Version\t2.2.7\tNTS msgs\r\n"
            "K1ABC-9\t2\tWin\t04/02/1999\r\n"
            "04/02/1999\t23:59:30\tPelmark Version\t2.2.7\tNTS msgs\r\n");
}

TEST_F(LogSetTest, EachTextLogWritesItsLinesWithCarriageReturnAndLineFeed) {
  logs.OpenChosen(LogSwitches{0, 1, 1, 1, 1, 1, 1});
  EXPECT_FALSE(logs.IsOpen(LogKind::Station));
  logs.LogNmeaSentence("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47");
  logs.LogRdfLine("%123/45");
  logs.LogMessage("K1ABC", ":N0CALL   :hello{1");
  logs.LogHourlyStatistics({17, 2, 0});
  EXPECT_EQ(files.files[":Logs:NMEA19990402.log"],
            "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n");
  EXPECT_EQ(files.files[":Logs:RDF19990402.log"], "%123/45\r\n");
  EXPECT_EQ(files.files[":Logs:Message.log"], "04/02/1999\t23:58\tK1ABC\t:N0CALL   :hello{1\r\n");
  EXPECT_EQ(files.files[":Logs:PacketStats.log"], "1999\t04\t02\t23\t17\t2\t0\r\n");
  EXPECT_EQ(files.files[":Logs:APRS19990402.log"], "");
}

TEST_F(LogSetTest, WeatherLogAppendsOneBinaryRecordPerSample) {
  logs.Open(LogKind::Weather);
  WeatherLogSample sample;
  sample.temperature = 600;
  logs.LogWeatherSample(sample);
  clock.Advance(300);
  logs.LogWeatherSample(sample);
  const std::string& bytes = files.files[":Logs:WXData.log"];
  ASSERT_EQ(bytes.size(), 2 * kWeatherLogRecordBytes);
  EXPECT_EQ(bytes.substr(0, kWeatherLogRecordBytes),
            EncodeWeatherLogRecord(Seconds(1999, 4, 2, 23, 58, 30), sample));
  EXPECT_EQ(bytes.substr(kWeatherLogRecordBytes),
            EncodeWeatherLogRecord(Seconds(1999, 4, 3, 0, 3, 30), sample));
}

TEST_F(LogSetTest, SettingsRecordChoosesTheLogsOpenedAtStart) {
  SettingsRecord settings;
  settings.stationLogging = 1;
  settings.statsLogging = 1;
  EXPECT_EQ(LogSwitchesOf(settings), (LogSwitches{1, 0, 0, 0, 0, 0, 1}));
  logs.OpenChosen(settings);
  EXPECT_TRUE(logs.IsOpen(LogKind::Station));
  EXPECT_TRUE(logs.IsOpen(LogKind::Statistics));
  EXPECT_EQ(logs.MenuCheckMarks(), (std::array<bool, kMenuLogCount>{true, false, false, false, false, false}));
}

TEST_F(LogSetTest, ClosedLogsWriteNothing) {
  logs.LogAprsLine("K1ABC>APRS:>x");
  logs.WriteLine(LogKind::Station, "K1ABC\t2\t????\t04/02/1999");
  logs.LogMessage("K1ABC", ":x");
  logs.LogWeatherSample({});
  logs.LogHourlyStatistics(1, 2, 3);
  EXPECT_TRUE(files.files.empty());
  EXPECT_EQ(files.openCount, 0);
}

TEST_F(LogSetTest, LogThatCannotBeOpenedBeepsAndStaysUnchecked) {
  files.refused.insert(":Logs:Message.log");
  EXPECT_TRUE(logs.HandleLoggingCommand(7104));
  EXPECT_EQ(beeper.beeps, 1);
  EXPECT_FALSE(logs.IsOpen(LogKind::Message));
  EXPECT_FALSE(logs.MenuCheckMarks()[4]);
  logs.LogMessage("K1ABC", ":x");
  EXPECT_EQ(files.files.count(":Logs:Message.log"), 0u);
}

TEST_F(LogSetTest, MenuCommandsToggleOneLogEachAndStopAllClosesEveryLog) {
  for (int command = 7100; command <= 7105; ++command) EXPECT_TRUE(logs.HandleLoggingCommand(command));
  logs.Open(LogKind::Statistics);
  const std::array<bool, kMenuLogCount> allChecked{true, true, true, true, true, true};
  EXPECT_EQ(logs.MenuCheckMarks(), allChecked);
  EXPECT_TRUE(logs.HandleLoggingCommand(7101));  // toggles APRS off again
  EXPECT_FALSE(logs.IsOpen(LogKind::Aprs));
  EXPECT_FALSE(logs.HandleLoggingCommand(7106));
  EXPECT_FALSE(logs.HandleLoggingCommand(7099));
  EXPECT_TRUE(logs.HandleLoggingCommand(kStopAllLoggingCommand));
  for (int k = 0; k < kLogKindCount; ++k) EXPECT_FALSE(logs.IsOpen(static_cast<LogKind>(k))) << k;
  EXPECT_EQ(logs.MenuCheckMarks(), (std::array<bool, kMenuLogCount>{}));
  EXPECT_EQ(beeper.beeps, 0);
}

TEST(LogSetFiles, TogglingAprsLoggingTwiceAppendsToTheSameDatedFile) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("korvane-logs-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "Logs");
  {
    ProgramFolder programFolder(folder.string());
    FileTable table;
    ProgramFolderLogFiles opener(programFolder, table);
    ManualClock clock(Seconds(1999, 4, 2, 12, 0, 0));
    CountingBeeper beeper;
    LogSet logs(opener, clock, beeper);
    logs.Toggle(LogKind::Aprs);
    logs.LogAprsLine("A>APRS:>one");
    logs.Toggle(LogKind::Aprs);
    EXPECT_EQ(table.openCount(), 0);  // closing the log closes its file
    logs.Toggle(LogKind::Aprs);
    logs.LogAprsLine("B>APRS:>two");
    EXPECT_EQ(beeper.beeps, 0);
  }
  std::string bytes;
  ASSERT_EQ(ReadWholeFile((folder / "Logs" / "APRS19990402.log").string(), bytes), file_error::kNone);
  EXPECT_EQ(bytes, "A>APRS:>one\r\nB>APRS:>two\r\n");
  std::filesystem::remove_all(folder);
}

TEST(LogSetFiles, LogsFolderThatIsAFileMakesEveryLogFailWithABeep) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("korvane-nologs-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  ASSERT_EQ(WriteWholeFile((folder / "Logs").string(), "not a folder"), file_error::kNone);
  {
    ProgramFolder programFolder(folder.string());
    FileTable table;
    ProgramFolderLogFiles opener(programFolder, table);
    ManualClock clock(Seconds(1999, 4, 2, 12, 0, 0));
    CountingBeeper beeper;
    LogSet logs(opener, clock, beeper);
    EXPECT_FALSE(logs.Toggle(LogKind::Aprs));
    EXPECT_FALSE(logs.Open(LogKind::Station));
    EXPECT_EQ(beeper.beeps, 2);
    EXPECT_EQ(logs.MenuCheckMarks(), (std::array<bool, kMenuLogCount>{}));
    EXPECT_EQ(table.openCount(), 0);
    logs.LogAprsLine("K1ABC>APRS:>lost");  // closed: nothing happens
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace korvane
