#include "maps/station_plotting.hpp"

#include <gtest/gtest.h>

#include "core/coordinates.hpp"
#include "maps/map_palette.hpp"
#include "maps/transcript_canvas.hpp"

namespace korvane {
namespace {

using testing::HexColour;
using testing::TranscriptCanvas;

// A 400 x 400 view, 10 units a pixel, around 45 N 90 W: 4000 units wide
// (well under 3400 miles).
MapView CloseView() {
  MapView view;
  view.SetContent({.top = 0, .left = 0, .bottom = 400, .right = 400});
  const InternalPoint c = PointFromDegrees(45, -90);
  view.SetEdges(c.x - 2000, c.x + 2000, c.y - 2000, c.y + 2000);
  return view;
}

Station MakeStation(const char* call, int h, int v, const MapView& view) {
  Station s;
  s.callsign = call;
  s.status = StationStatus::InUse;
  s.viewValue = -1;
  s.symbolTable = '/';
  s.symbolCode = '>';
  s.longitude = view.left() + h * view.xScale();
  s.latitude = view.top() + v * view.yScale();
  return s;
}

bool DrewText(const TranscriptCanvas& c, const std::string& text) {
  for (const auto& l : c.With("text '" + text + "'")) (void)l;
  return !c.With("text '" + text + "'").empty();
}

TEST(StationFilter, SwitchesAndMenuChoices) {
  struct Case {
    const char* name;
    StationFilter filter;
    bool all, flagged, tracked, weather, direct;
  };
  const Case cases[] = {
      {"All", StationFilter::All, true, true, true, true, true},
      {"Flagged", StationFilter::Flagged, false, true, false, false, false},
      {"Tracked", StationFilter::Tracked, false, false, true, false, false},
      {"Weather", StationFilter::Weather, false, false, false, true, false},
      {"Direct", StationFilter::Direct, false, false, false, false, true},
  };
  for (const Case& c : cases) {
    StationDisplayOptions o;
    SetStationFilter(o, c.filter);
    EXPECT_EQ(o.allStations, c.all) << c.name;
    EXPECT_EQ(o.flaggedOnly, c.flagged) << c.name;
    EXPECT_EQ(o.trackedOnly, c.tracked) << c.name;
    EXPECT_EQ(o.weatherOnly, c.weather) << c.name;
    EXPECT_EQ(o.directOnly, c.direct) << c.name;
    EXPECT_TRUE(FilterItemChecked(o, c.filter)) << c.name;
  }
  StationDisplayOptions o;
  ChooseStationFilter(o, StationFilter::Weather);
  EXPECT_TRUE(FilterItemChecked(o, StationFilter::Weather));
  EXPECT_FALSE(FilterItemChecked(o, StationFilter::All));
  ChooseStationFilter(o, StationFilter::Weather);  // already in force: back to all
  EXPECT_TRUE(o.allStations);
  EXPECT_FALSE(FilterItemChecked(o, StationFilter::Weather));
}

TEST(StationFilter, WhoPassesWhichFilter) {
  Station plain, flagged, tracked, weather, storm, direct, moving;
  flagged.flaggedFlag = 'F';
  tracked.trackFlag = 'T';
  weather.weatherTime = 100;
  storm.stormTime = 100;
  direct.viewBytes[kDirectMarkByte] = 1;
  moving.movementAlarm = 'A';
  struct Case {
    const char* name;
    StationFilter filter;
    std::vector<const Station*> pass;
  };
  const std::vector<const Station*> everyone = {&plain, &flagged, &tracked, &weather, &storm, &direct, &moving};
  const Case cases[] = {
      {"All", StationFilter::All, everyone},
      {"Flagged", StationFilter::Flagged, {&flagged}},
      {"Tracked", StationFilter::Tracked, {&tracked}},
      {"Weather", StationFilter::Weather, {&weather, &storm}},
      {"Direct", StationFilter::Direct, {&direct}},
  };
  for (const Case& c : cases) {
    StationDisplayOptions o;
    SetStationFilter(o, c.filter);
    for (const Station* s : everyone) {
      const bool expected = std::find(c.pass.begin(), c.pass.end(), s) != c.pass.end();
      EXPECT_EQ(StationPassesFilter(*s, o), expected) << c.name;
    }
  }
}

TEST(DrawStation, FlaggedOnlyHidesAnUnflaggedWeatherStationAndItCannotBeClicked) {
  const MapView view = CloseView();
  StationTable table(4);
  const int i = table.Claim("WX1");
  table[i] = MakeStation("WX1", 100, 100, view);
  table[i].weatherTime = 50;
  table[i].symbolCode = '_';
  StationDisplayOptions o;
  ChooseStationFilter(o, StationFilter::Flagged);
  TranscriptCanvas canvas;
  DrawStations(canvas, view, table, o, 1000);
  EXPECT_EQ(table[i].firstUse, 0);
  EXPECT_FALSE(DrewText(canvas, "WX1"));
  EXPECT_EQ(FindStationAt(table, view, {100, 100}, -1), -1);
  SetStationFilter(o, StationFilter::All);
  DrawStations(canvas, view, table, o, 1000);
  EXPECT_EQ(table[i].firstUse, 1);
  EXPECT_EQ(FindStationAt(table, view, {103, 97}, -1), i);
}

TEST(DrawStation, PositionZeroIsNeverDrawn) {
  const MapView view = CloseView();
  Station s = MakeStation("N0POS", 50, 50, view);
  s.latitude = 0;
  TranscriptCanvas canvas;
  DrawStation(canvas, view, s, StationDisplayOptions{}, WithIcon::Yes, 0);
  EXPECT_TRUE(canvas.log.empty());
}

TEST(DrawStation, CallSignPositionsFollowTheStationOrTheWindow) {
  const MapView view = CloseView();
  StationDisplayOptions o;
  o.stationLabelPos = 3;
  Station own = MakeStation("K1ABC", 200, 200, view);  // -1: the window's position 3
  TranscriptCanvas canvas;
  DrawStation(canvas, view, own, o, WithIcon::Yes, 0);
  // Position 3: the call ends 7 pixels left of the symbol (width 6 x 5 = 30).
  EXPECT_FALSE(canvas.With("text 'K1ABC' 163,204 #000000").empty());
  Station none = MakeStation("K1NONE", 100, 100, view);
  none.viewValue = 0;
  TranscriptCanvas quiet;
  DrawStation(quiet, view, none, o, WithIcon::Yes, 0);
  EXPECT_FALSE(DrewText(quiet, "K1NONE"));
  // Position 1 draws with a halo: four white copies first.
  Station one = MakeStation("W1", 100, 100, view);
  one.viewValue = 1;
  TranscriptCanvas halo;
  DrawStation(halo, view, one, o, WithIcon::Yes, 0);
  const auto texts = halo.With("text 'W1'");
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[0], "text 'W1' 111,103 #ffffff");
  EXPECT_EQ(texts[4], "text 'W1' 112,104 #000000");
}

TEST(DrawStation, NoCallSignsOnViewsWiderThan3400Miles) {
  MapView view;
  view.SetContent({.top = 0, .left = 0, .bottom = 400, .right = 800});
  view.SetEdges(0, kXMax, 0, kYMax);
  ASSERT_GE(view.labelRangeBase(), 1700);
  Station s = MakeStation("FAR", 100, 100, view);
  TranscriptCanvas canvas;
  DrawStation(canvas, view, s, StationDisplayOptions{}, WithIcon::Yes, 0);
  EXPECT_FALSE(DrewText(canvas, "FAR"));
  EXPECT_FALSE(canvas.log.empty());  // the symbol still is drawn
}

TEST(DrawStation, CourseLineOnlyWithSpeed) {
  const MapView view = CloseView();
  Station s = MakeStation("CAR", 100, 100, view);
  s.course = 90;
  s.speed = 0;
  TranscriptCanvas still;
  StationDisplayOptions o;
  o.callSigns = false;
  DrawStation(still, view, s, o, WithIcon::Yes, 0);
  EXPECT_TRUE(still.With("line 100,100").empty());
  s.speed = 30;
  TranscriptCanvas moving;
  DrawStation(moving, view, s, o, WithIcon::Yes, 0);
  EXPECT_FALSE(moving.With("line 130,100 " + HexColour(TextPaletteColour(3))).empty());
}

TEST(DrawStation, DirectionOffsets) {
  EXPECT_EQ(DirectionOffset(0, 10), (Point{0, -10}));
  EXPECT_EQ(DirectionOffset(90, 10), (Point{10, 0}));
  EXPECT_EQ(DirectionOffset(180, 10), (Point{0, 10}));
  EXPECT_EQ(DirectionOffset(270, 10), (Point{-10, 0}));
}

TEST(DrawStation, WeatherValuesAndRainInTenths) {
  const MapView view = CloseView();
  Station s = MakeStation("WX2", 100, 100, view);
  s.weatherTime = 5;
  s.temperature = 72;
  s.windSpeed = 5;
  s.windGust = 12;
  s.rain[0] = 123;
  s.pressure = 10132;
  s.humidity = 45;
  StationDisplayOptions o;
  o.wxAlwaysDisplayed = true;
  o.courseAndSpeed = false;
  TranscriptCanvas canvas;
  DrawStation(canvas, view, s, o, WithIcon::Yes, 0);
  for (const char* text : {"WX2", "72 F", "5 / 12 mph", "1.2 in", "1013 mb", "45 %"}) {
    EXPECT_TRUE(DrewText(canvas, text)) << text;
  }
}

TEST(DrawStation, WeatherValuesFollowMetricUnits) {
  const MapView view = CloseView();
  Station s = MakeStation("WX2", 100, 100, view);
  s.weatherTime = 5;
  s.temperature = 72;
  s.windSpeed = 5;
  s.windGust = 12;
  s.rain[0] = 123;
  s.pressure = 10132;
  s.humidity = 45;
  StationDisplayOptions o;
  o.wxAlwaysDisplayed = true;
  o.courseAndSpeed = false;
  o.metricUnits = true;
  TranscriptCanvas canvas;
  DrawStation(canvas, view, s, o, WithIcon::Yes, 0);
  for (const char* text : {"22 C", "8 / 19 km/h", "31.2 mm", "1013 hPa", "45 %"}) {
    EXPECT_TRUE(DrewText(canvas, text)) << text;
  }
  EXPECT_FALSE(DrewText(canvas, "72 F"));
}

TEST(Coverage, RadiusFromPhg) {
  struct Case {
    const char* phg;
    std::optional<int> miles;
  };
  const Case cases[] = {{"5130", 8}, {"2360", 13}, {"0000", std::nullopt}, {"", std::nullopt},
                        {"51", std::nullopt}, {"5x30", std::nullopt}, {"9990", 248}, {"9900", 0}};
  for (const Case& c : cases) EXPECT_EQ(CoverageRadiusMiles(c.phg), c.miles) << c.phg;
}

TEST(Coverage, CirclesOnlyWhenVisibleAndOfSensibleSize) {
  MapView view;
  view.SetContent({.top = 0, .left = 0, .bottom = 400, .right = 400});
  const InternalPoint c = PointFromDegrees(0, 0);
  view.SetEdges(c.x - 400000, c.x + 400000, c.y - 400000, c.y + 400000);  // 2000 units a pixel
  TranscriptCanvas canvas;
  EXPECT_TRUE(DrawCircleMiles(canvas, view, c.x, c.y, 10));  // 69100 units: 34 pixels
  EXPECT_EQ(canvas.With("frameoval").size(), 1u);
  EXPECT_FALSE(DrawCircleMiles(canvas, view, c.x, c.y, 0));
  EXPECT_FALSE(DrawCircleMiles(canvas, view, c.x, c.y, 100000));
}

TEST(AreaObjects, ShapesAreCheckedBeforeUse) {
  const std::string pad(36, 'x');
  const auto ok = ParseAreaShape(pad + "512/505");
  ASSERT_TRUE(ok.has_value());
  EXPECT_EQ(ok->type, 5);
  EXPECT_EQ(ok->dy, 12 * 12 * 240);
  EXPECT_EQ(ok->dx, 5 * 5 * 240);
  EXPECT_EQ(ok->colour, 5);
  const auto object = ParseAreaShape(";" + pad + "1033104{7}");
  ASSERT_TRUE(object.has_value());
  EXPECT_EQ(object->colour, 31);
  ASSERT_TRUE(object->corridorUnits.has_value());
  EXPECT_EQ(*object->corridorUnits, 7 * 6910);
  EXPECT_FALSE(ParseAreaShape(pad + "512/5").has_value());   // cut short: nothing read past the end
  EXPECT_FALSE(ParseAreaShape(pad + "5x2/505").has_value());  // not digits
  EXPECT_FALSE(ParseAreaShape("short").has_value());
}

TEST(AreaObjects, AShortPositionTextDrawsTheSymbolInstead) {
  const MapView view = CloseView();
  Station s = MakeStation("AREA", 100, 100, view);
  s.symbolCode = 'l';
  s.positionText = "4903.50N/07201.75Wl";  // far shorter than an area field
  TranscriptCanvas canvas;
  StationDisplayOptions o;
  o.callSigns = false;
  DrawStation(canvas, view, s, o, WithIcon::Yes, 0);
  EXPECT_FALSE(canvas.log.empty());
}

TEST(Tracks, SegmentsInTheTrackColourOrTheAltitudeHue) {
  const MapView view = CloseView();
  Station s = MakeStation("TRK", 10, 10, view);
  s.buffers.trackAllocated = true;
  for (int i = 0; i < 3; ++i) {
    TrackPoint p;
    p.longitude = view.left() + (10 + 50 * i) * view.xScale();
    p.latitude = view.top() + 10 * view.yScale();
    s.buffers.track.push_back(p);
  }
  s.trackCount = 3;
  s.trackColour = 4;
  TranscriptCanvas canvas;
  DrawTrack(canvas, view, s);
  const auto lines = canvas.With("line");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], "line 110,10 " + HexColour(MapPaletteColour(4)) + " w2");
  s.trackColour = 0;
  TranscriptCanvas hue;
  DrawTrack(hue, view, s);
  EXPECT_EQ(hue.With("line")[0], "line 60,10 " + HexColour(HueRamp(0)) + " w2");
  EXPECT_EQ(HueRamp(0), (Rgb{255, 0, 0}));
  EXPECT_EQ(HueRamp(-5), HueRamp(0));
  EXPECT_EQ(HueRamp(1000), HueRamp(255));
}

TEST(DeadReckoning, MovesAlongTheCourse) {
  Station s;
  s.longitude = kXAtGreenwich;
  s.latitude = kYAtEquator;
  s.speed = 60;  // 88 feet a second
  s.course = 90;
  s.lastHeard = 1000;
  const auto p = DeadReckonedPosition(s, 1000 + 3600);
  ASSERT_TRUE(p.has_value());
  // trunc(88 x 3600 / 5280) = 60 miles east.
  EXPECT_EQ(p->x, kXAtGreenwich + 60 * 6910);
  EXPECT_EQ(p->y, kYAtEquator);
  s.speed = 0;
  EXPECT_FALSE(DeadReckonedPosition(s, 5000).has_value());
}

TEST(StationDetails, InformationStripLines) {
  Station s;
  s.callsign = "N0CALL-9";
  s.packetsHeard = 12;
  s.latitude = YFromLatitude(47.5);
  s.longitude = XFromLongitude(-122.25);
  s.altitude = 320;
  s.course = 45;
  s.speed = 30;
  const auto lines = StationDetails(s);
  EXPECT_EQ(lines[0], "N0CALL-9 Packets 12");
  EXPECT_EQ(lines[1], "Lat  47 30' 00\"N ");
  EXPECT_EQ(lines[2], "Lon 122 15' 00\"W ");
  EXPECT_EQ(lines[3], "Altitude 320");
  EXPECT_EQ(lines[4], "Cse 45 Speed 30");
}

TEST(Marker, DrawsAndErasesWithTheInvertPen) {
  TranscriptCanvas canvas;
  int holds = 0;
  DrawMarker(canvas, {50, 50}, 2, 3, "Here", [&] { ++holds; });
  EXPECT_EQ(holds, 2 * 9);  // squares 100 down to 20 pixels, twice
  EXPECT_EQ(canvas.With("frameoval").size(), 2u * 2 * 9);
  EXPECT_LT(canvas.First("pen invert"), canvas.First("frameoval"));
  EXPECT_FALSE(canvas.With("text 'Here' 60,54").empty());
  TranscriptCanvas skipped;
  DrawMarker(skipped, {-1, 50}, 2, 3, "", {});
  EXPECT_TRUE(skipped.log.empty());
}

}  // namespace
}  // namespace korvane

#include "maps/symbol_icons.hpp"

namespace korvane {
namespace {

TEST(SymbolIcons, IconNumbersByTable) {
  EXPECT_EQ(MapSymbolIconNumber('/', '>'), 1000 + '>');
  EXPECT_EQ(MapSymbolIconNumber('\\', '>'), 1128 + '>');
  EXPECT_EQ(MapSymbolIconNumber('3', '#'), 1128 + '#');  // an overlay uses the alternate icons
  EXPECT_TRUE(IsOverlayTable('3'));
  EXPECT_TRUE(IsOverlayTable('S'));
  EXPECT_FALSE(IsOverlayTable('/'));
  EXPECT_FALSE(IsOverlayTable('\\'));
}

TEST(SymbolIcons, EveryCodeOfBothTablesDrawsInsideItsSquare) {
  for (char table : {'/', '\\', 'A'}) {
    for (int code = 33; code < 127; ++code) {
      testing::TranscriptCanvas canvas;
      DrawSymbolIcon(canvas, table, static_cast<char>(code), {100, 100});
      ASSERT_FALSE(canvas.log.empty()) << table << static_cast<char>(code);
      for (const std::string& line : canvas.With("paint ")) {
        int l, t, r, b;
        ASSERT_EQ(std::sscanf(line.c_str(), "paint %d,%d-%d,%d", &l, &t, &r, &b), 4) << line;
        EXPECT_GE(l, 100) << line;
        EXPECT_GE(t, 100) << line;
        EXPECT_LE(r, 116) << line;
        EXPECT_LE(b, 116) << line;
      }
    }
  }
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

TEST(Tracks, ReplayTextsAndTheBalloonPeak) {
  TrackPoint p;
  p.latitude = YFromLatitude(1);
  p.longitude = XFromLongitude(0);
  p.altitude = 1200;
  p.course = 90;
  p.speed = 5;
  const auto lines = TrackPointDetails(p, PointFromDegrees(0, 0));
  EXPECT_EQ(lines[1], "Lat   1 00' 00\"N ");
  EXPECT_EQ(lines[3], "Altitude 1200");
  EXPECT_EQ(lines[4], "Cse  90 Spd   5");
  EXPECT_EQ(lines[5], "Dist: 69 mi    0");
  Station balloon;
  balloon.symbolCode = 'O';
  balloon.buffers.track = {p, p};
  balloon.buffers.track[1].altitude = 30000;
  balloon.trackCount = 2;
  EXPECT_EQ(BalloonPeakText(balloon), "Max Altitude 30000 ft");
  balloon.symbolCode = '>';
  EXPECT_EQ(BalloonPeakText(balloon), "");
}

}  // namespace
}  // namespace korvane
