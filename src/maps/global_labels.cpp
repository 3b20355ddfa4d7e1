/*
 * Turns the joined text of label files into a list of labels and an optional list of polyline
 * vertices. The text is cut into views that go one by one to a parser, which picks a handler by
 * how the line begins; a line that does not fit its form is dropped without an error. Coordinates
 * become map units, 360,000 to a degree, with x counted eastward from 180 degrees west and y
 * southward from the north pole. Whether a vertex starts a polyline can depend on marks left by
 * earlier lines, so lines must be parsed in file order.
 */
#include "maps/global_labels.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace korvane {

namespace {

constexpr double kUnitsPerDegree = 360000.0;
constexpr std::int64_t kUnitsPerSecond = 100;
constexpr std::int64_t kXOrigin = 64'800'000;
constexpr std::int64_t kYOrigin = 32'400'000;

std::int32_t Saturate(std::int64_t v) { return SaturateToInt32(v); }

// Rounded to the nearest unit, as the "=" and decimal vertex lines are.
std::int32_t RoundedX(double eastDegrees) {
  const double v = static_cast<double>(kXOrigin) + kUnitsPerDegree * eastDegrees;
  // Clamped first because llround has no defined result for a value beyond 64 bits; a NaN or
  // infinite value gives 0. Longitude -118.25 becomes 64,800,000 - 42,570,000 = 22,230,000.
  return std::isfinite(v) ? Saturate(std::llround(std::clamp(v, -1e18, 1e18))) : 0;
}
std::int32_t RoundedY(double northDegrees) {
  const double v = static_cast<double>(kYOrigin) - kUnitsPerDegree * northDegrees;
  return std::isfinite(v) ? Saturate(std::llround(std::clamp(v, -1e18, 1e18))) : 0;
}

// The lines of the text: leading CR and LF skipped, at most 254 characters,
// up to CR, LF or NUL. One line is read per line end; a last line without
// one is read too, so a file's final line is never lost.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::size_t ends = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // In a CRLF pair the CR is passed over and only the LF counts, so the pair makes one line end.
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) ++ends;
  }
  if (!text.empty() && text.back() != '\r' && text.back() != '\n') ++ends;
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  for (std::size_t n = 0; n < ends && pos < text.size(); ++n) {
    while (pos < text.size() && (text[pos] == '\r' || text[pos] == '\n')) ++pos;
    std::size_t end = pos;
    while (end < text.size() && end - pos < kGlobalLabelLineLength && text[end] != '\r' && text[end] != '\n' &&
           text[end] != '\0') {
      ++end;
    }
    lines.push_back(text.substr(pos, end - pos));
    pos = end;
    if (pos < text.size() && text[pos] == '\0') ++pos;
  }
  return lines;
}

// Seconds of a degrees-minutes-seconds value; negative when the degrees are
// negative or the field begins with "-", and then minutes and seconds count
// against the degrees as well.
// Reckoned in floating point: the fields are whatever the file holds (a run
// of digits reads as the largest long), and the sum saturates later.
double SignedSeconds(long degrees, long minutes, long seconds, bool minusField) {
  // In "-0:30:00" the degrees read as 0 and lose the sign, so only minusField makes the result
  // -1800.
  const bool negative = degrees < 0 || minusField;
  const double whole = std::fabs(static_cast<double>(degrees)) * 3600.0 + static_cast<double>(minutes) * 60.0 +
                       static_cast<double>(seconds);
  return negative ? -whole : whole;
}

// Handles one load, line by line. It keeps references to the reader and the layers, so both must
// outlive it. Separate marks remember a pending polyline start for the slash and NMEA forms and
// for decimal vertices; a vertex of one kind leaves the other kind's mark standing.
class Parser {
 public:
  Parser(const NmeaPositionReader& readNmea, GlobalLabelLayers& layers) : readNmea_(readNmea), layers_(layers) {}

  void Line(std::string_view line) {
    if (line.empty()) return;
    const std::string text(line);  // the scanf forms need a terminated copy
    if (line[0] == '*') return;
    if (line.starts_with("//")) {
      dmsMark_ = true;
      decimalMark_ = true;
      return;
    }
    if (line[0] == '/' || line[0] == '\\') return DmsVertex(text, line[0] == '\\');
    if (line.size() >= 7 && line[0] == '$' && line[1] == 'G' && line[6] == ',') return NmeaVertex(line);
    if (line[0] == '=') return EqualsVertex(line);
    // A line whose label name begins with a digit or a minus never reaches Label; it is tried as a
    // vertex here.
    if ((line[0] >= '0' && line[0] <= '9') || line[0] == '-') return DecimalVertex(text);
    if (line.find("ZIP=") != std::string_view::npos) return;
    Label(text);
  }

 private:
  void AddVertex(std::int32_t x, std::int32_t y, bool startsLine) {
    if (!layers_.vectors) layers_.vectors.emplace();
    layers_.vectors->push_back(
        MapPoint{.kind = startsLine ? kPointMove : kGlobalVertexColour, .style = kGlobalVertexStyle, .x = x, .y = y});
  }

  // Uses up the mark even when the start is forced, so a "/" vertex after a backslash line
  // continues that line's polyline.
  bool TakeDmsStart(bool forced) {
    const bool starts = forced || dmsMark_;
    dmsMark_ = false;
    return starts;
  }

  void DmsVertex(const std::string& text, bool backslash) {
    long latD = 0, latM = 0, latS = 0, lonD = 0, lonM = 0, lonS = 0;
    char ns = 0, ew = 0;
    if (std::sscanf(text.c_str() + 1, "%ld:%ld:%ld%1c,%ld:%ld:%ld%1c", &latD, &latM, &latS, &ns, &lonD, &lonM, &lonS,
                    &ew) != 8) {
      return;
    }
    // 34:03:00 is 122,580 seconds, so north gives y = 32,400,000 - 12,258,000 = 20,142,000.
    // Letters other than S and E leave the values counted as north and west.
    long lat = latD * 3600 + latM * 60 + latS;
    if (ns == 'S') lat = -lat;
    long west = lonD * 3600 + lonM * 60 + lonS;
    if (ew == 'E') west = -west;
    AddVertex(Saturate(kXOrigin - kUnitsPerSecond * west), Saturate(kYOrigin - kUnitsPerSecond * lat),
              TakeDmsStart(backslash));
  }

  void NmeaVertex(std::string_view line) {
    if (!readNmea_) return;
    const std::optional<InternalPoint> p = readNmea_(line);
    if (!p || p->x == 0 || p->y == 0) return;
    const InternalPoint last = layers_.lastNmeaVertex;
    // Dropped only when both axes are within the spacing, a difference of exactly 20 included. The
    // last vertex lives in the layers, so a reload compares its first position with the last one
    // kept by the load before.
    if (std::llabs(static_cast<std::int64_t>(p->x) - last.x) <= kNmeaVertexSpacing &&
        std::llabs(static_cast<std::int64_t>(p->y) - last.y) <= kNmeaVertexSpacing) {
      return;
    }
    layers_.lastNmeaVertex = *p;
    const bool first = !nmeaSeen_;
    nmeaSeen_ = true;
    AddVertex(p->x, p->y, TakeDmsStart(first));
  }

  void EqualsVertex(std::string_view line) {
    // The latitude starts at the twelfth character: a shorter line holds none.
    constexpr std::size_t kLatitudeAt = 11;
    if (line.size() <= kLatitudeAt) return;
    const std::string lon(line.substr(1, kLatitudeAt - 1));
    const std::string lat(line.substr(kLatitudeAt));
    // This form passes false and touches neither mark, so its vertices never start a polyline.
    // strtod skips blanks before the latitude and gives 0 for a field without a number.
    AddVertex(RoundedX(std::strtod(lon.c_str(), nullptr)), RoundedY(std::strtod(lat.c_str(), nullptr)), false);
  }

  void DecimalVertex(const std::string& text) {
    double lat = 0, lon = 0;
    if (std::sscanf(text.c_str(), "%lf,%lf", &lat, &lon) != 2) return;
    if (lat == 0 || lon == 0) {
      decimalMark_ = true;
      return;
    }
    const bool starts = decimalMark_;
    decimalMark_ = false;
    AddVertex(RoundedX(lon), RoundedY(lat), starts);
  }

  void Label(const std::string& text) {
    if (std::count(text.begin(), text.end(), ',') < 2 || text.find(",,") != std::string::npos) return;
    const std::size_t comma = text.find(',');
    MapLabel label;
    label.kind = 1;
    label.name = text.substr(0, std::min(comma, kLabelNameLength));
    const char* rest = text.c_str() + comma + 1;
    double lat = 0, west = 0;
    long range = 0;
    // Four colons in the whole line, name included, select degrees, minutes and seconds. In both
    // forms the range may be missing and then stays 0.
    if (std::count(text.begin(), text.end(), ':') == 4) {
      long latD = 0, latM = 0, latS = 0, lonD = 0, lonM = 0, lonS = 0;
      if (std::sscanf(rest, "%ld:%ld:%ld,%ld:%ld:%ld,%ld", &latD, &latM, &latS, &lonD, &lonM, &lonS, &range) < 6) {
        return;
      }
      const std::string_view latField(rest);
      const std::size_t lonAt = latField.find(',');
      const bool latMinus = !latField.empty() && latField.front() == '-';
      const bool lonMinus = lonAt + 1 < latField.size() && latField[lonAt + 1] == '-';
      lat = SignedSeconds(latD, latM, latS, latMinus) / 3600.0;
      west = SignedSeconds(lonD, lonM, lonS, lonMinus) / 3600.0;
    } else if (std::sscanf(rest, "%lf, %lf, %ld", &lat, &west, &range) < 2) {
      return;
    }
    label.x = TruncateToInt32(static_cast<double>(kXOrigin) - kUnitsPerDegree * west);
    label.y = TruncateToInt32(static_cast<double>(kYOrigin) - kUnitsPerDegree * lat);
    label.range = static_cast<std::int16_t>(range);
    layers_.labels.push_back(std::move(label));
  }

  const NmeaPositionReader& readNmea_;
  GlobalLabelLayers& layers_;
  bool dmsMark_ = true;      // "/", "\" and NMEA vertices
  bool decimalMark_ = true;  // latitude,longitude vertices
  bool nmeaSeen_ = false;
};

}  // namespace

void ParseGlobalLabels(std::string_view text, const NmeaPositionReader& readNmea, GlobalLabelLayers& layers) {
  layers.labels.clear();
  layers.vectors.reset();
  Parser parser(readNmea, layers);
  for (std::string_view line : SplitLines(text)) parser.Line(line);
}

// The first CR closes a last line that has no line end; without it the "//" would become the tail
// of that line instead of a line of its own.
void AppendGlobalLabelFile(std::string& joined, std::string_view fileText) {
  joined.append(fileText);
  joined.append("\r//\r");
}

}  // namespace korvane
