#include "outgoing_line_table.hpp"

#include "core/coordinates.hpp"
#include "tx/closing_report.hpp"
#include "tx/direction_finding_report.hpp"
#include "tx/grid_square_report.hpp"
#include "tx/message_lines.hpp"
#include "tx/object_report.hpp"
#include "tx/own_position_report.hpp"
#include "tx/query_lines.hpp"
#include "tx/space_mode_report.hpp"
#include "tx/status_line.hpp"
#include "tx/weather_report.hpp"
#include "support/local_time.hpp"

namespace korvane::golden {

namespace {

std::int32_t North(int d, int m, int s, int h = 0) { return YFromDms(d, m, s, h, 'N'); }
std::int32_t South(int d, int m, int s, int h = 0) { return YFromDms(d, m, s, h, 'S'); }
std::int32_t West(int d, int m, int s, int h = 0) { return XFromDms(d, m, s, h, 'W'); }
std::int32_t East(int d, int m, int s, int h = 0) { return XFromDms(d, m, s, h, 'E'); }

ClockSeconds Local(int year, int month, int day, int hour, int minute, int second = 0) {
  return testing::LocalSeconds(year, month, day, hour, minute, second);
}

ReportTime Now() { return {NowSeconds(), kUtcOffsetHours}; }
ClockSeconds NowMinute() { return NowSeconds() - NowSeconds() % 60; }

// The example station: 49 03 30 N, 72 01 45 W.
const std::int32_t kLatitude = North(49, 3, 30);
const std::int32_t kLongitude = West(72, 1, 45);
const PositionMeant kExamplePosition{kLatitude, kLongitude, '/', '-'};

OwnReportValues Own() {
  OwnReportValues v;
  v.callSign = "N0CALL";
  v.position = OwnPosition::Set;
  v.latitude = kLatitude;
  v.longitude = kLongitude;
  v.symbolTable = '/';
  v.symbolCode = '-';
  v.phgDigits = {'5', '1', '3', '2'};
  v.positComment = "Korvane 2.2.7";
  v.state = "NJ";
  v.county = "MID";
  v.city = "Trenton";
  v.systemTypeCode = kSystemTypeCode;
  return v;
}

template <typename Change>
OwnReportValues Own(Change change) {
  OwnReportValues v = Own();
  change(v);
  return v;
}

LocationMeant Location(std::string state, std::string county, std::string city) {
  return {std::move(state), std::move(county), std::move(city), 227, kSystemTypeCode};
}
const LocationMeant kTrenton = Location("NJ", "MID", "Trenton ");
// The version trailer without a location trailer.
const LocationMeant kNoLocation = Location("", "", "");

GpsReportValues GpsOnPort(GpsFix fix) {
  GpsReportValues g;
  g.sources.gpsPortOpen = true;
  g.fix = fix;
  if (fix == GpsFix::Held) {
    g.longitude = West(72, 43, 38);
    g.latitude = North(41, 42, 53);
  }
  g.course = 88;
  g.speedMph = 41;  // 35.6 knots
  return g;
}

ObjectReportValues Leader() {
  ObjectReportValues o;
  o.name = "LEADER";
  o.symbolTable = '/';
  o.symbolCode = '>';
  o.latitude = kLatitude;
  o.longitude = kLongitude;
  o.course = 88;
  o.speed = 36;
  o.comment = "Convoy lead";
  o.objectTime = Local(2026, 10, 9, 0, 10, 42);  // 05:10 UTC
  return o;
}
const ClockSeconds kLeaderMinute = Local(2026, 10, 9, 0, 10);

WeatherReportValues Davis() {
  WeatherReportValues w;
  w.stationType = 5;
  w.windDirection = 220;
  w.windSpeed = 4;
  w.gust = 5;
  w.temperature = 773;  // 77.3 F
  w.rainLastHour = 0;
  w.rain24Hours = 12;
  w.rainCounter = 150;
  w.rainCounterAtMidnight = 100;
  w.humidity = 50;
  w.pressure = 10132;
  return w;
}

template <typename Change>
WeatherReportValues Davis(Change change) {
  WeatherReportValues w = Davis();
  change(w);
  return w;
}

WeatherMeant DavisMeant() { return {220, 4, 5, 77, 0, 12, 50, 50, 10132, "DAV"}; }

template <typename Change>
WeatherMeant DavisMeant(Change change) {
  WeatherMeant w = DavisMeant();
  change(w);
  return w;
}

Meant PositionAt(PositionMeant position, std::optional<LocationMeant> location) {
  Meant m;
  m.kind = ReportKind::Position;
  m.position = position;
  m.location = std::move(location);
  return m;
}

Meant WeatherOf(WeatherMeant weather) {
  Meant m;
  m.kind = ReportKind::Weather;
  m.weather = std::move(weather);
  return m;
}

Meant ObjectAt(ObjectMeant object, std::optional<PositionMeant> position, std::optional<MotionMeant> motion,
               ClockSeconds minute) {
  Meant m;
  m.kind = ReportKind::Object;
  m.object = std::move(object);
  m.position = position;
  m.motion = motion;
  m.reportTime = minute;
  return m;
}

Meant MessageTo() {
  Meant m;
  m.kind = ReportKind::Message;
  // The intake's message reader belongs to the messaging work: it hands
  // the line on as a message and reads no field of it yet.
  m.notRead = "message fields are read by the message reader";
  return m;
}

Meant NotSent() { return {}; }

}  // namespace

ClockSeconds NowSeconds() { return Local(2026, 10, 9, 0, 56, 30); }

std::vector<OutgoingLineRow> OutgoingLineRows() {
  const GpsReportValues noGps;
  std::vector<OutgoingLineRow> rows;

  // ----- Position reports: the fixed form.
  rows.push_back({"fixed report with PHG (the example station)", OwnPositionReport(Own(), noGps, Now()),
                  "=4903.50N/07201.75W-PHG5132/Korvane 2.2.7 -NJMIDTrenton -227-<730>\r",
                  PositionAt(kExamplePosition, kTrenton)});
  rows.push_back({"fixed report without PHG",
                  OwnPositionReport(Own([](OwnReportValues& v) { v.phgDigits = {}; }), noGps, Now()),
                  "=4903.50N/07201.75W- Korvane 2.2.7 -NJMIDTrenton -227-<730>\r",
                  PositionAt(kExamplePosition, kTrenton)});
  rows.push_back({"default PHG digits give PHG0000/",
                  OwnPositionReport(Own([](OwnReportValues& v) { v.phgDigits = {'0', '0', '0', '0'}; }), noGps, Now()),
                  "=4903.50N/07201.75W-PHG0000/Korvane 2.2.7 -NJMIDTrenton -227-<730>\r",
                  PositionAt(kExamplePosition, kTrenton)});
  rows.push_back({"seconds truncated: 40 44 59.99 is 4044.98N",
                  OwnPositionReport(Own([](OwnReportValues& v) {
                                      v.latitude = North(40, 44, 59, 99);
                                      v.longitude = West(74, 0, 21, 50);
                                    }),
                                    noGps, Now()),
                  "=4044.98N/07400.35W-PHG5132/Korvane 2.2.7 -NJMIDTrenton -227-<730>\r",
                  // 98 hundredths of a minute read back as 58.80 seconds, 35 as 21.00.
                  PositionAt({North(40, 44, 58, 80), West(74, 0, 21), '/', '-'}, kTrenton)});
  rows.push_back({"south and east with the alternate table",
                  OwnPositionReport(Own([](OwnReportValues& v) {
                                      v.latitude = South(33, 52, 12);
                                      v.longitude = East(151, 12, 36);
                                      v.symbolTable = '\\';
                                      v.symbolCode = 'k';
                                      v.state.clear();
                                    }),
                                    noGps, Now()),
                  "=3352.20S\\15112.60EkPHG5132/Korvane 2.2.7 -227-<730>\r",
                  PositionAt({South(33, 52, 12), East(151, 12, 36), '\\', 'k'}, kNoLocation)});
  rows.push_back({"city Philadelphia cut to Philadel",
                  OwnPositionReport(Own([](OwnReportValues& v) {
                                      v.state = "PA";
                                      v.county = "PHI";
                                      v.city = "Philadelphia";
                                    }),
                                    noGps, Now()),
                  "=4903.50N/07201.75W-PHG5132/Korvane 2.2.7 -PAPHIPhiladel-227-<730>\r",
                  PositionAt(kExamplePosition, Location("PA", "PHI", "Philadel"))});
  rows.push_back({"city Rye followed by five spaces",
                  OwnPositionReport(Own([](OwnReportValues& v) {
                                      v.state = "NY";
                                      v.county = "WES";
                                      v.city = "Rye";
                                    }),
                                    noGps, Now()),
                  "=4903.50N/07201.75W-PHG5132/Korvane 2.2.7 -NYWESRye     -227-<730>\r",
                  PositionAt(kExamplePosition, Location("NY", "WES", "Rye     "))});
  rows.push_back({"one-letter state: no location trailer",
                  OwnPositionReport(Own([](OwnReportValues& v) {
                                      v.phgDigits = {};
                                      v.state = "N";
                                    }),
                                    noGps, Now()),
                  "=4903.50N/07201.75W- Korvane 2.2.7 -227-<730>\r", PositionAt(kExamplePosition, kNoLocation)});
  rows.push_back({"two-letter county: no location trailer",
                  OwnPositionReport(Own([](OwnReportValues& v) {
                                      v.phgDigits = {};
                                      v.county = "MI";
                                    }),
                                    noGps, Now()),
                  "=4903.50N/07201.75W- Korvane 2.2.7 -227-<730>\r", PositionAt(kExamplePosition, kNoLocation)});
  rows.push_back({"posit comment of 127 characters goes out whole",
                  OwnPositionReport(Own([](OwnReportValues& v) { v.positComment = std::string(127, 'c'); }), noGps,
                                    Now()),
                  "=4903.50N/07201.75W-PHG5132/" + std::string(127, 'c') + " -NJMIDTrenton -227-<730>\r",
                  PositionAt(kExamplePosition, kTrenton)});
  // 28 bytes of head and 25 of trailers leave 202 for the comment.
  rows.push_back({"a comment past the line limit is cut, the trailers kept",
                  OwnPositionReport(Own([](OwnReportValues& v) { v.positComment = std::string(400, 'c'); }), noGps,
                                    Now()),
                  "=4903.50N/07201.75W-PHG5132/" + std::string(202, 'c') + " -NJMIDTrenton -227-<730>\r",
                  PositionAt(kExamplePosition, kTrenton)});
  rows.push_back({"control bytes and stream switches leave the posit comment",
                  OwnPositionReport(Own([](OwnReportValues& v) { v.positComment = "Korvane\x03 |2.2.7~\r"; }), noGps,
                                    Now()),
                  "=4903.50N/07201.75W-PHG5132/Korvane 2.2.7 -NJMIDTrenton -227-<730>\r",
                  PositionAt(kExamplePosition, kTrenton)});
  rows.push_back({"own position unset and no GPS: nothing",
                  OwnPositionReport(Own([](OwnReportValues& v) {
                                      v.position = OwnPosition::Unset;
                                      v.latitude = 0;
                                      v.longitude = 0;
                                    }),
                                    noGps, Now()),
                  std::nullopt, NotSent()});

  // ----- Position reports: the GPS form.
  {
    // «4142.88N/07243.63W» reads back exactly: 52.80 and 37.80 seconds.
    Meant m = PositionAt({North(41, 42, 52, 80), West(72, 43, 37, 80), '/', '-'}, kNoLocation);
    m.motion = MotionMeant{88, 35};
    m.reportTime = NowMinute();
    rows.push_back({"GPS fix: time, course and knots", OwnPositionReport(Own(), GpsOnPort(GpsFix::Held), Now()),
                    "@090556z4142.88N/07243.63W-088/035/ -227-<730>\r", m});
  }
  {
    Meant m = PositionAt(kExamplePosition, kNoLocation);
    m.motion = MotionMeant{88, 35};
    m.reportTime = NowMinute();
    rows.push_back({"GPS in use without a fix: the fixed position in the GPS form",
                    OwnPositionReport(Own(), GpsOnPort(GpsFix::None), Now()),
                    "@090556z4903.50N/07201.75W-088/035/ -227-<730>\r", m});
  }
  rows.push_back({"GPS in use without a fix and no fixed position: nothing, never 9000.00N/18000.00W",
                  OwnPositionReport(Own([](OwnReportValues& v) {
                                      v.position = OwnPosition::Unset;
                                      v.latitude = 0;
                                      v.longitude = 0;
                                    }),
                                    GpsOnPort(GpsFix::None), Now()),
                  std::nullopt, NotSent()});
  {
    GpsReportValues fixAtZero = GpsOnPort(GpsFix::Held);
    fixAtZero.longitude = 0;
    fixAtZero.latitude = 0;
    rows.push_back({"a fix of an empty position and no fixed position: nothing",
                    OwnPositionReport(Own([](OwnReportValues& v) { v.position = OwnPosition::Unset; }), fixAtZero,
                                      Now()),
                    std::nullopt, NotSent()});
  }

  // ----- Space mode, closing, status.
  {
    Meant m;
    m.notRead = "the space-mode texts carry no position";
    rows.push_back({"space mode, VHF port alone", SpaceModeReport(Own(), SpaceModeAddress::VhfAlone),
                    "]-[Korvane 2.2.7\r", m});
    rows.push_back({"space mode, all ports", SpaceModeReport(Own(), SpaceModeAddress::AllPorts), "]$[\r", m});
  }
  rows.push_back({"closing report", ClosingReport(Own(), Now()), "!4903.50N/07201.75W- Korvane QRT @090556z\r",
                  PositionAt(kExamplePosition, std::nullopt)});
  rows.push_back({"closing report without an own position: nothing",
                  ClosingReport(Own([](OwnReportValues& v) { v.position = OwnPosition::Unset; }), Now()), std::nullopt,
                  NotSent()});
  {
    Meant m;
    m.kind = ReportKind::Status;
    m.status = ">Net control tonight";
    rows.push_back({"status report: universal time with z", StatusReport(StatusLine("Net control tonight", Now())),
                    ">090556zNet control tonight\r", m});
    // 21:30 local, five hours behind: 02:30 of the next day in universal time.
    rows.push_back({"status saved late in the evening carries the next UTC day",
                    StatusReport(StatusLine("Net control tonight", {Local(2026, 10, 8, 21, 30), kUtcOffsetHours})),
                    ">090230zNet control tonight\r", m});
  }
  rows.push_back({"empty status text: nothing", StatusReport(StatusLine("", Now())), std::nullopt, NotSent()});

  // ----- Objects.
  rows.push_back({"standard object", ObjectReport(Leader(), Now()),
                  ";LEADER   *090510z4903.50N/07201.75W>088/036 Convoy lead\r",
                  ObjectAt({"LEADER", '*'}, PositionMeant{kLatitude, kLongitude, '/', '>'}, MotionMeant{88, 36},
                           kLeaderMinute)});
  {
    ObjectReportValues o = Leader();
    o.liveness = ObjectLiveness::Killed;
    // A killed object moves nothing: its record keeps no position.
    rows.push_back({"killed object", ObjectReport(o, Now()),
                    ";LEADER   _090510z4903.50N/07201.75W>088/036 Convoy lead\r",
                    ObjectAt({"LEADER", '_'}, std::nullopt, std::nullopt, 0)});
  }
  {
    ObjectReportValues o = Leader();
    o.name = "BALLOON";
    o.symbolCode = 'O';
    o.course = 90;
    o.speed = 12;
    o.altitude = 12345;
    o.comment = "High flight";
    Meant m = ObjectAt({"BALLOON", '*'}, PositionMeant{kLatitude, kLongitude, '/', 'O'}, MotionMeant{90, 12},
                       kLeaderMinute);
    m.altitude = 12345;
    rows.push_back({"object with course, speed and altitude", ObjectReport(o, Now()),
                    ";BALLOON  *090510z4903.50N/07201.75WO090/012/A=012345 High flight\r", m});
  }
  {
    ObjectReportValues o = Leader();
    o.name = "TENT";
    o.symbolCode = ';';
    o.course = 0;
    o.speed = 0;
    o.comment = "Camp";
    o.reckonedPosition = InternalPoint{kLongitude, kLatitude};
    rows.push_back({"object at speed 0 with the dead-reckoning mark: no DR", ObjectReport(o, Now()),
                    ";TENT     *090556z4903.50N/07201.75W; Camp\r",
                    ObjectAt({"TENT", '*'}, PositionMeant{kLatitude, kLongitude, '/', ';'}, std::nullopt,
                             NowMinute())});
  }
  {
    ObjectReportValues o = Leader();
    o.reckonedPosition = InternalPoint{West(72, 0, 0), North(49, 3, 30)};
    rows.push_back({"dead-reckoned object: advanced position, now, DR", ObjectReport(o, Now()),
                    ";LEADER   *090556z4903.50N/07200.00W>088/036 Convoy lead DR\r",
                    ObjectAt({"LEADER", '*'}, PositionMeant{kLatitude, West(72, 0, 0), '/', '>'}, MotionMeant{88, 36},
                             NowMinute())});
  }
  {
    ObjectReportValues o = Leader();
    o.name = "EOC|\x03~";
    o.comment = "Open\r\x03 24h";
    o.speed = 0;
    rows.push_back({"object name and comment from outside are sanitised", ObjectReport(o, Now()),
                    ";EOC      *090510z4903.50N/07201.75W> Open 24h\r",
                    ObjectAt({"EOC", '*'}, PositionMeant{kLatitude, kLongitude, '/', '>'}, std::nullopt,
                             kLeaderMinute)});
  }

  // ----- Weather reports.
  rows.push_back({"weather, Davis", WeatherReport(Davis(), Now()),
                  "_10090556c220s004g005t077r000p012P050h50b10132kDAV\r", WeatherOf(DavisMeant())});
  rows.push_back({"humidity 100 goes out as 99", WeatherReport(Davis([](auto& w) { w.humidity = 100; }), Now()),
                  "_10090556c220s004g005t077r000p012P050h99b10132kDAV\r",
                  WeatherOf(DavisMeant([](auto& w) { w.humidity = 99; }))});
  rows.push_back({"wind direction 400 goes out as 0",
                  WeatherReport(Davis([](auto& w) { w.windDirection = 400; }), Now()),
                  "_10090556c000s004g005t077r000p012P050h50b10132kDAV\r",
                  WeatherOf(DavisMeant([](auto& w) { w.windDirection = 0; }))});
  rows.push_back({"-0.5 F goes out as t000", WeatherReport(Davis([](auto& w) { w.temperature = -5; }), Now()),
                  "_10090556c220s004g005t000r000p012P050h50b10132kDAV\r",
                  WeatherOf(DavisMeant([](auto& w) { w.temperature = 0; }))});
  rows.push_back({"-1.5 F goes out as t-01", WeatherReport(Davis([](auto& w) { w.temperature = -15; }), Now()),
                  "_10090556c220s004g005t-01r000p012P050h50b10132kDAV\r",
                  WeatherOf(DavisMeant([](auto& w) { w.temperature = -1; }))});
  rows.push_back({"rain counter reset: P000", WeatherReport(Davis([](auto& w) { w.rainCounter = 20; }), Now()),
                  "_10090556c220s004g005t077r000p012P000h50b10132kDAV\r",
                  WeatherOf(DavisMeant([](auto& w) { w.rainSinceMidnight = 0; }))});
  rows.push_back({"Capricorn (type 8): rain dotted, h00, pressure in five digits",
                  WeatherReport(Davis([](auto& w) { w.stationType = 8; }), Now()),
                  "_10090556c220s004g005t077r...p...P...h00b10132kCAP\r",
                  WeatherOf(DavisMeant([](auto& w) {
                    w.rainLastHour = w.rain24Hours = w.rainSinceMidnight = 0;
                    w.humidity = 100;  // "h00" is 100 % to every receiver
                    w.stationType = "CAP";
                  }))});
  rows.push_back({"Capricorn below 1000 mbar keeps five digits",
                  WeatherReport(Davis([](auto& w) {
                                  w.stationType = 8;
                                  w.pressure = 9987;
                                }),
                                Now()),
                  "_10090556c220s004g005t077r...p...P...h00b09987kCAP\r",
                  WeatherOf(DavisMeant([](auto& w) {
                    w.rainLastHour = w.rain24Hours = w.rainSinceMidnight = 0;
                    w.humidity = 100;  // "h00" is 100 % to every receiver
                    w.pressure = 9987;
                    w.stationType = "CAP";
                  }))});
  rows.push_back({"Ultimeter II (type 2): humidity and pressure dotted",
                  WeatherReport(Davis([](auto& w) { w.stationType = 2; }), Now()),
                  "_10090556c220s004g005t077r000p012P050h..b.....kUII\r",
                  WeatherOf(DavisMeant([](auto& w) {
                    w.humidity = 0;
                    w.pressure = 0;
                    w.stationType = "UII";
                  }))});
  rows.push_back({"Davis without pressure (type 11)", WeatherReport(Davis([](auto& w) { w.stationType = 11; }), Now()),
                  "_10090556c220s004g005t077r000p012P050h50b.....kDAV\r",
                  WeatherOf(DavisMeant([](auto& w) { w.pressure = 0; }))});
  rows.push_back({"RainWise (type 10): no weather report",
                  WeatherReport(Davis([](auto& w) { w.stationType = 10; }), Now()), std::nullopt, NotSent()});
  rows.push_back({"manual entry with nothing entered: no weather report",
                  WeatherReport(WeatherReportValues{.stationType = 1}, Now()), std::nullopt, NotSent()});

  // ----- Direction finding, grid square, queries.
  rows.push_back({"direction-finding report",
                  DirectionFindingReport(Own(), DirectionFindingValues{88, 5}, Now()),
                  "@090556z4903.50N/07201.75W\\088/005/\r",
                  [] {
                    Meant m = PositionAt({kLatitude, kLongitude, '/', '\\'}, std::nullopt);
                    m.reportTime = NowMinute();
                    return m;
                  }()});
  {
    Meant m;
    m.kind = ReportKind::Weather;
    m.notRead = "the intake hands \"[\" to the weather reader, which takes only the long bracket report";
    rows.push_back({"grid-square report", GridSquareReport(Own()), "[FN39XB]\r", m});
  }
  {
    Meant m;
    m.kind = ReportKind::Query;
    m.request = RequestMeant::PositionNow;
    rows.push_back({"query to all stations", AllStationsQuery(), "?APRS?\r", m});
    m.request = RequestMeant::WeatherNow;
    rows.push_back({"query to weather stations", WeatherStationsQuery(), "?WX?\r", m});
  }
  const auto areaMeant = [](double latitude, double longitude, std::int32_t radius) {
    Meant m;
    m.kind = ReportKind::Query;
    m.area = AreaMeant{latitude, longitude, radius};
    return m;
  };
  rows.push_back({"area query", AreaQuery({West(117, 15, 0), North(34, 30, 0)}, 200), "?APRS?034.50,-117.25,0200\r",
                  areaMeant(34.5, -117.25, 200)});
  rows.push_back({"area query half a degree south and a quarter west keeps both signs",
                  AreaQuery({West(0, 15, 0), South(0, 30, 0)}, 10), "?APRS?-00.50,-000.25,0010\r",
                  areaMeant(-0.5, -0.25, 10)});
  rows.push_back({"area query just north and east of 0/0",
                  AreaQuery({East(0, 45, 30), North(0, 6, 59)}, 25), "?APRS?000.10,0000.75,0025\r",
                  areaMeant(0.10, 0.75, 25)});
  rows.push_back({"area query south and east", AreaQuery({East(151, 12, 0), South(33, 52, 0)}, 1500),
                  "?APRS?-33.86,0151.20,1500\r", areaMeant(-33.86, 151.20, 1500)});

  // ----- Messages and acknowledgements.
  rows.push_back({"message without a number: no brace", MessageLine("N0CALL", "hello", ""), ":N0CALL   :hello\r",
                  MessageTo()});
  rows.push_back({"message with a number", MessageLine("N0CALL", "hello", "12"), ":N0CALL   :hello{12\r",
                  MessageTo()});
  rows.push_back({"bulletin", MessageLine("BLN1", "Net tonight 2000z", ""), ":BLN1     :Net tonight 2000z\r",
                  MessageTo()});
  rows.push_back({"acknowledgement", AcknowledgementLine("W1AW-9", "12"), ":W1AW-9   :ack12\r", MessageTo()});
  rows.push_back({"message fields from outside are sanitised", MessageLine("N0CALL\x03", "he|llo~\r", "1\n2"),
                  ":N0CALL   :hello{12\r", MessageTo()});
  rows.push_back({"acknowledgement of a number full of control bytes", AcknowledgementLine("N0CALL|", "\x03" "12~\r"),
                  ":N0CALL   :ack12\r", MessageTo()});
  // ":" + 9 + ":" and "{12" leave 241 bytes for the text.
  rows.push_back({"a message text past the line limit is cut, the number kept",
                  MessageLine("N0CALL", std::string(300, 't'), "12"), ":N0CALL   :" + std::string(241, 't') + "{12\r",
                  MessageTo()});
  return rows;
}

}  // namespace korvane::golden
