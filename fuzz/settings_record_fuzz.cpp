// The settings record in "Korvane.prf": the bytes laid over the defaults as
// at start-up, upgraded and adjusted, then saved. What is saved reads back
// to the same record, and saving that again gives the same bytes.
#include "app/settings/preferences_file.hpp"
#include "app/settings/settings_defaults.hpp"
#include "app/settings/settings_record.hpp"
#include "fuzz_target.hpp"

namespace korvane::fuzz {

std::vector<Sample> Samples() {
  const SettingsImage defaults = EncodeSettingsRecord(DefaultSettings());
  SettingsRecord own = DefaultSettings();
  own.callSign = "N0CALL-7";
  const SettingsImage station = EncodeSettingsRecord(own);
  return {
      {"defaults.prf", std::string(defaults.begin(), defaults.end())},
      {"own station.prf", std::string(station.begin(), station.end())},
      {"short.prf", std::string(defaults.begin(), defaults.begin() + 600)},
  };
}

std::vector<SharedSample> SharedSampleFiles() { return {}; }

}  // namespace korvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane;
  SettingsRecord record = DefaultSettings();
  ApplyPreferencesBytes(record, std::span<const std::uint8_t>(data, size));
  UpgradeSettings(record);
  ApplyStartupAdjustments(record);
  const SettingsImage saved = EncodeSettingsRecord(record);
  const SettingsRecord again = DecodeSettingsRecord(saved);
  const SettingsImage savedAgain = EncodeSettingsRecord(again);
  KORVANE_FUZZ_CHECK(saved == savedAgain);
  return 0;
}
