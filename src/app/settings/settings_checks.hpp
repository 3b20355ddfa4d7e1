// The checks and derived values of the Settings record: call sign, PHG code,
// symbol table character, the time-stamped status text and universal time.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/settings/settings_record.hpp"
#include "platform/clock_seconds.hpp"

namespace korvane {

// A call sign is usable when it does not begin with "N0CLU" or "N0CALL" and
// is longer than two characters.
bool IsUsableCallSign(std::string_view callSign);

inline constexpr const char* kEnterCallSignPrompt = "Enter your callsign";
inline constexpr const char* kInvalidCallSignText = "Please enter valid call sign";
// The Station dialog's note while the call sign or the own position is missing.
inline constexpr const char* kStationNeededToTransmitText =
    "Korvane needs your call sign and position to transmit; until then it only receives.";

// PHG limits of the APRS protocol.
inline constexpr std::int16_t kPhgMaxPower = 81;        // watts
inline constexpr std::int16_t kPhgMaxHeight = 5120;     // feet
inline constexpr std::int16_t kPhgMaxGain = 9;          // dB
inline constexpr std::int16_t kPhgMaxDirectivity = 360; // degrees

struct PhgValues {
  std::int16_t power = 0;
  std::int16_t height = 0;
  std::int16_t gain = 0;
  std::int16_t directivity = 0;
  bool operator==(const PhgValues&) const = default;
};

// Each value limited to 0 and its maximum.
PhgValues ClampPhgValues(PhgValues values);

// The four code digits of (clamped) values: rounded square root of power,
// integer base-2 logarithm of height / 10 (0 below 20 ft, never the logarithm
// of zero), gain, directivity / 45. All four zero give four zero bytes.
std::array<char, 4> PhgCodeDigits(PhgValues values);

// Clamps the record's four PHG values, writes them back and sets phgCode.
void UpdatePhgCode(SettingsRecord& record);

// Symbol table character check: "/", a back-slash, a digit or a letter are
// kept (a lower-case letter made upper-case); anything else becomes "/" and
// the caller beeps.
enum class SymbolCheck { Accepted, Replaced };
struct SymbolTableResult {
  char character = '/';
  SymbolCheck check = SymbolCheck::Accepted;
};
SymbolTableResult CheckSymbolTableCharacter(char c);

// ">%02d%02d%02d %s" from the local day, hour and minute and the status text,
// cut to 127 characters; empty when the status text is empty.
std::string BuildTimedStatusText(std::string_view statusText, const DateTimeRecord& now);

// Sets statusText (cut to 127) and rebuilds timedStatusText.
void SetStatusText(SettingsRecord& record, std::string_view statusText, const DateTimeRecord& now);

// UTC offset choices: "UTC Offset %d" for -12 to 12; the entry showing n stores n.
inline constexpr int kMinUtcOffset = -12;
inline constexpr int kMaxUtcOffset = 12;
std::string UtcOffsetEntryText(int offsetHours);
int UtcOffsetFromEntryIndex(int index);
int UtcOffsetEntryIndex(int offsetHours);

// Universal time: clock seconds less utcOffset hours.
ClockSeconds UniversalSeconds(ClockSeconds localSeconds, const SettingsRecord& record);

}  // namespace korvane
