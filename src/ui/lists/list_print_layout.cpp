/*
 * Divides a list into pages by stacking header, strip, titles and lines downwards from the top of
 * each page.
 */
#include "ui/lists/list_print_layout.hpp"

#include <algorithm>
#include <cstdio>

namespace korvane {

int PrintUnitsFromMillimetres(double millimetres) {
  // Truncation can lose a unit: 25.4 mm gives 71, not 72.
  return static_cast<int>(millimetres * kInchPerMillimetre * kPrintUnitsPerInch);
}

std::vector<PrintPage> PaginateList(const PrintGeometry& geometry, std::int32_t lineCount) {
  const int lineHeight = std::max(geometry.lineHeight, kMinimumPrintLineHeight);
  const int limit = geometry.pageHeight - lineHeight;
  std::vector<PrintPage> pages;
  std::int32_t next = 0;
  do {
    PrintPage page;
    page.number = static_cast<int>(pages.size()) + 1;
    page.firstLine = next;
    int y = kPrintPageHeaderHeight;
    page.withHeaderStrip = page.number == 1 && geometry.headerStripHeight > 0;
    page.stripTop = y;
    if (page.withHeaderStrip) y += geometry.headerStripHeight;
    page.titleTop = y;
    y += geometry.titleRowHeight;
    page.bodyTop = y;
    // The first line is placed even if it does not fit, so each page advances. With page height
    // 700, line height 10 and no strip or titles, lines run from 22 to at most 690, which makes
    // 66.
    while (next < lineCount && (page.lineCount == 0 || y + lineHeight <= limit)) {
      ++page.lineCount;
      ++next;
      y += lineHeight;
    }
    pages.push_back(page);
  } while (next < lineCount && static_cast<int>(pages.size()) < kMaximumPrintPages);
  return pages;
}

std::string PrintDateText(const DateTimeRecord& now) {
  char text[32];
  std::snprintf(text, sizeof text, "%d/%02d/%04d", now.month, now.day, now.year);
  return text;
}

}  // namespace korvane
