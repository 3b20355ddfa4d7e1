// korvane-demolog: the demonstration log.
//
// Writes an hour of invented traffic around one area in the monitored-line
// form the line intake reads: fixed stations and a digipeater, moving
// stations with tracks (some of them Mic-E), weather stations, objects and
// items, a storm, a direction-finding station, status texts, two stations
// via the Internet, and messages between two stations with their
// acknowledgements. Lines end in CR LF; the output is the same on every run.
//
//   korvane-demolog [FILE]          write the log (standard output without FILE)
//   korvane-demolog --check FILE    exit 1 unless FILE holds exactly this log
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kCentreLatitude = 45.5200;    // degrees north
constexpr double kCentreLongitude = -122.6800; // degrees east (negative: west)
constexpr int kMinutes = 60;
constexpr int kStartDay = 14;
constexpr int kStartHour = 17;

// A small fixed random sequence, so every run writes the same log.
class Random {
 public:
  int Next(int range) {
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<int>((state_ >> 16) % static_cast<unsigned>(range));
  }

 private:
  unsigned state_ = 20261214u;
};

std::string Format(const char* format, auto... values) {
  char text[512];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

// Latitude and longitude as minutes and hundredths of a minute; the
// hundredths stay within 4 .. 90 so that the Mic-E bytes of a position are
// printable characters.
struct LatLon {
  double latitude;
  double longitude;
};

int Hundredths(double minutes) {
  int h = static_cast<int>((minutes - std::floor(minutes)) * 100.0);
  if (h < 4) h = 4;
  if (h > 90) h = 90;
  return h;
}

std::string LatitudeText(double latitude) {
  const char hemisphere = latitude >= 0 ? 'N' : 'S';
  const double a = std::fabs(latitude);
  const int degrees = static_cast<int>(a);
  const double minutes = (a - degrees) * 60.0;
  return Format("%02d%02d.%02d%c", degrees, static_cast<int>(minutes), Hundredths(minutes), hemisphere);
}

std::string LongitudeText(double longitude) {
  const char hemisphere = longitude >= 0 ? 'E' : 'W';
  const double a = std::fabs(longitude);
  const int degrees = static_cast<int>(a);
  const double minutes = (a - degrees) * 60.0;
  return Format("%03d%02d.%02d%c", degrees, static_cast<int>(minutes), Hundredths(minutes), hemisphere);
}

std::string Position(const LatLon& p, char table, char symbol) {
  return LatitudeText(p.latitude) + table + LongitudeText(p.longitude) + symbol;
}

std::string Timestamp(int minute) {
  const int total = kStartHour * 60 + minute;
  return Format("%02d%02d%02dz", kStartDay + total / (24 * 60), (total / 60) % 24, total % 60);
}

// Mic-E: the latitude, three message bits (En Route), the hemisphere and
// the longitude offset in the destination; longitude, speed and course in
// the information field. Course and speed are adjusted so that no byte is a
// control character: speed tens carry the +80 form, the speed's last digit
// is at least 1, and course % 100 lies within 4 .. 94.
std::string MicE(const std::string& source, const std::string& path, const LatLon& p, int speedKnots,
                 int course, char symbol, char table, const std::string& comment) {
  const double lat = std::fabs(p.latitude);
  const int latDegrees = static_cast<int>(lat);
  const double latMinutes = (lat - latDegrees) * 60.0;
  const int digits[6] = {latDegrees / 10, latDegrees % 10, static_cast<int>(latMinutes) / 10,
                         static_cast<int>(latMinutes) % 10, Hundredths(latMinutes) / 10, Hundredths(latMinutes) % 10};
  const double lon = std::fabs(p.longitude);
  const int lonDegrees = static_cast<int>(lon);
  const bool offset = lonDegrees >= 100;
  // Message bits A, B, C = 1, 1, 0 ("En Route"); North; offset; West.
  const bool flag[6] = {true, true, false, p.latitude >= 0, offset, p.longitude < 0};
  std::string destination;
  for (int i = 0; i < 6; ++i) destination += static_cast<char>((flag[i] ? 'P' : '0') + digits[i]);

  if (speedKnots % 10 == 0) speedKnots += 1;
  if (course % 100 < 4) course += 4;
  if (course % 100 > 94) course -= course % 100 - 94;
  const double lonMinutes = (lon - lonDegrees) * 60.0;
  const int m = static_cast<int>(lonMinutes);
  std::string info = "`";
  info += static_cast<char>((offset ? lonDegrees - 100 : lonDegrees) + 28);
  info += static_cast<char>(m < 10 ? m + 88 : m + 28);
  info += static_cast<char>(Hundredths(lonMinutes) + 28);
  info += static_cast<char>(speedKnots / 10 + 28 + 80);
  info += static_cast<char>((speedKnots % 10) * 10 + course / 100 + 28);
  info += static_cast<char>(course % 100 + 28);
  info += symbol;
  info += table;
  info += comment;
  return source + ">" + destination + path + ":" + info;
}

struct Line {
  int minute;
  int order;
  std::string text;
};

class DemoLog {
 public:
  void Add(int minute, std::string text) { lines_.push_back({minute, order_++, std::move(text)}); }
  std::string Text() {
    std::stable_sort(lines_.begin(), lines_.end(),
                     [](const Line& a, const Line& b) { return a.minute < b.minute; });
    std::string out;
    for (const Line& l : lines_) out += l.text + "\r\n";
    return out;
  }

 private:
  std::vector<Line> lines_;
  int order_ = 0;
};

LatLon Offset(double northMiles, double eastMiles) {
  const double latitude = kCentreLatitude + northMiles / 69.1;
  const double longitude = kCentreLongitude + eastMiles / (69.1 * std::cos(kCentreLatitude * M_PI / 180.0));
  return {latitude, longitude};
}

std::string Build() {
  DemoLog log;
  Random random;
  const std::string digi = ",KV7DR*,WIDE2-1";

  // The digipeater on the hill and the fixed stations around it.
  struct Fixed {
    const char* call;
    const char* destination;
    double north, east;
    char table, symbol;
    const char* comment;
  };
  const Fixed fixed[] = {
      {"KV7DR", "APRS", 4.0, -9.0, '/', '#', "PHG5660/W2, Demo hill digipeater"},
      {"KV7DA", "KVX227", 1.2, 0.8, '/', '-', "PHG2360/Home station, 147.000"},
      {"KV7DB", "APRS", -3.5, 2.1, '/', '-', "PHG2330/Evening nets on 146.840"},
      {"KV7DC", "APRS", 6.2, 7.4, '/', 'y', "PHG3550/Yagi at 40 ft"},
      {"KV7DE", "APZ123", -7.8, -4.4, '/', '-', "Club station"},
      {"KV7DF", "APRS", 9.1, -2.5, '/', 'r', "PHG4460/Repeater 444.100 +5 MHz"},
      {"KV7DG", "APRS", -1.0, -6.6, '/', 'h', "Hospital emergency station"},
      {"KV7DH", "KVX227", 2.9, 11.3, '/', '-', "PHG2230/Shack by the river"},
      {"KV7DI", "APRS", -10.4, 8.8, '/', 'K', "School radio club"},
      {"KV7DJ", "APRS", 12.5, 3.3, '/', '-', "Up on the ridge"},
      {"KV7DK", "APRS", -5.1, 13.0, '/', 'a', "Ambulance base"},
      {"KV7DL", "APRS", 7.7, -12.1, 'S', '#', "PHG3460/Fill-in digipeater"},
  };
  int slot = 0;
  for (const Fixed& f : fixed) {
    const LatLon p = Offset(f.north, f.east);
    for (int minute = slot % 10; minute < kMinutes; minute += 10) {
      const std::string path = std::string(f.call) == "KV7DR" ? ",WIDE2-1" : digi;
      log.Add(minute, std::string(f.call) + ">" + f.destination + path + ":!" + Position(p, f.table, f.symbol) +
                          f.comment);
    }
    ++slot;
  }

  // A direction-finding station: the DF symbol and its DFS range.
  {
    const LatLon p = Offset(-2.2, 4.6);
    for (int minute = 4; minute < kMinutes; minute += 15) {
      log.Add(minute, "KV7DM>APRS" + digi + ":!" + Position(p, '/', '\\') + "DFS2360/Fox hunt base");
    }
  }

  // Moving stations with tracks: cars, a truck, a bicycle, a jogger, a boat.
  struct Mover {
    const char* call;
    double north, east;  // start
    double heading;      // degrees
    int speedMph;
    char table, symbol;
    bool micE;
    const char* comment;
  };
  const Mover movers[] = {
      {"KV7DN-9", -8.0, -8.0, 45, 38, '/', '>', false, "Commuting home"},
      {"KV7DP-9", 8.0, -6.0, 150, 52, '/', '>', true, "]Mic-E mobile"},
      {"KV7DQ-14", -6.0, 10.0, 300, 47, '/', 'k', true, "Delivery truck"},
      {"KV7DS-7", 2.0, -3.0, 80, 12, '/', 'b', false, "Bike ride along the river"},
      {"KV7DT-9", 10.0, 9.0, 220, 33, '/', 'j', true, "Jeep on the forest road"},
      {"KV7DU-2", -1.0, 1.0, 190, 6, '/', '[', false, "Morning run"},
      {"KV7DV-11", -4.0, -12.0, 20, 9, '/', 's', true, "On the river"},
      {"KV7DW-9", 0.0, 14.0, 265, 44, '/', 'v', false, "Van to the field day site"},
  };
  int moverIndex = 0;
  for (const Mover& m : movers) {
    double north = m.north;
    double east = m.east;
    double heading = m.heading;
    int altitude = 120 + 20 * moverIndex;
    const int step = (moverIndex % 2) + 1;  // minutes between reports
    for (int minute = moverIndex % 3; minute < kMinutes; minute += step) {
      heading += random.Next(21) - 10;
      if (heading < 0) heading += 360;
      if (heading >= 360) heading -= 360;
      const double miles = m.speedMph * step / 60.0;
      north += miles * std::cos(heading * M_PI / 180.0);
      east += miles * std::sin(heading * M_PI / 180.0);
      altitude += random.Next(41) - 20;
      if (altitude < 10) altitude = 10;
      const LatLon p = Offset(north, east);
      const int course = static_cast<int>(heading) == 0 ? 360 : static_cast<int>(heading);
      const int knots = static_cast<int>(m.speedMph / 1.1508);
      if (m.micE) {
        log.Add(minute, MicE(m.call, digi, p, knots, course, m.symbol, m.table, m.comment));
      } else {
        log.Add(minute, std::string(m.call) + ">APRS" + digi + ":@" + Timestamp(minute) +
                            Position(p, m.table, m.symbol) + Format("%03d/%03d/A=%06d ", course, knots, altitude) +
                            m.comment);
      }
    }
    ++moverIndex;
  }

  // Weather stations, a report every five minutes.
  struct Weather {
    const char* call;
    double north, east;
    int temperature, humidity, pressure, windDirection, windSpeed;
  };
  const Weather weather[] = {
      {"KV7DX", 3.1, -4.2, 58, 71, 10142, 225, 6},
      {"KV7DY", -6.5, 5.9, 61, 64, 10138, 240, 9},
      {"KV7DZ", 11.0, -9.5, 52, 80, 10151, 200, 14},
      {"KV7EA", -11.8, -1.7, 63, 58, 10129, 260, 4},
      {"KV7EB", 0.4, 9.9, 59, 69, 10140, 230, 11},
  };
  int weatherIndex = 0;
  for (const Weather& w : weather) {
    const LatLon p = Offset(w.north, w.east);
    int rain = 0;
    for (int minute = weatherIndex; minute < kMinutes; minute += 5) {
      const int direction = (w.windDirection + random.Next(31) - 15 + 360) % 360;
      const int speed = w.windSpeed + random.Next(5);
      const int gust = speed + 3 + random.Next(6);
      const int temperature = w.temperature + minute / 20 + random.Next(2);
      rain += random.Next(3);
      log.Add(minute, std::string(w.call) + ">APRS" + digi + ":@" + Timestamp(minute) + Position(p, '/', '_') +
                          Format("%03d/%03dg%03dt%03dr%03dp%03dP%03dh%02db%05d", direction, speed, gust,
                                 temperature, rain, rain + 12, rain + 5, w.humidity, w.pressure - minute / 15));
    }
    ++weatherIndex;
  }

  // Objects and items, sent by the fixed stations. Item names have all nine
  // characters, so that readers taking the name as a fixed field and readers
  // taking it up to the "!" agree.
  struct Thing {
    const char* sender;
    const char* name;
    bool item;
    double north, east;
    char table, symbol;
    const char* comment;
  };
  const Thing things[] = {
      {"KV7DA", "FIELDDAY", false, -0.5, 12.0, '/', ';', "Field day site, talk-in 147.000"},
      {"KV7DB", "NET-CTRL", false, -3.0, 2.5, '/', 'n', "Net control for the hamfest"},
      {"KV7DE", "HAMFEST", false, -7.0, -3.9, '/', 'E', "Hamfest 08:00 to 14:00"},
      {"KV7DG", "AIDSTN-1", false, -1.5, -5.9, '/', '+', "First aid station"},
      {"KV7DK", "CHKPT-3", false, 5.5, 1.0, '/', '0', "Checkpoint 3 of the bike race"},
      {"KV7DF", "PARKLOT-A", true, 1.0, 11.2, '/', 'P', "Parking for field day"},
      {"KV7DH", "WATERSTN1", true, 4.4, -1.2, '/', 'w', "Water station"},
      {"KV7DJ", "RADARSITE", true, 13.0, 2.5, '/', 'z', "Radar site"},
      {"KV7DC", "STORM-1", false, 40.0, -60.0, '\\', '@', "Storm centre, moving north-east"},
  };
  int thingIndex = 0;
  for (const Thing& t : things) {
    for (int minute = 3 + thingIndex; minute < kMinutes; minute += 10) {
      LatLon p = Offset(t.north + (t.symbol == '@' ? minute / 10.0 : 0.0), t.east + (t.symbol == '@' ? minute / 10.0 : 0.0));
      std::string name = t.name;
      std::string info;
      if (t.item) {
        info = ")" + name + "!" + Position(p, t.table, t.symbol) + t.comment;
      } else {
        while (name.size() < 9) name += ' ';
        info = ";" + name + "*" + Timestamp(minute) + Position(p, t.table, t.symbol) + t.comment;
      }
      log.Add(minute, std::string(t.sender) + ">APRS" + digi + ":" + info);
    }
    ++thingIndex;
  }

  // Status texts.
  const std::pair<const char*, const char*> statuses[] = {
      {"KV7DA", "Monitoring 147.000 and the demo net"},
      {"KV7DB", "Net tonight at 19:00 on 146.840"},
      {"KV7DN-9", "On my way home, QRV 146.520"},
      {"KV7DF", "Repeater on emergency power"},
      {"KV7DW-9", "Setting up antennas at field day"},
      {"KV7DX", "Weather station online"},
  };
  int statusIndex = 0;
  for (const auto& [call, text] : statuses) {
    for (int minute = 2 + 3 * statusIndex; minute < kMinutes; minute += 20) {
      log.Add(minute, std::string(call) + ">APRS" + digi + ":>" + Timestamp(minute) + text);
    }
    ++statusIndex;
  }

  // Two stations heard through the Internet.
  log.Add(7, "KV7EC>APRS,TCPIP*,qAC,DEMO:=" + Position(Offset(20.0, -25.0), '/', '-') + "Internet station");
  log.Add(37, "KV7EC>APRS,TCPIP*,qAC,DEMO:=" + Position(Offset(20.0, -25.0), '/', '-') + "Internet station");
  log.Add(12, "KV7ED>APRS,TCPIP*,qAC,DEMO:=" + Position(Offset(-18.0, 30.0), '/', '`') + "Dish on the roof");
  log.Add(42, "KV7ED>APRS,TCPIP*,qAC,DEMO:>Listening through the Internet");

  // Messages between KV7DA and KV7DB, each acknowledged.
  const struct {
    int minute;
    const char* from;
    const char* to;
    const char* text;
    const char* number;
  } messages[] = {
      {9, "KV7DA", "KV7DB", "Are you coming to field day?", "01"},
      {10, "KV7DB", "KV7DA", "Yes, after lunch. Need anything?", "A1"},
      {21, "KV7DA", "KV7DB", "Bring the spare coax please", "02"},
      {23, "KV7DB", "KV7DA", "Will do, see you at 14:00", "A2"},
      {48, "KV7DA", "KV7DB", "Antennas are up, 73", "03"},
  };
  for (const auto& m : messages) {
    std::string to = m.to;
    while (to.size() < 9) to += ' ';
    std::string back = m.from;
    while (back.size() < 9) back += ' ';
    log.Add(m.minute, std::string(m.from) + ">APRS" + digi + "::" + to + ":" + m.text + "{" + m.number);
    log.Add(m.minute, std::string(m.to) + ">APRS" + digi + "::" + back + ":ack" + m.number);
  }
  // A bulletin for everyone.
  log.Add(30, "KV7DB>APRS" + digi + "::BLN1     :Hamfest Saturday 08:00 at the fairground");

  return log.Text();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string text = Build();
  if (argc == 3 && std::string(argv[1]) == "--check") {
    std::ifstream in(argv[2], std::ios::binary);
    const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (shipped != text) {
      std::cerr << argv[2] << " differs from the generated demo log; run korvane-demolog " << argv[2] << "\n";
      return 1;
    }
    return 0;
  }
  if (argc == 2) {
    std::ofstream out(argv[1], std::ios::binary);
    out << text;
    return out ? 0 : 1;
  }
  if (argc != 1) {
    std::cerr << "usage: korvane-demolog [FILE] | --check FILE\n";
    return 2;
  }
  std::cout << text;
  return 0;
}
