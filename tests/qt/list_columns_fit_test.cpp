// The station lists' columns with the real list font: each column is wide
// enough for its title and for its widest usual value, and a nine-character
// call with SSID fits its call column.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <string>

#include "qt/qt_canvas.hpp"
#include "ui/lists/list_columns.hpp"
#include "ui/lists/list_view.hpp"
#include "ui/lists/station_list.hpp"

namespace korvane {
namespace {

TEST(ListColumnsFit, TitlesAndCallsFitTheirColumns) {
  QImage image(16, 16, QImage::Format_RGB32);
  QtCanvas canvas(image);
  canvas.TextSize(12);
  const int call = canvas.TextWidth("WA7ABC-15");
  for (const StationListMember& member : StationListMembers()) {
    for (std::size_t i = 0; i < member.columns.size(); ++i) {
      const StationListColumn& column = member.columns[i];
      const int room = column.width - kColumnTitleInset - 2 - (i == 0 ? kListLeftMargin : 0);
      if (column.title != nullptr && column.title[0] != '\0') {
        EXPECT_GE(room, canvas.TextWidth(column.title)) << member.title << ": \"" << column.title << "\"";
      }
      const bool callColumn = column.cell == StationCell::Call || column.cell == StationCell::WeatherCall ||
                              column.cell == StationCell::HeardPlace;
      if (callColumn) {
        EXPECT_GE(room, call) << member.title << ": the call column";
      }
    }
    // The last column with a value has a title.
    const auto last = std::find_if(member.columns.rbegin(), member.columns.rend(),
                                   [](const StationListColumn& c) { return c.cell != StationCell::Blank; });
    ASSERT_NE(last, member.columns.rend());
    EXPECT_TRUE(last->title != nullptr && last->title[0] != '\0')
        << member.title << ": a value under no title";
  }
}

}  // namespace
}  // namespace korvane
