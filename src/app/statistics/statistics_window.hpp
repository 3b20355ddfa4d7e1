// "APRS Statistics": the packet-statistics history as bar charts, by five
// minutes of the day, by hour of the week and by day of the year, with
// TCP/IP in green, VHF in blue and HF in red, a line at the current time
// and the sizes of the program's buffers.
#pragma once

#include <cstdint>
#include <string>

#include "app/logging/packet_statistics.hpp"
#include "core/reception_state.hpp"
#include "platform/clock.hpp"
#include "ui/graph/graph_window.hpp"

namespace korvane {

inline constexpr std::string_view kStatisticsWindowTitle = "APRS Statistics";

// The three panels: one pixel column per slot, 100 pixels high.
inline constexpr Rect kDayPanel{.top = 25, .left = 10, .bottom = 125, .right = 298};
inline constexpr Rect kWeekPanel{.top = 25, .left = 318, .bottom = 125, .right = 486};
inline constexpr Rect kYearPanel{.top = 200, .left = 10, .bottom = 300, .right = 394};
inline constexpr int kStatisticsGridDivisions = 10;
inline constexpr int kTcpIpBarLimit = 100;
// An average slot is drawn this many pixels high.
inline constexpr std::int32_t kAverageSlotPixels = 75;
inline constexpr std::int64_t kSmallestDayCount = 375;
inline constexpr std::int64_t kSmallestWeekCount = 4500;
inline constexpr std::int64_t kSmallestYearCount = 108000;

// Counts per pixel of each panel, fixed when the window opens.
struct StatisticsScales {
  std::int32_t day = 0;
  std::int32_t week = 0;
  std::int32_t year = 0;
  bool operator==(const StatisticsScales&) const = default;
};

// Maximum, slots counting, sum and average of one band's series.
struct SeriesSummary {
  std::int32_t maximum = 0;
  std::int32_t slotsCounting = 0;
  std::int64_t sum = 0;
  std::int64_t average = 0;
};

SeriesSummary SummariseSeries(const PacketStatistics& history, PacketBand band, StatisticsSeries series);
StatisticsScales ComputeStatisticsScales(const PacketStatistics& history);

// The columns of the "now" line in the day, week and year panels.
struct NowColumns {
  int day = 0;
  int week = 0;
  int year = 0;
  bool operator==(const NowColumns&) const = default;
};
NowColumns NowColumnsOf(const DateTimeRecord& now);

// How high a slot's bar is drawn: count / scale pixels, TCP/IP limited to 100.
int BarHeight(std::int32_t count, std::int32_t scale, PacketBand band);

// The buffer lines of the window's text boxes.
struct BufferFigures {
  long stationCapacity = 0;
  long stationsUsed = 0;
  long activeStations = 0;
  long messageCapacity = 0;
  long messagesUsed = 0;
  long historyBytes = 0;
  long historyBytesInUse = 0;
};
BufferFigures BufferFiguresOf(const ReceptionState& reception);
std::string StationsLine(const BufferFigures& f);
std::string ActiveStationsLine(const BufferFigures& f);
std::string MessagesLine(const BufferFigures& f);
std::string PacketBufferLine(const BufferFigures& f);

class CStatisticsWindow final : public CGraphWindow {
 public:
  CStatisticsWindow(WindowEnvironment& environment, const PacketStatistics& history, const ReceptionState& reception,
                    Clock& clock, ClockSeconds startSeconds);

  const StatisticsScales& scales() const { return scales_; }
  void DrawForPrint(Canvas& canvas, int page) override;

 private:
  void DrawBars(Canvas& canvas, PacketBand band, int colour);

  const PacketStatistics& history_;
  const ReceptionState& reception_;
  Clock& clock_;
  ClockSeconds startSeconds_;
  StatisticsScales scales_;
};

// Brings the statistics window to the front or opens one (with fresh scales).
CWindow* OpenStatisticsWindow(WindowEnvironment& environment, const PacketStatistics& history,
                              const ReceptionState& reception, Clock& clock, ClockSeconds startSeconds, int menuItem);

}  // namespace korvane
