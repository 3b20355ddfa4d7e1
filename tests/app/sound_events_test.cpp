// Sound events: the table, the status-strip name, "Enable Sound", the
// fallback beep, and the shipped wave files.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/sound/sound_events.hpp"
#include "core/reception_effects.hpp"
#include "platform/text_file.hpp"

namespace korvane {
namespace {

class RecordingPlayer final : public SoundPlayer {
 public:
  PlayResult PlayFile(const std::string& hostPath) override {
    played.push_back(hostPath);
    return std::filesystem::exists(hostPath) ? PlayResult::Started : PlayResult::Failed;
  }
  void StopPlaying() override { ++stops; }
  void Beep() override { ++beeps; }
  std::vector<std::string> played;
  int stops = 0;
  int beeps = 0;
};

class RecordingStatus final : public ActiveWindowStatus {
 public:
  void ShowActiveStatus(std::string_view text, int area, int colour) override {
    shown.push_back(std::string(text));
    areas.push_back(area);
    colours.push_back(colour);
  }
  std::vector<std::string> shown;
  std::vector<int> areas;
  std::vector<int> colours;
};

SettingsRecord Enabled() {
  SettingsRecord settings;
  settings.soundEnabled = 1;
  return settings;
}

// A program folder whose Sounds folder is the one the project ships.
class SoundEventsTest : public ::testing::Test {
 protected:
  ProgramFolder folder{std::string(KORVANE_SOURCE_DIR) + "/data"};
  RecordingPlayer player;
  RecordingStatus status;
  SettingsRecord settings = Enabled();
  SoundEvents sounds{player, status, folder, settings};
};

TEST_F(SoundEventsTest, UnknownEventShowsItsNumberAndPlaysUnknownWav) {
  sounds.PlaySoundEvent(8002);
  EXPECT_EQ(status.shown, (std::vector<std::string>{"Unknown 8002"}));
  EXPECT_EQ(status.areas, (std::vector<int>{4}));
  EXPECT_EQ(status.colours, (std::vector<int>{0}));
  ASSERT_EQ(player.played.size(), 1u);
  EXPECT_EQ(std::filesystem::path(player.played[0]),
            std::filesystem::path(KORVANE_SOURCE_DIR) / "data" / "Sounds" / "Unknown.wav");
  EXPECT_EQ(player.beeps, 0);
}

TEST_F(SoundEventsTest, WithSoundOffTheNameStillShowsAndNothingSounds) {
  settings.soundEnabled = 0;
  sounds.PlaySoundEvent(3000);
  EXPECT_EQ(status.shown, (std::vector<std::string>{"New Message"}));
  EXPECT_TRUE(player.played.empty());
  EXPECT_EQ(player.beeps, 0);
}

TEST_F(SoundEventsTest, EnableSoundTogglesTheSwitchTheEventsRead) {
  EXPECT_FALSE(ToggleEnableSound(settings));
  EXPECT_EQ(settings.soundEnabled, 0);
  sounds.PlaySoundEvent(1002);
  EXPECT_TRUE(player.played.empty());
  EXPECT_TRUE(ToggleEnableSound(settings));
  EXPECT_EQ(settings.soundEnabled, 1);
  sounds.PlaySoundEvent(1002);
  ASSERT_EQ(player.played.size(), 1u);
  EXPECT_EQ(std::filesystem::path(player.played[0]).filename(), "NewStat.wav");
  settings.soundEnabled = 7;  // any non-zero value is on
  EXPECT_FALSE(ToggleEnableSound(settings));
}

TEST(SoundEventsNoFolder, WithoutASoundsFolderEachEventStillBeepsAndShowsItsName) {
  ProgramFolder folder((std::filesystem::temp_directory_path() / "korvane-no-such-folder").string());
  RecordingPlayer player;
  RecordingStatus status;
  const SettingsRecord settings = Enabled();
  SoundEvents sounds(player, status, folder, settings);
  sounds.PlaySoundEvent(6006);
  sounds.PlaySoundEvent(1001);
  EXPECT_EQ(player.played.size(), 2u);
  EXPECT_EQ(player.beeps, 2);
  EXPECT_EQ(status.shown, (std::vector<std::string>{"Proximity Danger", "TNC Connected"}));
}

TEST(SoundEventTable, NamesAndFilesOfEveryEvent) {
  struct Case {
    int number;
    const char* name;
    const char* file;
  };
  const Case cases[] = {
      {1000, "Station moved", "Moved.wav"},      {1001, "TNC Connected", "TNCConn.wav"},
      {1002, "New station", "NewStat.wav"},      {3000, "New Message", "NewMail.wav"},
      {3001, "New Bulletin", "Bulletin.wav"},    {5000, "Explosion", "Explode.wav"},
      {6000, "Selective Query", "SelQuery.wav"}, {6001, "Low Temp alarm", "LowTemp.wav"},
      {6002, "Hi Temp alarm", "HiTemp.wav"},     {6003, "Delta Temp alarm", "DeltTemp.wav"},
      {6004, "GPS alarm", "GPSAlarm.wav"},       {6005, "Proximity Warning", "ProxWarn.wav"},
      {6006, "Proximity Danger", "ProxDang.wav"}, {8000, "High wind alarm", "HiWind.wav"},
      {8001, "Band Opening", "BandOpen.wav"},    {8003, "Weather BLN", "WxBultn.wav"},
      {8002, "Unknown 8002", "Unknown.wav"},     {0, "Unknown 0", "Unknown.wav"},
      {-5, "Unknown -5", "Unknown.wav"},         {1003, "Unknown 1003", "Unknown.wav"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SoundEventName(c.number), c.name) << c.number;
    EXPECT_EQ(SoundEventWaveFile(c.number), c.file) << c.number;
  }
}

// The numbers reception raises by name name the right events here (and
// both headers live side by side in one file).
TEST(SoundEventTable, ReceptionEventNumbersMatchTheTable) {
  EXPECT_EQ(SoundEventName(sound_event::kStationMoved), "Station moved");
  EXPECT_EQ(SoundEventName(sound_event::kTncConnected), "TNC Connected");
  EXPECT_EQ(SoundEventName(sound_event::kNewStation), "New station");
  EXPECT_EQ(SoundEventName(sound_event::kSelectiveQuery), "Selective Query");
  EXPECT_EQ(SoundEventName(sound_event::kLowTempAlarm), "Low Temp alarm");
  EXPECT_EQ(SoundEventName(sound_event::kHiTempAlarm), "Hi Temp alarm");
  EXPECT_EQ(SoundEventName(sound_event::kDeltaTempAlarm), "Delta Temp alarm");
  EXPECT_EQ(SoundEventName(sound_event::kProximityWarning), "Proximity Warning");
  EXPECT_EQ(SoundEventName(sound_event::kProximityDanger), "Proximity Danger");
  EXPECT_EQ(SoundEventName(sound_event::kHighWindAlarm), "High wind alarm");
}

// Every event's file ships in data/Sounds as a small 8 kHz mono PCM wave.
TEST(ShippedSounds, OneSmallWaveFilePerEventFile) {
  std::vector<std::string> names;
  for (const SoundEventEntry& e : kSoundEventTable) names.emplace_back(e.waveFile);
  names.emplace_back(kUnknownWaveFile);
  for (const std::string& name : names) {
    const std::string path = std::string(KORVANE_SOURCE_DIR) + "/data/Sounds/" + name;
    std::string bytes;
    ASSERT_EQ(ReadWholeFile(path, bytes), file_error::kNone) << name;
    ASSERT_GE(bytes.size(), 44u) << name;
    EXPECT_LT(bytes.size(), 20u * 1024u) << name;
    EXPECT_EQ(bytes.substr(0, 4), "RIFF") << name;
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ") << name;
    auto u16 = [&](std::size_t at) {
      return static_cast<unsigned>(static_cast<unsigned char>(bytes[at]) |
                                   (static_cast<unsigned char>(bytes[at + 1]) << 8));
    };
    auto u32 = [&](std::size_t at) { return u16(at) | (u16(at + 2) << 16); };
    EXPECT_EQ(u32(4), bytes.size() - 8) << name;
    EXPECT_EQ(u16(20), 1u) << name;     // PCM
    EXPECT_EQ(u16(22), 1u) << name;     // mono
    EXPECT_EQ(u32(24), 8000u) << name;  // 8 kHz
    EXPECT_EQ(bytes.substr(36, 4), "data") << name;
    EXPECT_EQ(u32(40), bytes.size() - 44) << name;
    EXPECT_GT(u32(40), 0u) << name;
  }
}

}  // namespace
}  // namespace korvane
