/*
 * Draws the packet counts as one-pixel bars in three panels and the buffer figures as text. The
 * scales are worked out once, from the band averages, when the window is constructed; each drawing
 * then reads the history, the reception state and the clock again. Bars, time line and figures
 * therefore follow the program while the counts per pixel stay as they were at opening.
 */
#include "app/statistics/statistics_window.hpp"

#include <algorithm>
#include <cstdio>

#include "platform/date_text.hpp"
#include "ui/graph/chart_frame.hpp"
#include "ui/window_environment.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {

constexpr PacketBand kBands[] = {PacketBand::Vhf, PacketBand::Hf, PacketBand::TcpIp};

int SlotsOf(StatisticsSeries series) {
  switch (series) {
    case StatisticsSeries::FiveMinute: return kFiveMinuteSlotCount;
    case StatisticsSeries::Hourly: return kHourlySlotCount;
    case StatisticsSeries::Daily: return kDailySlotCount;
  }
  return 0;
}

// rect refers to a panel constant with static lifetime, and scale is a pointer to member, so one
// constant table serves any window's own scales_.
struct Panel {
  const Rect& rect;
  StatisticsSeries series;
  std::int32_t StatisticsScales::*scale;
};

// DrawForPrint indexes this table together with its columns array, so both must keep the order
// day, week, year.
constexpr Panel kPanels[] = {{kDayPanel, StatisticsSeries::FiveMinute, &StatisticsScales::day},
                             {kWeekPanel, StatisticsSeries::Hourly, &StatisticsScales::week},
                             {kYearPanel, StatisticsSeries::Daily, &StatisticsScales::year}};

std::string Figures(const char* format, long maximum, long current) {
  char text[96];
  std::snprintf(text, sizeof text, format, maximum, current);
  return text;
}

void FramedTextBox(Canvas& canvas, std::string_view text, const Rect& box) {
  canvas.TextBox(text, box);
  canvas.FrameRect(Rect{.top = box.top - 1, .left = box.left - 1, .bottom = box.bottom + 1, .right = box.right + 1});
}

}  // namespace

// Slots without a count are left out of the average, so quiet times do not pull it down: counts 0,
// 10 and 20 give sum 30 over 2 slots, average 15 rather than 10. The sum is 64 bits wide because
// many 32-bit counts can exceed 32 bits.
SeriesSummary SummariseSeries(const PacketStatistics& history, PacketBand band, StatisticsSeries series) {
  SeriesSummary s;
  for (int slot = 0; slot < SlotsOf(series); ++slot) {
    const std::int32_t c = history.Count(band, series, slot);
    s.maximum = std::max(s.maximum, c);
    if (c == 0) continue;
    ++s.slotsCounting;
    s.sum += c;
  }
  // A series without counts would divide by zero; it gets average 0 instead.
  s.average = s.slotsCounting == 0 ? 0 : s.sum / s.slotsCounting;
  return s;
}

// The starting values are floors: 375, 4500 and 108000 divided by 75 give scales of at least 5, 60
// and 1440 counts per pixel, so no scale is ever 0. A largest day-panel average of 750 gives 10,
// and a slot of 750 is then 75 pixels high.
StatisticsScales ComputeStatisticsScales(const PacketStatistics& history) {
  std::int64_t day = kSmallestDayCount;
  std::int64_t week = kSmallestWeekCount;
  std::int64_t year = kSmallestYearCount;
  for (PacketBand band : kBands) {
    day = std::max(day, SummariseSeries(history, band, StatisticsSeries::FiveMinute).average);
    week = std::max(week, SummariseSeries(history, band, StatisticsSeries::Hourly).average);
    year = std::max(year, SummariseSeries(history, band, StatisticsSeries::Daily).average);
  }
  // The busiest TCP/IP day also counts as a year figure, so at opening its bar is no higher than
  // 75 pixels.
  year = std::max<std::int64_t>(year, SummariseSeries(history, PacketBand::TcpIp, StatisticsSeries::Daily).maximum);
  // The largest average is a 32-bit count, so the scales fit 32 bits again.
  return StatisticsScales{static_cast<std::int32_t>(day / kAverageSlotPixels),
                          static_cast<std::int32_t>(week / kAverageSlotPixels),
                          static_cast<std::int32_t>(year / kAverageSlotPixels)};
}

// Division drops the odd minutes: 14:37 gives 7 + 168 = 175 in the day panel. Day of week 4 at
// that hour gives 3 * 24 + 14 = 86, and day 5 of month 3 gives 2 * 32 + 5 = 69, as each month
// takes 32 columns. The weekday and month must count from 1.
NowColumns NowColumnsOf(const DateTimeRecord& now) {
  return NowColumns{now.minute / 5 + now.hour * 12, (now.dayOfWeek - 1) * 24 + now.hour,
                    (now.month - 1) * 32 + now.day};
}

// The division rounds down, so at scale 5 a count of 4 has height 0 and a count of 1000 has 200,
// or 100 for TCP/IP. The first test also keeps a zero scale from dividing.
int BarHeight(std::int32_t count, std::int32_t scale, PacketBand band) {
  if (count <= 0 || scale <= 0) return 0;
  const std::int32_t height = count / scale;
  return band == PacketBand::TcpIp ? std::min(height, kTcpIpBarLimit) : height;
}

BufferFigures BufferFiguresOf(const ReceptionState& reception) {
  BufferFigures f;
  f.stationCapacity = static_cast<long>(reception.stations.capacity());
  f.stationsUsed = static_cast<long>(reception.stations.usedCount());
  f.activeStations = static_cast<long>(
      std::count_if(reception.stations.begin(), reception.stations.end(), [](const Station& s) { return s.inUse(); }));
  f.messageCapacity = static_cast<long>(reception.messages.capacity());
  f.messagesUsed = static_cast<long>(reception.messages.FirstFree());
  f.historyBytes = static_cast<long>(reception.history.size());
  f.historyBytesInUse = static_cast<long>(reception.history.fillCount());
  return f;
}

// The labels of the four lines are padded to the same 17 characters so that the figures stand
// under each other in a fixed-width font.
std::string StationsLine(const BufferFigures& f) {
  return Figures(" Stations        %5ld   %5ld", f.stationCapacity, f.stationsUsed);
}
std::string ActiveStationsLine(const BufferFigures& f) {
  return Figures(" Active Stations %5ld   %5ld", f.stationCapacity, f.activeStations);
}
std::string MessagesLine(const BufferFigures& f) {
  return Figures(" Messages        %5ld   %5ld", f.messageCapacity, f.messagesUsed);
}
std::string PacketBufferLine(const BufferFigures& f) {
  return Figures(" Packet Buffer   %5ld K %5ld K", f.historyBytes / 1024, f.historyBytesInUse / 1024);
}

CStatisticsWindow::CStatisticsWindow(WindowEnvironment& environment, const PacketStatistics& history,
                                     const ReceptionState& reception, Clock& clock, ClockSeconds startSeconds)
    : CGraphWindow(environment, kStatisticsWindowTitle, kSubStatistics),
      history_(history),
      reception_(reception),
      clock_(clock),
      startSeconds_(startSeconds),
      scales_(ComputeStatisticsScales(history)) {}

void CStatisticsWindow::DrawBars(Canvas& canvas, PacketBand band, int colour) {
  canvas.ForeColour(colour);
  for (const Panel& panel : kPanels) {
    const std::int32_t scale = scales_.*panel.scale;
    // A column outside the panel is never drawn, even if a series has more slots than the panel
    // has pixels.
    const int slots = std::min(SlotsOf(panel.series), panel.rect.width());
    for (int s = 0; s < slots; ++s) {
      const std::int32_t c = history_.Count(band, panel.series, s);
      if (c <= 0) continue;
      const int x = panel.rect.left + s;
      canvas.MoveTo(x, panel.rect.bottom);
      canvas.LineTo(x, panel.rect.bottom - BarHeight(c, scale, band));
    }
  }
}

void CStatisticsWindow::DrawForPrint(Canvas& canvas, int) {
  canvas.TextSize(fontSize_);
  DrawChartFrame(canvas, kDayPanel, "Day", ChartScale::Hours, kStatisticsGridDivisions, fontSize_);
  DrawChartFrame(canvas, kWeekPanel, "Wk", ChartScale::WeekDays, kStatisticsGridDivisions, fontSize_);
  DrawChartFrame(canvas, kYearPanel, "Year", ChartScale::Months, kStatisticsGridDivisions, fontSize_);

  // The bands share the same columns, so a later bar covers an earlier one: HF lies over VHF and
  // VHF over TCP/IP, and the lower layers show only where they are taller.
  DrawBars(canvas, PacketBand::TcpIp, static_cast<int>(TextColour::Green));
  DrawBars(canvas, PacketBand::Vhf, static_cast<int>(TextColour::Blue));
  DrawBars(canvas, PacketBand::Hf, static_cast<int>(TextColour::Red));

  canvas.ForeColourRgb(kBrushBlack);
  // Inverting keeps the time line visible over bars and background alike; the mode must go back to
  // Copy before the text boxes are drawn.
  canvas.SetPenMode(PenMode::Invert);
  const NowColumns now = NowColumnsOf(clock_.CurrentTime());
  const int columns[] = {now.day, now.week, now.year};
  for (std::size_t i = 0; i < std::size(kPanels); ++i) {
    const Rect& r = kPanels[i].rect;
    canvas.MoveTo(r.left + columns[i], r.top);
    canvas.LineTo(r.left + columns[i], r.bottom);
  }
  canvas.SetPenMode(PenMode::Copy);

  const BufferFigures f = BufferFiguresOf(reception_);
  const std::string start = " Start Date/Time  " + DateText(startSeconds_, DateStyle::FullNames) + "  " +
                            TimeText(startSeconds_, WithSeconds::Yes);
  FramedTextBox(canvas, start, Rect{.top = 5, .left = 10, .bottom = 17, .right = 350});
  FramedTextBox(canvas, " Buffer Sizes   Maximum Current", Rect{.top = 200, .left = 400, .bottom = 212, .right = 600});
  FramedTextBox(canvas, StationsLine(f), Rect{.top = 220, .left = 400, .bottom = 232, .right = 600});
  FramedTextBox(canvas, ActiveStationsLine(f), Rect{.top = 240, .left = 400, .bottom = 252, .right = 600});
  FramedTextBox(canvas, MessagesLine(f), Rect{.top = 260, .left = 400, .bottom = 272, .right = 600});
  FramedTextBox(canvas, PacketBufferLine(f), Rect{.top = 320, .left = 400, .bottom = 332, .right = 600});

  canvas.FrameRect(portRect_);
}

CWindow* OpenStatisticsWindow(WindowEnvironment& environment, const PacketStatistics& history,
                              const ReceptionState& reception, Clock& clock, ClockSeconds startSeconds, int menuItem) {
  if (CWindow* open = environment.registry.FindWindow(kKindGraph, kSubStatistics, {}, BringToFront::Yes)) return open;
  auto window = std::make_unique<CStatisticsWindow>(environment, history, reception, clock, startSeconds);
  window->SetMenuItem(menuItem);
  return OpenWindow(std::move(window));
}

}  // namespace korvane
