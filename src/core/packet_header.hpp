// PacketHeader: the parse of one monitored line, alive while the line is
// processed.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/fixed_text.hpp"

namespace korvane {

inline constexpr std::size_t kAddressFieldLength = 9;     // characters kept of a field
inline constexpr std::size_t kMaxAddressFields = 10;      // fields before ":" (10 = no packet)
inline constexpr std::size_t kMaxDigipeaters = 8;         // digipeater fields kept
inline constexpr std::size_t kInformationLength = 255;    // information field cut here
inline constexpr std::size_t kLineCopyLength = 511;       // line copy and header text cut here

using AddressField = FixedText<kAddressFieldLength + 1>;

// The forms of the address fields as written (before the cut to nine
// characters), for the intake's address check.
struct AddressForms {
  bool destinationEmpty = false;  // nothing written between ">" and "," or ":"
  bool destinationAx25 = false;   // one to six letters or digits, SSID 0..15
  bool pathAx25 = true;           // every path element has that form
  bool pathInternet = true;       // every path element: 1..9 letters, digits or "-"
};

struct PacketHeader {
  std::uint8_t heardDirect = 0;
  std::uint8_t local = 0;
  std::int16_t digipeaterCount = 0;
  std::int16_t wideCount = 0;
  std::int16_t gateCount = 0;
  std::uint16_t sourceSsid = 0;
  AddressField source;
  AddressField destination;
  std::array<AddressField, kMaxDigipeaters> digipeaters;
  std::size_t storedDigipeaters = 0;  // digipeaters kept (at most 8)
  FixedText<kInformationLength + 1> information;
  FixedText<kLineCopyLength + 1> lineCopy;
  // The address part: the line copy cut at its first ":".
  std::size_t headerTextLength = 0;
  AddressForms addressForms;

  std::string_view headerText() const { return lineCopy.view().substr(0, headerTextLength); }
  void Clear();
};

// ParsePacketHeader: splits a cleaned line into its address fields and
// information field. True when an information field was found (the first
// ":" that ends a field, and at least one counted field). The first 10
// address fields are kept; further ones (APRS-IS paths) are dropped.
bool ParsePacketHeader(PacketHeader& header, std::string_view line);

// An AX.25 address as APRS writes it: one to six letters or digits, then
// optionally "-" and an SSID of 0 to 15 («WIDE2-1», «N0CALL-15»).
bool IsAx25Address(std::string_view field);

}  // namespace korvane
