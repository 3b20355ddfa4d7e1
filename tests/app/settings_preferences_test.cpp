// Defaults, the preferences file, the upgrade rules and the start-up adjustments.
#include <gtest/gtest.h>

#include <string>

#include "app/settings/byte_image.hpp"
#include "app/settings/own_position.hpp"
#include "app/settings/preferences_file.hpp"
#include "app/settings/settings_defaults.hpp"
#include "app/settings_test_folder.hpp"

namespace korvane {
namespace {

using testing::TemporaryProgramFolder;

std::string ImageText(const SettingsImage& image, std::size_t offset, std::size_t size) {
  return byte_image::GetText(image, offset, size);
}

TEST(SettingsDefaults, TheDefaultImage) {
  const SettingsImage image = EncodeSettingsRecord(DefaultSettings());
  using byte_image::Get16;
  using byte_image::Get32;
  EXPECT_EQ(ImageText(image, 0, 32), "N0CALL");
  EXPECT_EQ(Get16(image, 66), 5);
  EXPECT_EQ(Get32(image, 114), 1);
  EXPECT_EQ(Get16(image, 118), 30);
  EXPECT_EQ(Get16(image, 120), 10);
  EXPECT_EQ(ImageText(image, 186, 128), "Korvane 2.2.7");
  EXPECT_EQ(ImageText(image, 570, 128), "WIDE1-1,WIDE2-1");
  EXPECT_EQ(image[2106], 'Z');
  EXPECT_EQ(image[2107], '.');
  EXPECT_EQ(Get16(image, 2110), 2);
  EXPECT_EQ(Get16(image, 2112), 2);
  EXPECT_EQ(Get16(image, 2114), 7);
  EXPECT_EQ(std::string(image.begin() + 2130, image.begin() + 2134), "0000");
  EXPECT_EQ(Get16(image, 2242), 1);
  EXPECT_EQ(Get16(image, 2244), 500);
  EXPECT_EQ(std::string(image.begin() + 2326, image.begin() + 2342), ".aUfbYX's><OjRkv");
  // Report rates HF, VHF, TCP/IP.
  const int rates[3][4] = {{30, 10, 10, 30}, {30, 10, 10, 30}, {30, 0, 30, 0}};
  for (int p = 0; p < 3; ++p)
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Get16(image, 3422 + 16 * p + 2 * k), rates[p][k]) << p << "," << k;
  EXPECT_EQ(Get16(image, 4788), 12);
  for (int role = 0; role < 10; ++role) {
    EXPECT_EQ(Get16(image, 4792 + 10 * role), role <= 6 ? 1 : 0) << role;
    EXPECT_EQ(Get32(image, 4794 + 10 * role), role <= 6 ? 9600 : 0) << role;
  }
  EXPECT_EQ(Get16(image, 4892), 1);
  EXPECT_EQ(Get16(image, 4894), 1);
  EXPECT_EQ(Get16(image, 4904), 1);
  EXPECT_EQ(Get16(image, 4906), 1);
  for (int i = 4908; i <= 4914; ++i) EXPECT_EQ(image[i], 1) << i;
  EXPECT_EQ(image[4915], 0);
  EXPECT_EQ(image[4919], 1);
  EXPECT_EQ(Get16(image, 4924), -1);
  for (int i = 4930; i <= 4935; ++i) EXPECT_EQ(image[i], 1) << i;
  EXPECT_EQ(image[4937], 0);
  EXPECT_EQ(image[4967], 1);
  EXPECT_EQ(Get16(image, 4974), 13);
  EXPECT_EQ(Get16(image, 4976), 9);
  EXPECT_EQ(image[5087], '/');
  EXPECT_EQ(Get16(image, 5088), 14);
  EXPECT_EQ(Get16(image, 5090), 14);
  EXPECT_EQ(image[5108], 1);
  EXPECT_EQ(image[5216], 1);
  EXPECT_EQ(Get32(image, 6202), 100);
  // The zero position gives the equator and Greenwich values.
  EXPECT_EQ(Get32(image, 110), 32'400'000);
  EXPECT_EQ(Get32(image, 106), 64'800'000);
  EXPECT_EQ(ImageText(image, 154, 32), "0000.00");
  EXPECT_EQ(ImageText(image, 122, 32), "00000.00");
}

TEST(SettingsDefaults, ResetAlsoZeroesReservedBytes) {
  SettingsRecord record;
  record.carried.fill(0x55);
  SetSettingsDefaults(record);
  const SettingsImage image = EncodeSettingsRecord(record);
  EXPECT_EQ(image[40], 0);     // reserved, between callSign and messageRetries
  EXPECT_EQ(image[7000], 0);   // reserved, near the end
}

TEST(PreferencesFile, HundredByteFileReplacesOnlyItsBytes) {
  TemporaryProgramFolder temp;
  std::string bytes(100, '\0');
  bytes.replace(0, 6, "K1ABC\0", 6);
  bytes[66] = 9;      // messageRetries 9
  bytes[70] = 42;     // ownLatitude degrees 42
  bytes[86] = 'N';
  bytes[88] = 71;     // ownLongitude degrees 71 (bytes 88 to 99 come from the file)
  bytes[99] = 0;
  temp.Write("Korvane.prf", bytes);

  SettingsRecord record = DefaultSettings();
  const SettingsImage before = EncodeSettingsRecord(record);
  ASSERT_TRUE(LoadPreferences(record, temp.folder()));
  const SettingsImage after = EncodeSettingsRecord(record);
  for (std::size_t i = 0; i < 100; ++i) ASSERT_EQ(after[i], static_cast<std::uint8_t>(bytes[i])) << i;
  for (std::size_t i = 100; i < kSettingsRecordSize; ++i) ASSERT_EQ(after[i], before[i]) << i;
  EXPECT_EQ(record.callSign, "K1ABC");
  EXPECT_EQ(record.messageRetries, 9);
  EXPECT_EQ(record.ownLatitude.degrees, 42);
  EXPECT_EQ(record.ownLongitude.degrees, 71);
  EXPECT_EQ(record.unprotoPath, "WIDE1-1,WIDE2-1");
}

TEST(PreferencesFile, MissingFileLeavesTheDefaults) {
  TemporaryProgramFolder temp;
  SettingsRecord record = DefaultSettings();
  EXPECT_FALSE(LoadPreferences(record, temp.folder()));
  EXPECT_EQ(EncodeSettingsRecord(record), EncodeSettingsRecord(DefaultSettings()));
}

TEST(PreferencesFile, LongerFileIsReadOnlyToTheRecordSize) {
  TemporaryProgramFolder temp;
  SettingsImage image = EncodeSettingsRecord(DefaultSettings());
  image[0] = 'W';
  std::string bytes(image.begin(), image.end());
  bytes += std::string(500, '\x7F');
  temp.Write("Korvane.prf", bytes);
  SettingsRecord record = DefaultSettings();
  ASSERT_TRUE(LoadPreferences(record, temp.folder()));
  EXPECT_EQ(record.callSign, "W0CALL");
  EXPECT_EQ(record.tail, 0);
}

TEST(PreferencesFile, SaveWritesTheExactImageWithVersionAndFormat) {
  TemporaryProgramFolder temp;
  SettingsRecord record = DefaultSettings();
  record.writerVersion = {2, 0, 6};
  record.formatNumber = 7;
  record.callSign = "K1ABC";
  record.carried[7000] = 0x33;  // a reserved byte read from an earlier file
  ASSERT_EQ(SavePreferences(record, temp.folder()), file_error::kNone);
  const std::string bytes = temp.Read("Korvane.prf");
  ASSERT_EQ(bytes.size(), kSettingsRecordSize);
  EXPECT_EQ(bytes.substr(0, 6), std::string("K1ABC\0", 6));
  EXPECT_EQ(bytes[2110], 2);
  EXPECT_EQ(bytes[2112], 2);
  EXPECT_EQ(bytes[2114], 7);
  EXPECT_EQ(bytes[6202], 100);
  EXPECT_EQ(bytes[7000], 0x33);

  SettingsRecord back = DefaultSettings();
  ASSERT_TRUE(LoadPreferences(back, temp.folder()));
  EXPECT_EQ(EncodeSettingsRecord(back), EncodeSettingsRecord(record));
}

TEST(PreferencesFile, StoredUnprotoPathIsKept) {
  TemporaryProgramFolder temp;
  SettingsRecord old = DefaultSettings();
  old.unprotoPath = "RELAY,WIDE";
  ASSERT_EQ(SavePreferences(old, temp.folder()), file_error::kNone);
  SettingsRecord record;
  ASSERT_TRUE(LoadSettingsAtStart(record, temp.folder()));
  EXPECT_EQ(record.unprotoPath, "RELAY,WIDE");
}

// The upgrade rules by the writer version of the loaded file.
struct UpgradeCase {
  const char* name;
  std::array<std::int16_t, 3> version;
  bool filtersAndSound;   // v <= 206
  bool trackWx;           // v <= 210
  bool clearsOption8;     // v <= 222
};

class UpgradeRules : public ::testing::TestWithParam<UpgradeCase> {};

TEST_P(UpgradeRules, ApplyByVersion) {
  const UpgradeCase& c = GetParam();
  SettingsRecord r = DefaultSettings();
  r.writerVersion = c.version;
  r.filterShowAll = r.filterSecond = r.filterThird = r.filterTrackedOnly = r.filterWeatherOnly = 0;
  r.filterDirectOnly = 0;
  r.stationShowAge = r.stationShowError = 1;
  r.soundEnabled = 0;
  r.trackWxStations = 0;
  r.reserved4894 = 0;
  r.mapButtons = 0;
  r.mapOption8 = 1;
  r.reserved4937 = 0;
  r.globalLabelColour = 3;
  r.labelFontSize = 10;
  r.callFontSize = 11;
  UpgradeSettings(r);
  EXPECT_EQ(r.filterShowAll, c.filtersAndSound ? 1 : 0);
  EXPECT_EQ(r.filterWeatherOnly, c.filtersAndSound ? 1 : 0);
  EXPECT_EQ(r.filterDirectOnly, 0) << "4935 is not among the upgraded filters";
  EXPECT_EQ(r.soundEnabled, c.filtersAndSound ? 1 : 0);
  EXPECT_EQ(r.stationShowAge, c.filtersAndSound ? 0 : 1);
  EXPECT_EQ(r.stationShowError, c.filtersAndSound ? 0 : 1);
  EXPECT_EQ(r.trackWxStations, c.trackWx ? 1 : 0);
  EXPECT_EQ(r.reserved4894, c.trackWx ? 1 : 0);
  EXPECT_EQ(r.mapButtons, c.trackWx ? 1 : 0);
  EXPECT_EQ(r.mapOption8, c.clearsOption8 ? 0 : 1);
  EXPECT_EQ(r.reserved4937, 1) << "always";
  EXPECT_EQ(r.globalLabelColour, 3) << "only before 1.3.0";
  EXPECT_EQ(r.labelFontSize, 10) << "only before 2.0.0 or below 6";
}

INSTANTIATE_TEST_SUITE_P(Versions, UpgradeRules,
                         ::testing::Values(UpgradeCase{"v206", {2, 0, 6}, true, true, true},
                                           UpgradeCase{"v210", {2, 1, 0}, false, true, true},
                                           UpgradeCase{"v222", {2, 2, 2}, false, false, true},
                                           UpgradeCase{"v227", {2, 2, 7}, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UpgradeRulesOld, BeforeOneThreeAndSmallFonts) {
  SettingsRecord r = DefaultSettings();
  r.writerVersion = {1, 2, 9};
  r.globalLabelColour = 1;
  r.dosMapLabelColour = 2;
  r.labelFontSize = 20;
  UpgradeSettings(r);
  EXPECT_EQ(r.globalLabelColour, 13);
  EXPECT_EQ(r.dosMapLabelColour, 9);
  EXPECT_EQ(r.labelFontSize, 14);

  SettingsRecord small = DefaultSettings();
  small.labelFontSize = 5;
  small.callFontSize = 30;
  UpgradeSettings(small);
  EXPECT_EQ(small.labelFontSize, 14);
  EXPECT_EQ(small.callFontSize, 14);
}

TEST(UpgradeRulesFile, AFileOf206ComesUpWithSoundAndFilters) {
  TemporaryProgramFolder temp;
  SettingsRecord old = DefaultSettings();
  old.soundEnabled = 0;
  old.filterShowAll = old.filterSecond = old.filterThird = old.filterTrackedOnly = old.filterWeatherOnly = 0;
  SettingsImage image = EncodeSettingsRecord(old);
  image[2110] = 2;
  image[2112] = 0;
  image[2114] = 6;  // written by 2.0.6
  temp.Write("Korvane.prf", std::string(image.begin(), image.end()));
  SettingsRecord record;
  ASSERT_TRUE(LoadSettingsAtStart(record, temp.folder()));
  EXPECT_EQ(record.soundEnabled, 1);
  EXPECT_EQ(record.filterShowAll, 1);
  EXPECT_EQ(record.filterSecond, 1);
  EXPECT_EQ(record.filterThird, 1);
  EXPECT_EQ(record.filterTrackedOnly, 1);
  EXPECT_EQ(record.filterWeatherOnly, 1);
}

TEST(StartupAdjustments, ForcedValues) {
  SettingsRecord r = DefaultSettings();
  r.ssidSymbols.fill('?');
  r.announceNewStation = r.reserved4963 = r.announceNewMail = 0;
  r.announceBulletins = r.announceAnnouncements = r.announceBandOpening = 0;
  r.masterMode = 3;
  ApplyStartupAdjustments(r);
  EXPECT_EQ(r.ssidSymbols, kSsidSymbolTable);
  EXPECT_EQ(r.announceNewStation + r.reserved4963 + r.announceNewMail + r.announceBulletins +
                r.announceAnnouncements + r.announceBandOpening,
            6);
  EXPECT_EQ(r.masterMode, 0);
  EXPECT_EQ(r.startupValues, (std::array<std::int32_t, 3>{200, 500, 5000}));

  SettingsRecord weather = DefaultSettings();
  weather.masterMode = 1;
  ApplyStartupAdjustments(weather);
  EXPECT_EQ(weather.masterMode, 1);
}

TEST(StartupAdjustments, PositionRecomputedOnlyForOldFormatOrNegativeValues) {
  SettingsRecord r = DefaultSettings();
  r.ownLatitude = {42, 30, 0, 0, 'N'};
  r.ownLatitudeValue = 5;  // stale, but the format is current and the value positive
  ApplyStartupAdjustments(r);
  EXPECT_EQ(r.ownLatitudeValue, 5);

  r.formatNumber = 99;
  ApplyStartupAdjustments(r);
  EXPECT_EQ(r.ownLatitudeValue, 32'400'000 - (42 * 360'000 + 30 * 6'000));

  SettingsRecord negative = DefaultSettings();
  negative.ownLongitude = {71, 0, 0, 0, 'W'};
  negative.ownLongitudeValue = -1;
  ApplyStartupAdjustments(negative);
  EXPECT_EQ(negative.ownLongitudeValue, 64'800'000 - 71 * 360'000);
}

}  // namespace
}  // namespace korvane
