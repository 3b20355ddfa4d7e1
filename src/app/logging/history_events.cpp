#include "app/logging/history_events.hpp"

namespace korvane {

namespace {
void SaveHistories(LoggingHistories& histories, WeatherPortState weatherPort) {
  histories.statistics.Save(histories.folder);  // a write error is ignored
  if (histories.weatherHistory != nullptr && weatherPort == WeatherPortState::Open) {
    SaveWeatherChartFile(histories.folder, *histories.weatherHistory);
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
