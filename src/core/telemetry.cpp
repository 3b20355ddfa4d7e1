#include "core/telemetry.hpp"

#include <algorithm>

#include "core/comment_telemetry.hpp"
#include "core/decoder_handoffs.hpp"
#include "core/field_numbers.hpp"

namespace korvane {

namespace {

constexpr std::size_t kTimeOffset = 0;
constexpr std::size_t kAltitudeOffset = 4;
constexpr std::size_t kSequenceOffset = 8;
constexpr std::size_t kValuesOffset = 10;  // analog values and Mic-E channels
constexpr std::size_t kDigitalOffset = 27;

void Put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint16_t v) {
  b[at] = static_cast<std::uint8_t>(v & 0xFF);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  for (std::size_t k = 0; k < 4; ++k) b[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
}

std::uint16_t Get16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t Get32(const std::vector<std::uint8_t>& b, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t k = 0; k < 4; ++k) v |= static_cast<std::uint32_t>(b[at + k]) << (8 * k);
  return v;
}

std::size_t RecordStart(std::size_t record) { return record * kTelemetryRecordBytes; }

}  // namespace

TelemetryText ParseTelemetryText(std::string_view field) {
  TelemetryText t;
  t.sequence = static_cast<std::uint16_t>(ReadNumberAt(field, 2));
  for (std::size_t k = 0; k < kTelemetryAnalogValues; ++k) {
    const std::size_t at = 6 + 4 * k;
    if (at < field.size()) t.analog[k] = ReadNumberAt(field, at);
  }
  for (std::size_t k = 0; k < kTelemetryDigitalBits && 26 + k < field.size(); ++k) {
    t.digital[k] = field[26 + k];
  }
  return t;
}

void EnsureTelemetryBlock(std::vector<std::uint8_t>& block) {
  if (block.size() != kTelemetryBlockBytes) block.assign(kTelemetryBlockBytes, 0);
}

void WriteMicETelemetry(std::vector<std::uint8_t>& block, std::uint16_t& slot, ClockSeconds time,
                        const std::array<std::int16_t, kMicETelemetryChannels>& channels) {
  EnsureTelemetryBlock(block);
  if (slot >= kMicETelemetrySlots) slot = 0;
  const std::size_t at = RecordStart(slot);
  Put32(block, at + kTimeOffset, time);
  for (std::size_t k = 0; k < kMicETelemetryChannels; ++k) {
    Put16(block, at + kValuesOffset + 2 * k, static_cast<std::uint16_t>(channels[k]));
  }
  ++slot;
}

TelemetryHalves StoreTelemetrySet(std::vector<std::uint8_t>& block, const TelemetryText& text,
                                  ClockSeconds arrival, std::int32_t altitude) {
  EnsureTelemetryBlock(block);
  TelemetryHalves halves = TelemetryHalves::Kept;
  const auto current = block.begin() + static_cast<std::ptrdiff_t>(RecordStart(kCurrentTelemetrySet));
  if (text.sequence == 0) {
    std::copy(current, block.end(), block.begin());
    std::fill(current, block.end(), std::uint8_t{0});
    halves = TelemetryHalves::Moved;
  }
  const std::size_t at = RecordStart(kCurrentTelemetrySet + (text.sequence & 0xFF));
  Put32(block, at + kTimeOffset, arrival);
  Put32(block, at + kAltitudeOffset, static_cast<std::uint32_t>(altitude));
  Put16(block, at + kSequenceOffset, text.sequence);
  for (std::size_t k = 0; k < kTelemetryAnalogValues; ++k) {
    Put16(block, at + kValuesOffset + 2 * k, static_cast<std::uint16_t>(text.analog[k]));
  }
  for (std::size_t k = 0; k < kTelemetryDigitalBits; ++k) {
    block[at + kDigitalOffset + k] = static_cast<std::uint8_t>(text.digital[k]);
  }
  return halves;
}

TelemetryRecord ReadTelemetryRecord(const std::vector<std::uint8_t>& block, std::size_t record) {
  TelemetryRecord r;
  if (block.size() != kTelemetryBlockBytes || record >= kTelemetryRecords) return r;
  const std::size_t at = RecordStart(record);
  r.time = Get32(block, at + kTimeOffset);
  r.altitude = static_cast<std::int32_t>(Get32(block, at + kAltitudeOffset));
  r.sequence = Get16(block, at + kSequenceOffset);
  for (std::size_t k = 0; k < kTelemetryAnalogValues; ++k) {
    r.analog[k] = static_cast<std::int16_t>(Get16(block, at + kValuesOffset + 2 * k));
  }
  for (std::size_t k = 0; k < kTelemetryDigitalBits; ++k) {
    r.digital[k] = static_cast<char>(block[at + kDigitalOffset + k]);
  }
  return r;
}

std::array<std::int16_t, kMicETelemetryChannels> ReadMicEChannels(
    const std::vector<std::uint8_t>& block, std::size_t record) {
  std::array<std::int16_t, kMicETelemetryChannels> c{};
  if (block.size() != kTelemetryBlockBytes || record >= kTelemetryRecords) return c;
  const std::size_t at = RecordStart(record);
  for (std::size_t k = 0; k < kMicETelemetryChannels; ++k) {
    c[k] = static_cast<std::int16_t>(Get16(block, at + kValuesOffset + 2 * k));
  }
  return c;
}

}  // namespace korvane

// ---------------------------------------------------------------------------
// The hand-off: a "T#" report into the station's telemetry block.

namespace korvane {

void DecodeTelemetry(PacketContext& packet) {
  if (!packet.hasStation()) return;
  RecordValues& record = packet.report.record;
  record.badgeCode = badge::kTelemetry;
  // Today's "T#" in any width (decimals, minus, "MIC"); the fixed columns
  // for what does not fit it.
  const auto report = ReadTelemetryReport(packet.information);
  if (report && report->micSequence) {
    // "MIC" is Mic-E telemetry sent as text: the Mic-E ring takes it.
    std::array<std::int16_t, kMicETelemetryChannels> channels{};
    for (std::size_t k = 0; k < kTelemetryAnalogValues; ++k) channels[k] = report->text.analog[k];
    record.micETelemetry = channels;
    return;
  }
  // The record carries the time the report arrived: the station's report
  // time belongs to its last time-stamped position, not to this report.
  record.telemetrySet = report ? report->text : ParseTelemetryText(packet.information);
  record.telemetrySource = TelemetrySource::Report;
}

}  // namespace korvane
