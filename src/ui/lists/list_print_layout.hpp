// The pages of a printed list. A printed page is laid out in units of 1/72
// inch: a page header (title, page number, date and a rule), on the first
// page the list's header strip, the column titles when there are any, then
// the lines one below the other. A new page starts when the next line would
// pass the page height minus one line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock_seconds.hpp"

namespace korvane {

inline constexpr double kInchPerMillimetre = 0.03937;
inline constexpr int kPrintUnitsPerInch = 72;
inline constexpr int kMinimumPrintLineHeight = 10;
inline constexpr int kMaximumPrintPages = 9999;
inline constexpr int kPrintTitleSize = 12;
inline constexpr int kPrintDateSize = 9;
inline constexpr int kPrintPageNumberFromRight = 25;
inline constexpr int kPrintDateFromLeft = 15;
inline constexpr int kPrintHeaderBaseline = 14;
inline constexpr int kPrintRuleBelowHeader = 4;

// A device length in millimetres as print units (1/72 inch), truncated.
int PrintUnitsFromMillimetres(double millimetres);

struct PrintGeometry {
  int pageHeight = 0;         // units
  int headerStripHeight = 0;  // the list's header strip, on page 1 only
  int titleRowHeight = 0;     // 0 when the list has no column titles
  int lineHeight = kMinimumPrintLineHeight;
};

struct PrintPage {
  int number = 1;
  std::int32_t firstLine = 0;
  std::int32_t lineCount = 0;
  int stripTop = 0;   // where the header strip goes (page 1)
  int titleTop = 0;   // where the column titles go
  int bodyTop = 0;    // top of the first line
  bool withHeaderStrip = false;
  bool operator==(const PrintPage&) const = default;
};

// The top of the page body below the page header.
inline constexpr int kPrintPageHeaderHeight = kPrintHeaderBaseline + kPrintRuleBelowHeader + 4;

// The pages for a list of `lineCount` lines (at least one page, at least one
// line a page, at most 9999 pages).
std::vector<PrintPage> PaginateList(const PrintGeometry& geometry, std::int32_t lineCount);

// Today's date on a printed page: "%d/%02d/%04d", month/day/year.
std::string PrintDateText(const DateTimeRecord& now);

}  // namespace korvane
