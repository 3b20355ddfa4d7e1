/*
 * Scales weather values into chart panels, reads a time slot back out as text, and lays out the
 * display window's rows and wind rose, all checked without a screen. Values are whole numbers,
 * such as tenths of a degree; a panel's offset is the value at its bottom and its scale the units
 * per pixel. The own-chart tests put values into slots of five minutes, make a window that reads
 * them through a pointer, and then draw, click or press keys. Drawing goes to a TranscriptCanvas,
 * whose log of text lines is searched; clicks and keys are checked through the window's read-outs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "maps/transcript_canvas.hpp"
#include "ui/weather/weather_chart_window.hpp"
#include "ui/weather/weather_display_window.hpp"
#include "ui/window_environment.hpp"

namespace korvane {
namespace {

using testing::HexColour;
using testing::TranscriptCanvas;

std::string Colour(TextColour c) { return HexColour(TextPaletteColour(static_cast<int>(c))); }

TEST(WeatherChartScaling, FortyToEightyDegreesGiveScaleFourAndOffset360) {
  EXPECT_EQ(AutoScale(400, 800), (PanelScale{4, 360}));
  const PanelScale s = AutoScale(400, 800);
  // The panel covers (880 - 360) / 4 = 130 pixels, from 36.0 F at the bottom to 88.0 F at the top,
  // which leaves room on both sides of the data.
  EXPECT_EQ(s.scale * kChartPanelHeight + s.offset, 880);  // 88.0 F at the top
}

TEST(WeatherChartScaling, OwnChartFromTodayAndYesterday) {
  WeatherChartSlots chart{};
  chart[10][chart_word::kTemperature] = 400;
  chart[20][chart_word::kTemperatureYesterday] = 800;
  chart[30][chart_word::kTemperature] = -600;  // below -499: not in the minimum
  chart[40][chart_word::kRainCounter] = 250;
  chart[41][chart_word::kRainCounter] = 300;
  chart[50][chart_word::kPressure] = 10000;
  chart[51][chart_word::kPressureYesterday] = 10240;
  chart[52][chart_word::kPressure] = 12000;  // outside 8000 to 11000
  // Today's 400 and yesterday's 800 together set the temperature range, as in the test above, so
  // both days share one scale. The pressure range comes from 10000 and 10240 alone. The rain base
  // is the smallest counter that is not zero, so the bars start from 250.
  const ChartScales s = OwnChartScales(chart, ChartScales{});
  EXPECT_EQ(s.temperatureScale, 4);  // -600 is no minimum (below -499) and no maximum
  EXPECT_EQ(s.temperatureOffset, 360);
  EXPECT_EQ(s.rainBase, 250);
  EXPECT_EQ(s.pressureScale, 3);
  EXPECT_EQ(s.pressureOffset, 9940);
}

TEST(WeatherChartScaling, EmptyChartKeepsTheDefaults) {
  // A zero slot means no reading. If zeros counted, an empty chart would be scaled around 0
  // instead of keeping the defaults.
  const ChartScales s = OwnChartScales(WeatherChartSlots{}, ChartScales{});
  EXPECT_EQ(s.temperatureScale, 10);
  EXPECT_EQ(s.temperatureOffset, -300);
  EXPECT_EQ(s.pressureScale, 2);
  EXPECT_EQ(s.pressureOffset, 9500);
  EXPECT_EQ(s.rainBase, 0);
}

TEST(WeatherChartScaling, ScaleIsNeverZeroOrNegativeWhateverTheFileHolds) {
  // A minimum found only above the maximum: 1500 passes the minimum's test
  // (at least -499) but not the maximum's (below 1200); -600 the other way.
  WeatherChartSlots chart{};
  chart[0][chart_word::kTemperature] = 1500;
  chart[1][chart_word::kTemperature] = -600;
  // The minimum found is 1500 and the maximum -600, a range of -2100, from which a plain division
  // would give a negative scale.
  const ChartScales s = OwnChartScales(chart, ChartScales{});
  EXPECT_GE(s.temperatureScale, 1);
  // Filling each value with the smallest and then the largest 16-bit number leaves no usable
  // reading in between, and the scale still has to be at least 1.
  for (WeatherChartSlot& slot : chart) slot.fill(-32768);
  EXPECT_GE(OwnChartScales(chart, ChartScales{}).temperatureScale, 1);
  for (WeatherChartSlot& slot : chart) slot.fill(32767);
  EXPECT_GE(OwnChartScales(chart, ChartScales{}).temperatureScale, 1);
  // The row is the panel's bottom, 140, less the height in pixels. A value far off the panel gives
  // a row outside it, here -360, without being limited.
  EXPECT_EQ(ValueRow(kChartPanels[0], 500, 0, 0), 140 - 500);  // a zero scale divides as 1
}

TEST(WeatherChartColours, ByThirtyTwoDegrees) {
  // Temperatures are in tenths, so the colour changes at exactly 32.0 F and 0.0 F, and each limit
  // belongs to the warmer colour.
  EXPECT_EQ(TemperatureColour(320), TextColour::Red);
  EXPECT_EQ(TemperatureColour(319), TextColour::Magenta);
  EXPECT_EQ(TemperatureColour(0), TextColour::Magenta);
  EXPECT_EQ(TemperatureColour(-1), TextColour::Blue);
}

TEST(WeatherCompass, IndexAndName) {
  EXPECT_EQ(CompassIndex(0), 0);
  EXPECT_EQ(CompassIndex(360), 0);
  EXPECT_STREQ(CompassName(CompassIndex(360)), "N  ");
  // Sixteen points lie 22.5 degrees apart, so 270 / 22.5 = 12. A full circle wraps from 16 to 0,
  // and -90 counts as 270. The names are padded to three characters.
  EXPECT_EQ(CompassIndex(270), 12);
  EXPECT_STREQ(CompassName(CompassIndex(270)), "W  ");
  EXPECT_EQ(CompassIndex(-90), 12);
}

// The window keeps a pointer to chart, so a slot changed after Make is seen as well. As window is
// declared last, it is destroyed before the chart and the environment.
struct OwnChart : ::testing::Test {
  WindowEnvironment environment;
  WeatherChartSlots chart{};
  std::unique_ptr<CWeatherChartWindow> window;
  void Make() {
    // The clock returns one fixed time, so a drawing does not depend on when the test runs.
    window = std::make_unique<CWeatherChartWindow>(
        environment, WeatherChartSource{&chart, nullptr, -1, [] { return DateTimeRecord{2026, 12, 18, 12, 0, 0, 6}; }});
  }
  TranscriptCanvas Draw() {
    TranscriptCanvas canvas;
    window->DoUpdate(canvas, Rect{.top = 0, .left = 0, .bottom = 400, .right = 620});
    return canvas;
  }
  static bool Has(const TranscriptCanvas& c, const std::string& line) {
    return std::find(c.log.begin(), c.log.end(), line) != c.log.end();
  }
};

TEST_F(OwnChart, TitleAndKind) {
  Make();
  EXPECT_EQ(window->title(), "Weather Chart");
  EXPECT_EQ(window->subKind(), FourCC("WXCG"));
}

TEST_F(OwnChart, SeventyMilesAnHourDraws129Pixels) {
  chart[100][chart_word::kWindSpeed] = 70;
  Make();
  const TranscriptCanvas c = Draw();
  // Wind panel: left 20, bottom 330; the bar from the bottom up 129 pixels.
  EXPECT_TRUE(Has(c, "line 120,201 " + Colour(TextColour::Blue) + " w1"));
  // At two pixels a mile the bar would be 140 long and end at 330 - 140 = 190, which is more than
  // the panel's 130 pixels.
  EXPECT_FALSE(Has(c, "line 120,190 " + Colour(TextColour::Blue) + " w1"));
}

TEST_F(OwnChart, TemperatureBarsByTheirColour) {
  chart[10][chart_word::kTemperature] = 319;
  chart[11][chart_word::kTemperature] = 320;
  chart[12][chart_word::kTemperature] = -1;
  chart[13][chart_word::kTemperature] = 0;
  Make();
  const ChartScales s = window->scales();
  const TranscriptCanvas c = Draw();
  auto barTo = [&](int slot, int tenths, TextColour colour) {
    // The expected row comes from ValueRow and the window's own scales, so these checks are about
    // column and colour, not about the scaling.
    return "line " + std::to_string(20 + slot) + "," + std::to_string(ValueRow(kChartPanels[0], tenths, s.temperatureOffset, s.temperatureScale)) + " " +
           Colour(colour) + " w1";
  };
  EXPECT_TRUE(Has(c, barTo(10, 319, TextColour::Magenta)));
  EXPECT_TRUE(Has(c, barTo(11, 320, TextColour::Red)));
  EXPECT_TRUE(Has(c, barTo(12, -1, TextColour::Blue)));
  // Slot 13 lies at 20 + 13 = 33. A reading of 0 would be magenta by the colour rule, so a magenta
  // line in that column would mean that the empty slot was drawn.
  for (const std::string& line : c.With("line 33,")) {
    EXPECT_EQ(line.find(Colour(TextColour::Magenta)), std::string::npos) << "a slot of exactly 0 is not drawn";
  }
}

TEST_F(OwnChart, SlotReadOutOfRainTotalAndNorth) {
  chart[100][chart_word::kRainCounter] = 1234;
  chart[100][chart_word::kWindDirection] = 360;
  chart[100][chart_word::kTemperature] = 700;
  chart[100][chart_word::kTemperatureLow] = 650;
  chart[100][chart_word::kTemperatureHigh] = 720;
  chart[100][chart_word::kTemperatureYesterday] = 600;
  Make();
  // Slot 100 is 100 x 5 = 500 minutes after midnight, 08:20. One click fills the texts of all
  // panels, not just the one clicked. For 70 F, (70 x 5 - 160) / 9 gives 21 C, and the delta is 70
  // less yesterday's 60. Rain is in hundredths of an inch.
  window->DoContentClick(Point{20 + 100, 50});
  EXPECT_EQ(window->selectedPanel(), ChartPanel::Temperature);
  EXPECT_TRUE(window->tracking());
  EXPECT_EQ(window->readOut(ChartPanel::Temperature)[0], "08:20");
  EXPECT_EQ(window->readOut(ChartPanel::Temperature)[1], " 70 F   21 C");
  EXPECT_EQ(window->readOut(ChartPanel::Temperature)[2], "Lo 65 F Hi 72 F Yest  60 F (Delta 10 F)");
  EXPECT_EQ(window->readOut(ChartPanel::Rain)[1], "Total 12.34 Inches   Rate 0 Inches");
  EXPECT_EQ(window->readOut(ChartPanel::Wind)[1], "Wind   0 mph  360  N   ");
  window->DoMouseUp();
  EXPECT_FALSE(window->tracking());
  EXPECT_EQ(window->readOut(ChartPanel::Rain)[1], "Total 12.34 Inches   Rate 0 Inches");  // the texts stay
}

TEST_F(OwnChart, ClickOutsideThePanelsDoesNothing) {
  Make();
  // Row 50 is inside the temperature panel, as the test above shows, so it is the column 318 that
  // misses.
  window->DoContentClick(Point{318, 50});
  EXPECT_EQ(window->selectedPanel(), ChartPanel::None);
  EXPECT_FALSE(window->tracking());
}

TEST_F(OwnChart, LevelReadOutWithControl) {
  Make();
  environment.modifiers.control = true;
  window->DoContentClick(Point{40, 140 - 50});  // 50 pixels above the temperature panel's bottom
  const ChartScales s = window->scales();
  // With control held the read-out follows the height of the pointer, not a slot. With the empty
  // chart's scale of 10 and offset of -300, 50 pixels are 200 tenths, or 20 F, and (100 - 160) / 9
  // is cut towards zero to -6 C.
  const int f = static_cast<int>((50 * s.temperatureScale + s.temperatureOffset) * 0.1);
  char expected[32];
  std::snprintf(expected, sizeof expected, "%3d F  %3d C", f, (f * 5 - 160) / 9);
  EXPECT_EQ(window->readOut(ChartPanel::Temperature)[2], expected);
  EXPECT_EQ(window->cursor(), ChartCursor::Horizontal);
}

TEST_F(OwnChart, ZeroingKeysAndScalingAgain) {
  chart[5][chart_word::kTemperature] = 700;
  chart[5][chart_word::kWindSpeed] = 12;
  Make();
  // Z only arms the next key, in either case of letter. T then clears the temperatures and uses
  // the arming up, which is why the W further down changes nothing. A second Z straight after the
  // first scales the chart again from the slots as they now stand.
  EXPECT_EQ(window->DoKeyDown('z'), KeyHandling::Handled);
  window->DoKeyDown('t');
  EXPECT_EQ(chart[5][chart_word::kTemperature], 0);
  EXPECT_EQ(chart[5][chart_word::kWindSpeed], 12);
  EXPECT_EQ(window->readOut(ChartPanel::Temperature)[0], "Temperature Values Zeroed");
  window->DoKeyDown('W');  // no "Z" just before
  EXPECT_EQ(chart[5][chart_word::kWindSpeed], 12);
  chart[5][chart_word::kTemperature] = 400;
  chart[6][chart_word::kTemperature] = 800;
  window->DoKeyDown('Z');
  window->DoKeyDown('Z');
  EXPECT_EQ(window->scales().temperatureScale, 4);
  EXPECT_EQ(window->scales().temperatureOffset, 360);
}

TEST(StationChart, TitleAndItsReadOuts) {
  WindowEnvironment environment;
  StationTable stations(8);
  Station& s = stations[stations.Claim("W1XYZ")];
  s.buffers.weatherHistory.assign(kWeatherHistoryBytes, 0);
  auto put = [&s](std::size_t slot, std::size_t value, std::int16_t v) {
    // The history is a flat row of bytes: each slot has kWeatherHistoryValues numbers of two
    // bytes, low byte first.
    const std::size_t at = (slot * kWeatherHistoryValues + value) * 2;
    s.buffers.weatherHistory[at] = static_cast<std::uint8_t>(v & 0xFF);
    s.buffers.weatherHistory[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
  };
  put(12, 0, 70);
  put(12, 1, 1234);
  put(12, 6, 10);
  put(12, 7, 90);
  put(12, 10, 10132);
  CWeatherChartWindow window(environment, WeatherChartSource{nullptr, &stations, 0, {}});
  EXPECT_EQ(window.title(), "W1XYZ Weather Data");
  EXPECT_EQ(window.subKind(), FourCC("SWXC"));
  window.DoContentClick(Point{20 + 12, 60});
  EXPECT_EQ(window.readOut(ChartPanel::Temperature)[0], "01:00");
  // The station's temperature is stored in whole degrees, unlike the tenths of the own chart, so
  // 70 means 70 F. Pressure is still in tenths of a millibar, and the inches are cut, not rounded.
  EXPECT_EQ(window.readOut(ChartPanel::Temperature)[1], " 70 F   21 C");
  EXPECT_EQ(window.readOut(ChartPanel::Rain)[1], "Total  12.34 Inches");
  EXPECT_EQ(window.readOut(ChartPanel::Wind)[1], "Wind  10 mph   90");
  EXPECT_EQ(window.readOut(ChartPanel::Pressure)[1], "1013 mb  29 in");
  window.DoMouseUp();
  environment.modifiers.control = true;
  window.DoContentClick(Point{20 + 12, 60});
  EXPECT_EQ(window.readOut(ChartPanel::Temperature), (PanelReadOut{"time", "Not", "Finished"}));
}

TEST(WeatherDisplay, RowsOfTheValues) {
  OwnWeatherValues w;
  w.temperature = 655;
  w.temperatureHigh = 720;
  w.temperatureLow = -15;
  w.insideTemperature = 700;
  w.pressure = 10132;
  w.pressureTrend = 1;
  w.windSpeed = 12;
  w.windDirection = 360;
  w.windPeak = 25;
  w.windPeakDirection = 270;
  w.rainCounter = 1234;
  w.humidity = 55;
  w.insideHumidity = 40;
  const auto rows = WeatherDisplayRows(w);
  // Tenths are cut off, not rounded: 655 shows as 65, and -15 as -1. The "o" stands where the
  // degree sign is drawn.
  EXPECT_EQ(rows[0].text, "T   65oF");
  EXPECT_EQ(rows[1].text, "TH  72oF");
  EXPECT_EQ(rows[2].text, "TL  -1oF");
  EXPECT_EQ(rows[3].text, "Ti  70oF");
  EXPECT_EQ(rows[4].text, "P>1013.2");
  // The two wind rows carry a compass index for an icon, 0 for 360 degrees and 12 for 270, and
  // their text is two characters shorter to leave room for it.
  EXPECT_EQ(rows[5], (WeatherDisplayRow{0, "    12"}));
  EXPECT_EQ(rows[6], (WeatherDisplayRow{12, "H   25"}));
  EXPECT_EQ(rows[7].text, "R  12.34");
  EXPECT_EQ(rows[8].text, "hp    55");
  EXPECT_EQ(rows[9].text, "hpi   40");
}

TEST(WeatherDisplay, DrawsGlyphIconsAndTheWindRose) {
  WindowEnvironment environment;
  OwnWeatherValues w;
  w.temperature = 655;
  w.windDirection = 0;
  WeatherChartSlots chart{};
  chart[0][chart_word::kWindSpeed] = 10;
  chart[0][chart_word::kWindDirection] = 90;
  CWeatherDisplayWindow window(environment, WeatherDisplaySource{&w, &chart, [] { return 5; }});
  EXPECT_EQ(window.title(), "Weather Display");
  TranscriptCanvas c;
  window.DoUpdate(c, Rect{.top = 0, .left = 0, .bottom = 460, .right = 255});
  EXPECT_NE(c.First("text 'Davis'"), -1);
  // Row 1 "T   65oF": T, three spaces, 6, 5, the degree sign, F.
  const std::vector<std::string> icons = c.With("icon ");
  ASSERT_GE(icons.size(), 8u);
  // Glyphs are 32 pixels in size but only 16 apart, so the fifth starts at 10 + 4 x 16 = 74.
  // Blanks are drawn as icons too, which is why the 6 has index 4.
  EXPECT_EQ(icons[0], "icon 20017 10,40 32");
  EXPECT_EQ(icons[4], "icon 20006 74,40 32");
  EXPECT_EQ(icons[6], "icon 20011 106,40 32");
  EXPECT_EQ(icons[7], "icon 20013 122,40 32");
  EXPECT_NE(c.First("icon 20100 10,235 32"), -1);  // row 6: direction 0 is north
  // The wind line: 20 pixels east of the centre (200, 90).
  EXPECT_NE(c.First("line 220,90 " + Colour(TextColour::Blue)), -1);
  EXPECT_EQ(WeatherGlyphIcon('W'), 20019);
  // A character without a glyph of its own gets the icon 20099.
  EXPECT_EQ(WeatherGlyphIcon('?'), 20099);
  EXPECT_STREQ(WeatherStationTypeName(9), "RS WX-200");
  EXPECT_STREQ(WeatherStationTypeName(0), "Unused");
}

}  // namespace
}  // namespace korvane
