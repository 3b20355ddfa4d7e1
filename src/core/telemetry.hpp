// The telemetry block of a station: 512 records of 36 bytes, little-endian,
// created zero-filled on first use. Records 0-255 are the ring of Mic-E
// telemetry and, after a "T#000" report, the previous "T#" set; records
// 256-511 hold the current "T#" set (record 256 + sequence & 255).
//
// Mic-E record: bytes 0-3 time (clock seconds), bytes 10-21 six 16-bit
// channel values. "T#" record: bytes 0-3 time, 4-7 altitude, 8-9 sequence,
// 10-19 five analog values, 27-34 the eight digital characters.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/clock_seconds.hpp"

namespace korvane {

inline constexpr std::size_t kTelemetryRecords = 512;
inline constexpr std::size_t kTelemetryRecordBytes = 36;
inline constexpr std::size_t kTelemetryBlockBytes = kTelemetryRecords * kTelemetryRecordBytes;
inline constexpr std::size_t kMicETelemetrySlots = 256;
inline constexpr std::size_t kCurrentTelemetrySet = 256;  // first record of the current set
inline constexpr std::size_t kTelemetryAnalogValues = 5;
inline constexpr std::size_t kTelemetryDigitalBits = 8;
inline constexpr std::size_t kMicETelemetryChannels = 6;

// The fields of one "T#" report.
struct TelemetryText {
  std::uint16_t sequence = 0;
  std::array<std::int16_t, kTelemetryAnalogValues> analog{};
  std::array<char, kTelemetryDigitalBits> digital{};  // zero where the field is short
  bool operator==(const TelemetryText&) const = default;
};

// "T#005,199,000,255,073,123,01101001": the sequence at character 2, the
// analog values at 6, 10, 14, 18 and 22, the eight digital characters from
// 26. Missing values read 0.
TelemetryText ParseTelemetryText(std::string_view field);

struct TelemetryRecord {
  ClockSeconds time = 0;
  std::int32_t altitude = 0;
  std::uint16_t sequence = 0;
  std::array<std::int16_t, kTelemetryAnalogValues> analog{};
  std::array<char, kTelemetryDigitalBits> digital{};
  bool operator==(const TelemetryRecord&) const = default;
};

// Creates the zero-filled block when absent (or of the wrong size).
void EnsureTelemetryBlock(std::vector<std::uint8_t>& block);

// Writes one Mic-E record at `slot` (a slot outside 0-255 restarts at 0)
// and advances the slot. Creates the block when absent.
void WriteMicETelemetry(std::vector<std::uint8_t>& block, std::uint16_t& slot, ClockSeconds time,
                        const std::array<std::int16_t, kMicETelemetryChannels>& channels);

enum class TelemetryHalves { Kept, Moved };

// Stores one "T#" report as record 256 + (sequence & 255), stamped with its
// arrival time. Sequence 0 first moves the current set to records 0-255 and
// clears records 256-511 (the result says so). Creates the block when absent.
TelemetryHalves StoreTelemetrySet(std::vector<std::uint8_t>& block, const TelemetryText& text,
                                  ClockSeconds arrival, std::int32_t altitude);

// Readers of a record (record < 512; zeros when the block is absent).
TelemetryRecord ReadTelemetryRecord(const std::vector<std::uint8_t>& block, std::size_t record);
std::array<std::int16_t, kMicETelemetryChannels> ReadMicEChannels(
    const std::vector<std::uint8_t>& block, std::size_t record);

}  // namespace korvane
