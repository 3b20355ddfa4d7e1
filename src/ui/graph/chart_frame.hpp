// The frame drawn around every statistics panel: an outline one pixel
// outside the panel, the title in a box below it, labels along the bottom
// and light grey grid lines across.
#pragma once

#include <string_view>

#include "platform/canvas.hpp"

namespace korvane {

// What the labels along a panel's bottom count.
enum class ChartScale : int {
  Hours = 1,        // "00", "02" ... "22"
  WeekDays = 2,     // S M T W T F S
  MonthDays = 3,    // 2, 4 ... 30
  Months = 4,       // "Jan" ... "Dec"
  Hundreds = 5,     // 0, 100, 200 ...
  SixtyFours = 6,   // 0, 64, 128 ...
};

inline constexpr Rgb kChartGridGrey = RgbFrom16(0xD000, 0xD000, 0xD000);
inline constexpr int kChartTitleTop = 22;      // the title box, below the panel's bottom
inline constexpr int kChartTitleBottom = 37;
inline constexpr int kChartLabelBaseline = 10;
inline constexpr int kChartTitleSize = 12;

// Draws the frame of panel `r`; `fontSize` is the window's label size and
// `divisions` the number of grid bands (0: no grid).
void DrawChartFrame(Canvas& canvas, const Rect& r, std::string_view title, ChartScale scale, int divisions,
                    int fontSize);

}  // namespace korvane
