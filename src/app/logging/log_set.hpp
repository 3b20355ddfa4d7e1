// The program's log files: which are open, their names, and the writes.
//
// Seven logs, each closed or open on one file in the "Logs" folder. Text
// lines end in carriage return and line feed; the weather log is binary.
// Writing to a closed log does nothing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/logging/log_file.hpp"
#include "app/settings/settings_record.hpp"
#include "app/sound/sound_player.hpp"
#include "platform/clock.hpp"

namespace korvane {

// In the order of the Logging menu; the statistics log has no menu item.
enum class LogKind : int { Station = 0, Aprs, Nmea, Weather, Message, Rdf, Statistics };
inline constexpr int kLogKindCount = 7;
inline constexpr int kMenuLogCount = 6;  // Station .. Rdf

// Logging menu commands: 7100 + kind for the six logs, and "Stop All Logging".
inline constexpr int kFirstLoggingCommand = 7100;
inline constexpr int kStopAllLoggingCommand = 7119;

// The automatic-logging switches (`stationLogging` ... `rdfLogging`,
// `statsLogging`); non-zero opens the log at start.
struct LogSwitches {
  std::int16_t stationLogging = 0;
  std::int16_t aprsLogging = 0;
  std::int16_t nmeaLogging = 0;
  std::int16_t weatherLogging = 0;
  std::int16_t messageLogging = 0;
  std::int16_t rdfLogging = 0;
  std::int16_t statsLogging = 0;
  bool operator==(const LogSwitches&) const = default;
};

// The switches as the settings record holds them.
LogSwitches LogSwitchesOf(const SettingsRecord& settings);

// The program path of a log opened at `now`; the APRS, NMEA and RDF logs
// carry the local date: ":Logs:APRS19990402.log".
std::string LogFileName(LogKind kind, const DateTimeRecord& now);

// The own weather station's values as the weather log records them.
struct WeatherLogSample {
  std::int16_t temperature = 0;       // tenths of a degree Fahrenheit
  std::int16_t rainFiveMinutes = 0;   // rain in this five-minute interval
  std::int16_t pressure = 0;          // tenths of a millibar
  std::int16_t windSpeed = 0;
  std::int16_t windDirection = 0;
  std::int16_t gust = 0;              // peak gust since the previous record
  std::int16_t gustDirection = 0;
  std::int16_t humidity = 0;
  bool operator==(const WeatherLogSample&) const = default;
};

// The weather log record: clock seconds (32-bit) at offset 0, the eight
// values as 16-bit integers at offsets 4 to 18, then 14 zero bytes: 34 bytes,
// the size its fields and padding add up to. Little-endian.
inline constexpr std::size_t kWeatherLogRecordBytes = 34;
std::string EncodeWeatherLogRecord(ClockSeconds seconds, const WeatherLogSample& sample);

class LogSet {
 public:
  LogSet(LogFileOpener& opener, Clock& clock, Beeper& beeper)
      : opener_(opener), clock_(clock), beeper_(beeper) {}

  // Opens the log on its file (named from the current local date); the
  // station log writes its header line. A log that cannot be opened beeps
  // and stays closed. Returns whether the log is open. An open log stays
  // open on its current file.
  bool Open(LogKind kind);
  void Close(LogKind kind);
  bool IsOpen(LogKind kind) const;
  // The program path of the open log's file, empty when closed.
  std::string FileNameOf(LogKind kind) const;

  // The menu toggle: closes an open log, opens a closed one. Returns the
  // item's new check mark.
  bool Toggle(LogKind kind);
  // "Stop All Logging": closes every log, the statistics log included.
  void StopAll();
  // Runs a Logging menu command (7100 to 7105, 7119); false for any other.
  bool HandleLoggingCommand(int command);
  // The check marks of the six Logging menu items, in menu order.
  std::array<bool, kMenuLogCount> MenuCheckMarks() const;

  // The start-up step: opens every log its switch marks.
  void OpenChosen(const LogSwitches& switches);
  void OpenChosen(const SettingsRecord& settings) { OpenChosen(LogSwitchesOf(settings)); }

  // A text line followed by carriage return and line feed.
  void WriteLine(LogKind kind, std::string_view text);
  // Bytes as they are (the weather log's records).
  void WriteBytes(LogKind kind, std::string_view bytes);

  // The writers named after what they log. The station table writes its
  // new-station lines with WriteLine(LogKind::Station, line).
  void LogAprsLine(std::string_view line) { WriteLine(LogKind::Aprs, line); }
  void LogNmeaSentence(std::string_view sentence) { WriteLine(LogKind::Nmea, sentence); }
  void LogRdfLine(std::string_view line) { WriteLine(LogKind::Rdf, line); }
  void LogMessage(std::string_view source, std::string_view messageField);
  void LogWeatherSample(const WeatherLogSample& sample);
  // The hour event's statistics line with the counts of the hour that ended.
  void LogHourlyStatistics(std::int32_t vhf, std::int32_t hf, std::int32_t tcpip);
  // The same from the counts in band order (VHF, HF, TCP/IP).
  void LogHourlyStatistics(const std::array<std::int32_t, 3>& counts) {
    LogHourlyStatistics(counts[0], counts[1], counts[2]);
  }

 private:
  struct OpenLog {
    std::unique_ptr<LogFile> file;
    std::string fileName;
  };
  OpenLog& Slot(LogKind kind) { return logs_[static_cast<std::size_t>(kind)]; }
  const OpenLog& Slot(LogKind kind) const { return logs_[static_cast<std::size_t>(kind)]; }

  LogFileOpener& opener_;
  Clock& clock_;
  Beeper& beeper_;
  std::array<OpenLog, kLogKindCount> logs_{};
};

}  // namespace korvane
