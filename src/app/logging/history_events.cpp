#include "app/logging/history_events.hpp"

namespace korvane {

namespace {
// A failed save keeps the history in memory (the next hour tries again) and
// is entered in the error log, as nobody is asked at the hour.
void SaveHistories(LoggingHistories& histories, WeatherPortState weatherPort) {
  if (const FileError error = histories.statistics.Save(histories.folder); error != file_error::kNone) {
    ReportFileError(histories.errorLog, error, "PacketStatistics::Save", kStatisticsFileName);
  }
  if (histories.weatherHistory != nullptr && weatherPort == WeatherPortState::Open) {
    if (const FileError error = SaveWeatherChartFile(histories.folder, *histories.weatherHistory);
        error != file_error::kNone) {
      ReportFileError(histories.errorLog, error, "SaveWeatherChartFile", kWeatherChartFileName);
    }
  }
}
}  // namespace

void LoggingDayEvent(LoggingHistories& histories, const DateTimeRecord& now,
                     std::int32_t stationsInUse) {
  histories.statistics.StartDailySlot(now, stationsInUse);
}

void LoggingHourEvent(LoggingHistories& histories, const DateTimeRecord& now,
                      std::int32_t stationsInUse, WeatherPortState weatherPort) {
  histories.logs.LogHourlyStatistics(histories.statistics.PreviousHourCounts(now));
  SaveHistories(histories, weatherPort);
  histories.statistics.StartHourlySlot(now, stationsInUse);
}

void LoggingMinuteEvent(LoggingHistories& histories, const DateTimeRecord& now) {
  histories.statistics.StartFiveMinuteSlot(now);
}

void LoggingShutDown(LoggingHistories& histories, WeatherPortState weatherPort) {
  SaveHistories(histories, weatherPort);
}

}  // namespace korvane
