#include "app/logging/log_set.hpp"

#include <cstdio>

#include "app/logging/little_endian.hpp"
#include "app/logging/log_lines.hpp"

namespace korvane {

namespace {
constexpr std::string_view kLineEnd = "\r\n";

std::string DatedName(const char* stem, const DateTimeRecord& now) {
  char name[64];
  std::snprintf(name, sizeof name, ":Logs:%s%02d%02d%02d.log", stem, now.year, now.month, now.day);
  return name;
}
}  // namespace

LogSwitches LogSwitchesOf(const SettingsRecord& settings) {
  return LogSwitches{settings.stationLogging, settings.aprsLogging,    settings.nmeaLogging,
                     settings.weatherLogging, settings.messageLogging, settings.rdfLogging,
                     settings.statsLogging};
}

std::string LogFileName(LogKind kind, const DateTimeRecord& now) {
  switch (kind) {
    case LogKind::Station: return ":Logs:Station.log";
    case LogKind::Aprs: return DatedName("APRS", now);
    case LogKind::Nmea: return DatedName("NMEA", now);
    case LogKind::Weather: return ":Logs:WXData.log";
    case LogKind::Message: return ":Logs:Message.log";
    case LogKind::Rdf: return DatedName("RDF", now);
    case LogKind::Statistics: return ":Logs:PacketStats.log";
  }
  return {};
}

std::string EncodeWeatherLogRecord(ClockSeconds seconds, const WeatherLogSample& sample) {
  std::string record(kWeatherLogRecordBytes, '\0');
  PutLittle32(record, 0, seconds);
  const std::int16_t values[] = {sample.temperature, sample.rainFiveMinutes, sample.pressure,
                                 sample.windSpeed,   sample.windDirection,   sample.gust,
                                 sample.gustDirection, sample.humidity};
  std::size_t offset = 4;
  for (std::int16_t value : values) {
    PutLittle16(record, offset, static_cast<std::uint16_t>(value));
    offset += 2;
  }
  return record;
}

bool LogSet::Open(LogKind kind) {
  OpenLog& log = Slot(kind);
  if (log.file) return true;
  const DateTimeRecord now = clock_.CurrentTime();
  std::string name = LogFileName(kind, now);
  log.file = opener_.OpenForAppend(name);
  if (!log.file) {
    beeper_.Beep();
    return false;
  }
  log.fileName = std::move(name);
  if (kind == LogKind::Station) WriteLine(kind, StationLogHeaderLine(now));
  return true;
}

void LogSet::Close(LogKind kind) {
  OpenLog& log = Slot(kind);
  log.file.reset();
  log.fileName.clear();
}

bool LogSet::IsOpen(LogKind kind) const { return Slot(kind).file != nullptr; }

std::string LogSet::FileNameOf(LogKind kind) const { return Slot(kind).fileName; }

bool LogSet::Toggle(LogKind kind) {
  if (IsOpen(kind)) {
    Close(kind);
    return false;
  }
  return Open(kind);
}

void LogSet::StopAll() {
  for (int k = 0; k < kLogKindCount; ++k) Close(static_cast<LogKind>(k));
}

bool LogSet::HandleLoggingCommand(int command) {
  if (command == kStopAllLoggingCommand) {
    StopAll();
    return true;
  }
  const int index = command - kFirstLoggingCommand;
  if (index < 0 || index >= kMenuLogCount) return false;
  Toggle(static_cast<LogKind>(index));
  return true;
}

std::array<bool, kMenuLogCount> LogSet::MenuCheckMarks() const {
  std::array<bool, kMenuLogCount> marks{};
  for (int k = 0; k < kMenuLogCount; ++k) {
    marks[static_cast<std::size_t>(k)] = IsOpen(static_cast<LogKind>(k));
  }
  return marks;
}

void LogSet::OpenChosen(const LogSwitches& switches) {
  const std::int16_t chosen[kLogKindCount] = {switches.stationLogging, switches.aprsLogging,
                                              switches.nmeaLogging,    switches.weatherLogging,
                                              switches.messageLogging, switches.rdfLogging,
                                              switches.statsLogging};
  for (int k = 0; k < kLogKindCount; ++k) {
    if (chosen[k] != 0) Open(static_cast<LogKind>(k));
  }
}

void LogSet::WriteLine(LogKind kind, std::string_view text) {
  OpenLog& log = Slot(kind);
  if (!log.file) return;
  std::string line(text);
  line += kLineEnd;
  (void)log.file->Append(line);  // a write error loses the line; the log stays open
}

void LogSet::WriteBytes(LogKind kind, std::string_view bytes) {
  OpenLog& log = Slot(kind);
  if (!log.file) return;
  (void)log.file->Append(bytes);  // as with a line: a write error loses the bytes
}

void LogSet::LogMessage(std::string_view source, std::string_view messageField) {
  if (!IsOpen(LogKind::Message)) return;
  WriteLine(LogKind::Message, MessageLogLine(clock_.CurrentTime(), source, messageField));
}

void LogSet::LogWeatherSample(const WeatherLogSample& sample) {
  if (!IsOpen(LogKind::Weather)) return;
  WriteBytes(LogKind::Weather, EncodeWeatherLogRecord(clock_.CurrentSeconds(), sample));
}

void LogSet::LogHourlyStatistics(std::int32_t vhf, std::int32_t hf, std::int32_t tcpip) {
  if (!IsOpen(LogKind::Statistics)) return;
  WriteLine(LogKind::Statistics, StatisticsLogLine(clock_.CurrentTime(), vhf, hf, tcpip));
}

}  // namespace korvane
