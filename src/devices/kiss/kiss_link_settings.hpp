// How a TNC port reaches its TNC: a text TNC on a serial port, a KISS TNC
// on a serial port, or a KISS TNC over TCP (a sound-card modem's KISS
// port), with the KISS parameters the program sets.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

enum class TncLinkKind : std::uint8_t { Text, KissSerial, KissTcp };

// "Text TNC", "KISS serial", "KISS TCP": the choices as the settings name them.
std::string_view TncLinkKindText(TncLinkKind kind);
// The kind a text names (without regard to case); nullopt for another text.
std::optional<TncLinkKind> TncLinkKindOf(std::string_view text);

inline constexpr std::string_view kDefaultKissHost = "127.0.0.1";
inline constexpr std::uint16_t kDefaultKissPort = 8001;

// The KISS parameters sent when the link opens; unset ones are left as the
// TNC has them.
struct KissParameters {
  std::optional<std::uint8_t> txDelay;      // in units of 10 ms
  std::optional<std::uint8_t> persistence;  // 0 to 255, p = (value + 1) / 256
  std::optional<std::uint8_t> slotTime;     // in units of 10 ms
  bool operator==(const KissParameters&) const = default;
};

struct KissLinkSettings {
  TncLinkKind kind = TncLinkKind::Text;
  std::string host = std::string(kDefaultKissHost);  // KISS TCP
  std::uint16_t port = kDefaultKissPort;             // KISS TCP
  std::uint8_t radioPort = 0;                        // the TNC's port nibble, 0 to 15
  KissParameters parameters;
  bool operator==(const KissLinkSettings&) const = default;
};

// The device path that stands for a KISS TCP link in the port table
// ("kiss-tcp:127.0.0.1:8001"): two TNC ports on one address are refused
// like two ports on one serial device.
std::string KissTcpDevicePath(std::string_view host, std::uint16_t port);

}  // namespace korvane
