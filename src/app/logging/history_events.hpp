// The logging work of the tick's day, hour and minute events, and of
// shut-down, in the order the events run it.
#pragma once

#include <cstdint>

#include "app/logging/log_set.hpp"
#include "app/logging/packet_statistics.hpp"
#include "app/logging/weather_history_file.hpp"
#include "platform/program_folder.hpp"
#include "ui/program_error.hpp"

namespace korvane {

// Whether a weather port is open: the weather history is saved only then.
enum class WeatherPortState { Closed, Open };

struct LoggingHistories {
  LogSet& logs;
  PacketStatistics& statistics;
  const WeatherChartHistory* weatherHistory;  // nullptr while none exists
  const ProgramFolder& folder;
  // Where a failed save of a history file is entered (none at shut-down,
  // when the error log goes with the program).
  ErrorLogSink* errorLog = nullptr;
};

// Day event: a new daily statistics slot with the stations in use.
void LoggingDayEvent(LoggingHistories& histories, const DateTimeRecord& now,
                     std::int32_t stationsInUse);

// Hour event: the statistics line of the hour that ended (when the
// statistics log is open), the statistics file, the weather history file
// (while a weather port is open), then the new hourly slot.
void LoggingHourEvent(LoggingHistories& histories, const DateTimeRecord& now,
                      std::int32_t stationsInUse, WeatherPortState weatherPort);

// Minute event: at every minute; a new five-minute slot starts only on a
// minute that is a multiple of 5. The shell calls this once per minute
// event and clears the five-minute slot nowhere else.
void LoggingMinuteEvent(LoggingHistories& histories, const DateTimeRecord& now);

// Shut-down: the statistics file and (while a weather port is open) the
// weather history file.
void LoggingShutDown(LoggingHistories& histories, WeatherPortState weatherPort);

}  // namespace korvane
