// AX.25 UI frames as the program reads and writes them over a KISS TNC
// (AX.25 2.2, sections 3 and 6; APRS 1.0.1 chapter 4: the UI frame, PID
// 0xF0).
//
// The address field is 2 to 10 addresses of 7 bytes: the destination, the
// source, then up to 8 digipeaters. Each address holds 6 callsign
// characters shifted left by one bit (padded with shifted spaces) and an
// SSID byte: bit 7 the has-been-repeated bit of a digipeater, bits 4 to 1
// the SSID, bit 0 set on the last address only. Then the control byte
// (0x03, a UI frame), the PID (0xF0, no layer 3) and the information field.
//
// A decoded frame becomes the monitored line that a text TNC would show,
// "SRC>DST,DIGI1*,DIGI2:info": an SSID of 0 is not shown, and "*" follows
// the last digipeater whose has-been-repeated bit is set.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

inline constexpr std::size_t kAx25AddressBytes = 7;
inline constexpr std::size_t kAx25CallsignChars = 6;
inline constexpr std::size_t kAx25MaxDigipeaters = 8;
inline constexpr std::uint8_t kAx25UiControl = 0x03;
inline constexpr std::uint8_t kAx25PollFinal = 0x10;
inline constexpr std::uint8_t kAx25NoLayer3 = 0xF0;

// Why a frame gives no monitored line. The reasons are counted by the link.
enum class Ax25Refusal : std::uint8_t {
  None,
  TooShort,          // fewer bytes than two addresses, control and PID
  BadAddressByte,    // a callsign byte with its low bit set, or no callsign character
  NoAddressEnd,      // no address with the end bit within the frame or 10 addresses
  NotUiFrame,        // another control byte: a connected-mode frame
  NotNoLayer3,       // a UI frame with another PID than 0xF0
};
inline constexpr int kAx25Refusals = 6;
static_assert(static_cast<int>(Ax25Refusal::NotNoLayer3) + 1 == kAx25Refusals);

// "too short", "bad address byte", ... for counters and logs.
std::string_view Ax25RefusalText(Ax25Refusal refusal);

struct Ax25LineResult {
  std::string line;  // the monitored line when `refusal` is None
  Ax25Refusal refusal = Ax25Refusal::None;
  bool operator==(const Ax25LineResult&) const = default;
};

// The monitored line of a UI frame.
//   frame: "\x82\xA0\xA4\xA6\x40\x40\x60" "\x9C\x60\x86\x82\x98\x98\x61" "\x03\xF0" "!4903.50N/07201.75W-"
//   line:  "N0CALL>APRS:!4903.50N/07201.75W-"
// The information field ends at its first carriage return or line feed (a
// byte 0x8D counts as a carriage return, as it does under the ports'
// seven-bit line building): what follows could not be told from a second
// monitored line and is dropped.
Ax25LineResult MonitoredLineOfFrame(std::string_view frame);

// One address as text: "WIDE2-1", with "*" for a set has-been-repeated bit.
struct Ax25Address {
  std::string callsign;  // 1 to 6 characters A-Z, 0-9
  std::uint8_t ssid = 0;  // 0 to 15
  bool repeated = false;
  bool operator==(const Ax25Address&) const = default;
};

// "N0CALL-9" (upper-cased; a trailing "*" sets the repeated bit) as an
// address; nullopt for an empty or longer callsign, another character, or
// an SSID that is not a number from 0 to 15.
std::optional<Ax25Address> ParseAx25Address(std::string_view text);

// The addresses of a UI frame.
struct Ax25UiHeader {
  Ax25Address source;
  Ax25Address destination;
  std::vector<Ax25Address> digipeaters;  // at most 8
  bool operator==(const Ax25UiHeader&) const = default;
};

// The frame (address field, control 0x03, PID 0xF0, information) of a
// header; nullopt when it names more than 8 digipeaters.
std::optional<std::string> Ax25UiFrame(const Ax25UiHeader& header, std::string_view info);

// "DST,DIGI1,DIGI2" split at the commas into addresses; nullopt when one
// of them is not an address or there are more than 8 digipeaters. An empty
// path is no digipeater.
std::optional<std::vector<Ax25Address>> ParseAx25Path(std::string_view path);

// A monitored line "SRC>DST,PATH:info" as a UI frame; nullopt when the
// header is not one of addresses.
std::optional<std::string> Ax25UiFrameOfLine(std::string_view line);

}  // namespace korvane
