// The weather-service alert county list: one county record per outline map
// file of the "Counties" folder, with the alert that was last received or
// sent for it. Names, keys and alert texts are kept at their fixed sizes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/fixed_text.hpp"
#include "platform/clock_seconds.hpp"

namespace korvane {

inline constexpr std::string_view kCountiesFolder = "Counties";
inline constexpr std::size_t kMaxCountyFiles = 4000;
inline constexpr std::size_t kCountyKeyLength = 9;

// Alert types, as the "NWS-" addressees name them.
namespace alert_type {
inline constexpr int kNone = 0;  // none or cancelled
inline constexpr int kAdvisory = 1;
inline constexpr int kWatch = 2;
inline constexpr int kWarning = 3;
inline constexpr int kTest = 4;
inline constexpr int kDrill = 5;
}  // namespace alert_type

// Top latitude, left longitude, bottom latitude, right longitude of the
// county's outline in internal coordinates; all 0 until read.
struct CountyBounds {
  std::int32_t top = 0;
  std::int32_t left = 0;
  std::int32_t bottom = 0;
  std::int32_t right = 0;
  bool known() const { return top > 0 && left > 0 && bottom > 0 && right > 0; }
  bool operator==(const CountyBounds&) const = default;
};

struct CountyRecord {
  std::string fileName;     // the outline file's name in the "Counties" folder
  std::string outlinePath;  // its host path
  bool active = false;      // an alert with a future expiry is set
  int alertType = alert_type::kNone;
  ClockSeconds expiryTime = 0;
  FixedText<32> eventText;   // "TORNADO"
  FixedText<32> expiryText;  // "17/16:00", the cancellation's time text or "Canceled"
  FixedText<36> name;        // "NY_KINGS"
  FixedText<kCountyKeyLength + 1> key;  // the name's first nine characters, upper-cased
  FixedText<12> sender;
  CountyBounds bounds;
};

struct CountyList {
  std::vector<CountyRecord> counties;
  bool loaded = false;  // the folder was scanned (an empty folder gives an empty list)
};

// The county name of an outline file name: "_" inserted after the second
// character when the third is not "_", cut at the first "." and every
// space made "_". No value for a name not ending ".RGN", ".CLN" or ".MAP"
// (compared without regard to case, as the program folder matches names).
// The name is not cut here; the record keeps what fits.
std::optional<std::string> CountyNameFromFileName(std::string_view fileName);

// A fresh record for an outline file (no alert, bounds unknown).
CountyRecord MakeCountyRecord(std::string_view fileName, std::string outlinePath);

// Clears the list and adds a record for every outline file of `fileNames`
// (at most 4000 names are looked at), in their order.
void LoadCountiesFromNames(CountyList& list, const std::vector<std::string>& fileNames,
                           const std::string& folderHostPath);

// The index of the county whose key equals `key` exactly, -1 when none.
int FindCounty(const CountyList& list, std::string_view key);

// The weather-service messaging switch from the first line of "SkyWarn.txt"
// (at most 32 characters of it are read): on when the line is longer than
// 3 characters and the own callsign begins with it.
bool WeatherMessagingSwitchFromSkyWarn(std::string_view firstLine, std::string_view ownCallsign);

// "---", "Advisory", "Watch", "Warning", "Testing", "Drill", else "Error".
std::string_view AlertTypeText(int alertType);

}  // namespace korvane
