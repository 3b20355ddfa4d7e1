// Destination classes and software codes: what the destination address
// says about a packet and its sender.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/fixed_text.hpp"
#include "core/software_code.hpp"

namespace korvane {

namespace destination_class {
inline constexpr int kUnknown = 0;
inline constexpr int kAprs = 128;
inline constexpr int kBeacon = 129;
inline constexpr int kId = 131;
inline constexpr int kDfNet = 132;
inline constexpr int kTime = 133;
inline constexpr int kMail = 134;
inline constexpr int kQst = 135;
inline constexpr int kDgps = 140;
inline constexpr int kMicE = 146;
inline constexpr int kAprsTest = 157;
inline constexpr int kLocator = 159;
inline constexpr int kJava = 160;
}  // namespace destination_class

inline constexpr std::size_t kVersionSuffixLength = 6;

struct DestinationInfo {
  int destinationClass = destination_class::kUnknown;
  SoftwareCode softwareCode = software_code::kNone;
  FixedText<kVersionSuffixLength + 1> versionSuffix;  // at most 6 characters
};

// ClassifyDestination: the destination class, software code and version
// suffix of a destination; the information field's first byte decides when
// the destination says nothing (Mic-E, "]").
DestinationInfo ClassifyDestination(std::string_view destination, std::string_view information);

// Whether the class's information field goes to the dispatcher.
bool IsDecodedClass(int destinationClass);

}  // namespace korvane
