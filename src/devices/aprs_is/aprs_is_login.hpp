// The APRS-IS login: the line the client sends first and the server's
// answer among its "#" comment lines.
//
//   user N0CALL-5 pass 12345 vers Korvane 2.2.7 filter r/33.25/-96.50/100
//   # logresp N0CALL-5 verified, server T2TEST
//
// A client without a passcode logs in with "pass -1": it receives, and the
// server takes nothing from it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvane {

inline constexpr std::string_view kAprsIsSoftwareName = "Korvane";
inline constexpr std::string_view kAprsIsSoftwareVersion = "2.2.7";
// The passcode of a receive-only login.
inline constexpr int kReceiveOnlyPasscode = -1;
// The filter range around the own position when none is set, in km.
inline constexpr int kDefaultFilterRangeKm = 100;

// The login line with its CR LF. A passcode outside 0..32767 (none given
// included) logs in receive-only. The filter part is left out when the
// filter is empty.
std::string AprsIsLoginLine(std::string_view callSign, std::optional<int> passcode, std::string_view filter);

// The same line with the passcode replaced by asterisks: what may be shown
// or logged.
std::string ShownLoginLine(std::string_view callSign, std::optional<int> passcode, std::string_view filter);

// A passcode as the operator typed it: 0 to 32767, digits only; nullopt
// for anything else (an empty text included).
std::optional<int> ParsePasscode(std::string_view text);

// The range filter "r/LAT/LON/KM" around a position in degrees (north and
// east positive), two decimals.
std::string RangeFilter(double northDegrees, double eastDegrees, int rangeKm);

enum class LoginVerdict { NotALoginAnswer, Verified, Unverified, Refused };

struct LoginAnswer {
  LoginVerdict verdict = LoginVerdict::NotALoginAnswer;
  std::string server;  // the server's callsign named in a logresp line
  bool operator==(const LoginAnswer&) const = default;
};

// Reads one "#" line of the server after the login: "# logresp CALL
// verified, server X" and "unverified"; a logresp for another call, or a
// comment that turns the login down ("invalid", "not allowed", "denied",
// "refused", "bad login"), is a refusal. Any other line is no answer.
LoginAnswer ReadLoginAnswer(std::string_view line, std::string_view callSign);

}  // namespace korvane
