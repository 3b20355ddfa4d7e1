// The Internet feed's settings: Korvane.ini's [APRSIS] section with its
// defaults and limits, the login filter, the private credentials file of
// the passcode, the dialog's checks and the station table size at start-up.
#include "app/aprs_is/aprs_is_settings.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "app/application_state.hpp"
#include "app/aprs_is/aprs_is_credentials.hpp"
#include "app/aprs_is/aprs_is_feed.hpp"
#include "app/settings/own_position.hpp"
#include "app/settings_test_folder.hpp"
#include "app/startup/application_startup.hpp"
#include "platform/clock.hpp"

namespace korvane {
namespace {

struct SettingsCase {
  const char* name;
  const char* ini;
  AprsIsSettings settings;
};

AprsIsSettings With(std::function<void(AprsIsSettings&)> change) {
  AprsIsSettings s;
  change(s);
  return s;
}

class AprsIsSettingsTable : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(AprsIsSettingsTable, ReadsTheSection) {
  EXPECT_EQ(AprsIsSettingsOf(KorvaneIni::Parse(GetParam().ini)), GetParam().settings);
}

INSTANTIATE_TEST_SUITE_P(
    Files, AprsIsSettingsTable,
    ::testing::Values(
        SettingsCase{"EmptyFileGivesTheDefaults", "", AprsIsSettings{}},
        SettingsCase{"EveryKey",
                     "[aprsis]\nhost = euro.aprs2.net\nPort=10152\nFilter = m/50\nIgateToInternet = yes\n"
                     "IgateToRadio = 1\nStationCapacity = 65536\n",
                     With([](AprsIsSettings& s) {
                       s.host = "euro.aprs2.net";
                       s.port = 10152;
                       s.filter = "m/50";
                       s.igateToInternet = Switch::On;
                       s.igateToRadio = Switch::On;
                       s.stationCapacity = 65536;
                     })},
        SettingsCase{"BadPortKeepsTheDefault", "[APRSIS]\nPort = 70000\n", AprsIsSettings{}},
        SettingsCase{"PortNotANumber", "[APRSIS]\nPort = 14580x\n", AprsIsSettings{}},
        SettingsCase{"EmptyHostKeepsTheDefault", "[APRSIS]\nHost =\n", AprsIsSettings{}},
        SettingsCase{"CapacityAboveTheCeiling", "[APRSIS]\nStationCapacity = 1000001\n",
                     With([](AprsIsSettings& s) { s.stationCapacity = 1000000; })},
        SettingsCase{"FeedSizedCapacity", "[APRSIS]\nStationCapacity = 262144\n",
                     With([](AprsIsSettings& s) { s.stationCapacity = 262144; })},
        SettingsCase{"FeedSizedHistory", "[APRSIS]\nPacketHistoryBytes = 67108864\n",
                     With([](AprsIsSettings& s) { s.packetHistoryBytes = 67108864; })},
        SettingsCase{"HistoryAboveTheCeiling", "[APRSIS]\nPacketHistoryBytes = 999999999\n",
                     With([](AprsIsSettings& s) { s.packetHistoryBytes = kLargestPacketHistoryBytes; })},
        SettingsCase{"HistoryBelowTheFloor", "[APRSIS]\nPacketHistoryBytes = 5\n",
                     With([](AprsIsSettings& s) { s.packetHistoryBytes = kMinimumPacketHistoryBytes; })},
        SettingsCase{"CapacityBelowTheFloor", "[APRSIS]\nStationCapacity = 3\n",
                     With([](AprsIsSettings& s) { s.stationCapacity = 64; })},
        SettingsCase{"NegativeCapacity", "[APRSIS]\nStationCapacity = -5\n",
                     With([](AprsIsSettings& s) { s.stationCapacity = 64; })},
        SettingsCase{"SwitchOffWords", "[APRSIS]\nIgateToInternet = no\nIgateToRadio = 0\n", AprsIsSettings{}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AprsIsSettingsTest, StoredSettingsReadBackAndKeepOtherSections) {
  KorvaneIni ini = KorvaneIni::Parse("[SerialPorts]\nVHF = /dev/ttyUSB0\n");
  const AprsIsSettings s = With([](AprsIsSettings& v) {
    v.host = "127.0.0.1";
    v.port = 14581;
    v.filter = "r/1/2/3";
    v.igateToRadio = Switch::On;
    v.stationCapacity = 4096;
  });
  StoreAprsIsSettings(ini, s);
  EXPECT_EQ(AprsIsSettingsOf(KorvaneIni::Parse(ini.Text())), s);
  EXPECT_EQ(ini.Value("SerialPorts", "VHF"), "/dev/ttyUSB0");
}

TEST(AprsIsSettingsTest, LoginFilterIsTheSetOneElseARangeAroundTheOwnPosition) {
  SettingsRecord record;
  AprsIsSettings settings;
  EXPECT_EQ(LoginFilter(settings, record), "") << "no own position, no filter";
  record.ownLatitude = {33, 15, 0, 0, 'N'};
  record.ownLongitude = {96, 30, 0, 0, 'W'};
  RecomputeOwnPosition(record);
  EXPECT_EQ(LoginFilter(settings, record), "r/33.25/-96.50/100");
  settings.filter = "b/W1XYZ*";
  EXPECT_EQ(LoginFilter(settings, record), "b/W1XYZ*");
}

TEST(AprsIsCredentialsTest, ThePasscodeFileIsPrivateAndReadBack) {
  testing::TemporaryProgramFolder folder;
  EXPECT_EQ(LoadAprsIsPasscode(folder.folder()), std::nullopt);
  ASSERT_EQ(StoreAprsIsPasscode(folder.folder(), 12345), file_error::kNone);
  struct stat info {};
  ASSERT_EQ(::stat(folder.File(std::string(kCredentialsFileName)).c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600U);
  EXPECT_EQ(LoadAprsIsPasscode(folder.folder()), 12345);
  EXPECT_FALSE(std::filesystem::exists(folder.File(std::string(kCredentialsFileName) + ".new")));
  // Replaced, then removed.
  ASSERT_EQ(StoreAprsIsPasscode(folder.folder(), 0), file_error::kNone);
  EXPECT_EQ(LoadAprsIsPasscode(folder.folder()), 0);
  ASSERT_EQ(StoreAprsIsPasscode(folder.folder(), std::nullopt), file_error::kNone);
  EXPECT_FALSE(std::filesystem::exists(folder.File(std::string(kCredentialsFileName))));
  EXPECT_EQ(StoreAprsIsPasscode(folder.folder(), std::nullopt), file_error::kNone) << "nothing to remove";
}

TEST(AprsIsCredentialsTest, AFileOthersCouldReadIsMadePrivateAndAGarbledOneGivesNone) {
  testing::TemporaryProgramFolder folder;
  const std::string path = folder.File(std::string(kCredentialsFileName)).string();
  folder.Write(std::string(kCredentialsFileName), "[APRSIS]\nPasscode = 777\n");
  ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
  EXPECT_EQ(LoadAprsIsPasscode(folder.folder()), 777);
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600U);
  folder.Write(std::string(kCredentialsFileName), "[APRSIS]\nPasscode = 12a\n");
  EXPECT_EQ(LoadAprsIsPasscode(folder.folder()), std::nullopt);
}

struct DialogCase {
  const char* name;
  std::function<void(AprsIsDialogValues&)> change;
  const char* problem;
};

class AprsIsDialogTable : public ::testing::TestWithParam<DialogCase> {};

TEST_P(AprsIsDialogTable, ChecksWhatOkStores) {
  AprsIsDialogValues values;
  GetParam().change(values);
  EXPECT_EQ(CheckAprsIsDialog(values), GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Values, AprsIsDialogTable,
    ::testing::Values(
        DialogCase{"Defaults", [](AprsIsDialogValues&) {}, ""},
        DialogCase{"Passcode", [](AprsIsDialogValues& v) { v.passcode = "32767"; }, ""},
        DialogCase{"NoHost", [](AprsIsDialogValues& v) { v.settings.host.clear(); }, "Enter the APRS-IS server"},
        DialogCase{"BlankInHost", [](AprsIsDialogValues& v) { v.settings.host = "a b"; },
                   "The server name holds a blank or an odd character"},
        DialogCase{"PortZero", [](AprsIsDialogValues& v) { v.settings.port = 0; },
                   "The port must be a number from 1 to 65535"},
        DialogCase{"ControlInFilter", [](AprsIsDialogValues& v) { v.settings.filter = "r/1/2/3\r\nuser X"; },
                   "The filter holds a control character"},
        DialogCase{"PasscodeTooHigh", [](AprsIsDialogValues& v) { v.passcode = "99999"; },
                   "The passcode is a number from 0 to 32767 (empty: receive only)"},
        DialogCase{"PasscodeNotANumber", [](AprsIsDialogValues& v) { v.passcode = "abc"; },
                   "The passcode is a number from 0 to 32767 (empty: receive only)"},
        DialogCase{"CapacityTooLarge", [](AprsIsDialogValues& v) { v.settings.stationCapacity = 1000001; },
                   "The station table holds 64 to 1000000 stations"},
        DialogCase{"CapacityOfAMillion", [](AprsIsDialogValues& v) { v.settings.stationCapacity = 1000000; }, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AprsIsStartupTest, TheStationTableTakesItsSizeFromKorvaneIni) {
  testing::TemporaryProgramFolder folder;
  folder.Write("Korvane.ini", "[APRSIS]\nStationCapacity = 65536\n");
  ManualClock clock(0);
  ApplicationState state(folder.folder().hostFolder(), clock);
  EXPECT_EQ(state.reception.stations.capacity(), kDefaultStationCapacity);
  ApplicationStartup startup(state);
  startup.AllocateDataTables();
  EXPECT_EQ(state.reception.stations.capacity(), 65536U);
  EXPECT_EQ(state.reception.history.size(), kDefaultPacketHistoryBytes);
}

TEST(AprsIsStartupTest, AFeedSizedTableAndHistoryFromKorvaneIni) {
  testing::TemporaryProgramFolder folder;
  folder.Write("Korvane.ini", "[APRSIS]\nStationCapacity = 1000000\nPacketHistoryBytes = 268435456\n");
  ManualClock clock(0);
  ApplicationState state(folder.folder().hostFolder(), clock);
  ApplicationStartup startup(state);
  startup.AllocateDataTables();
  EXPECT_EQ(state.reception.stations.capacity(), 1000000U);
  EXPECT_EQ(state.reception.history.size(), kLargestPacketHistoryBytes);
  // Only the first block of records is built before stations arrive.
  EXPECT_EQ(state.reception.stations.RecordBytes(), kStationBlockRecords * sizeof(Station));
}

}  // namespace
}  // namespace korvane
