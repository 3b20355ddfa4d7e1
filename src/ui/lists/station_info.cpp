#include "ui/lists/station_info.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "maps/symbol_icons.hpp"
#include "platform/date_text.hpp"
#include "ui/lists/station_list_format.hpp"
#include "ui/program_icons.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

TextColour StationRecordColour(std::uint8_t type) {
  switch (type) {
    case 129: return TextColour::Blue;
    case 130:
    case 131:
    case 136:
    case 161: return TextColour::Red;
    case 132: return TextColour::Yellow;
    case 134: return TextColour::Green;
    case 135: return TextColour::Magenta;
    default: return TextColour::Black;
  }
}

namespace {

std::string Text(const char* format, auto... values) {
  char text[200];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

ListSetup InfoSetup(std::string title) {
  ListSetup setup;
  setup.title = std::move(title);
  setup.subKind = kSubStationInfo;
  setup.columnTitles = {"History"};
  setup.columnWidths = {kListLeftMargin, 1200};
  setup.sortable = Sortable::No;
  return setup;
}

std::string DateAndTime(ClockSeconds t) {
  if (t == 0) return {};
  return DateText(t, DateStyle::Numeric) + "  " + TimeText(t, WithSeconds::Yes);
}

}  // namespace

StationInfoView::StationInfoView(int stationIndex, std::string title, ListEffects& effects, ListServices& services)
    : ListView(InfoSetup(std::move(title)), effects, services.search), stationIndex_(stationIndex), services_(services) {
  SetFindable(true);
  SetCanSave(true);
  SetHeaderHeight(kStationInfoHeaderHeight);
  SetCapacity(kStationInfoCapacity, ReportFailure::Yes);
  ClearLines();
  Redraw();
}

bool StationInfoView::RecordAtLine(std::int32_t offset, PacketHistoryRecord& record) const {
  return services_.reception != nullptr && offset >= 0 &&
         services_.reception->history.RecordAt(static_cast<std::size_t>(offset), record);
}

void StationInfoView::Redraw() {
  if (services_.reception == nullptr) return;
  const PacketHistory& history = services_.reception->history;
  // Only this station's records are read, however full the history is.
  const std::vector<std::size_t> offsets = history.StationRecordOffsets(stationIndex_);
  const auto count = static_cast<std::int32_t>(offsets.size());
  if (count >= lines().capacity()) {
    // More records than lines: the lines grow to the count.
    SetCapacity(count, ReportFailure::Yes);
    ClearLines();
  }
  ListLines& l = lines();
  const std::int32_t shown = std::min(count, l.capacity());
  for (std::int32_t i = 0; i < shown; ++i) {
    ListLine& line = l.line(i);
    const auto offset = static_cast<std::int32_t>(offsets[static_cast<std::size_t>(i)]);
    if (line.record != offset || line.subRecord != 1) line.changed = true;
    line.lineNumber = i;
    line.record = offset;
    line.subRecord = 1;
  }
  for (std::int32_t i = shown; i < l.lineCount(); ++i) l.line(i) = ListLine{i, -1, 0, {0, 0}, false, true};
  SetLineCount(shown);
  effects().InvalidateAll();
}

void StationInfoView::DrawLine(Canvas& canvas, std::int32_t record, std::int32_t sub, const Rect& band,
                               DrawPurpose purpose) {
  PacketHistoryRecord r;
  if (sub != 1 || !RecordAtLine(record, r)) return;
  canvas.ForeColour(static_cast<int>(purpose == DrawPurpose::Print ? TextColour::Black : StationRecordColour(r.type)));
  const FontMetrics m = canvas.GetFontMetrics();
  canvas.MoveTo(columns().edge(0), band.bottom - 2 - m.descent);
  canvas.DrawText(r.text);
  canvas.ForeColour(static_cast<int>(TextColour::Black));
}

std::string StationInfoView::GetLineText(std::int32_t record, std::int32_t sub) {
  PacketHistoryRecord r;
  if (sub != 1 || !RecordAtLine(record, r)) return {};
  return std::string(r.text);
}

std::vector<StationInfoView::HeaderText> StationInfoView::HeaderTexts(int left, int top) const {
  std::vector<HeaderText> out;
  if (services_.reception == nullptr) return out;
  const StationTable& table = services_.reception->stations;
  const int index = table.ValidIndex(stationIndex_) ? stationIndex_ : 0;
  if (!table.ValidIndex(index)) return out;
  const Station& s = table[index];
  const int first = left + 42;
  int y = top + kStationInfoTextRow;
  auto line = [&](int x, int atY, std::string text, TextColour colour = TextColour::Black) {
    if (!text.empty()) out.push_back({std::move(text), Point{x, atY}, colour});
  };
  auto next = [&](std::string text, TextColour colour = TextColour::Black) {
    y += kStationInfoTextRow;
    line(first, y, std::move(text), colour);
  };
  next(s.callsign.str());
  next(Text("Packets Received %ld", static_cast<long>(s.packetsHeard)));
  next(DateAndTime(s.firstHeard));
  next(DateAndTime(s.lastHeard));
  next(Text("Messages Sent%3d", s.messagesHeard));
  next(s.buffers.hasTrack() ? Text("Track Pts %6d", s.trackCount) : std::string());
  next("");
  next(s.hasPosition() ? ShownLatitudeText(s.latitude) + " " + ShownLongitudeText(s.longitude) : std::string());
  if (!s.statusText.empty()) next(Text("Status    %s", s.statusText.c_str()));
  // The motion, weather, direction-finding and PHG columns start level.
  const int columnTop = y;
  const bool weather = s.hasWeather != 0 || s.weatherTime != 0;
  // With metric units every value is converted and carries its unit.
  const MetricUnits metric = services_.settings.metricUnits ? MetricUnits::Yes : MetricUnits::No;
  const bool withUnits = metric == MetricUnits::Yes;
  const auto unit = [withUnits](const char* name) { return withUnits ? std::string(" ") + name : std::string(); };
  if (s.speed != 0) {
    next(Text("Course    %6d%c", s.course, ' '));
    next(Text("Speed     %6d", ShownSpeed(s.speed, metric)) + unit(SpeedUnit(metric)));
  } else if (weather) {
    next(Text("Wind Brg  %6d%c", s.windDirection, ' '));
    next(Text("Wind Speed%6d", ShownSpeed(s.windSpeed, metric)) + unit(SpeedUnit(metric)));
  }
  if (s.pressure != 0) next(Text("Bar Press %6d", s.pressure / 10) + unit(PressureUnit(metric)));
  if (s.altitude != 0) next(Text("Altitude  %6ld", static_cast<long>(s.altitude)));
  const bool weatherSymbol = s.symbolCode == '_' || s.badgeCode == '_';
  if (weather || s.temperature != 0 || weatherSymbol) {
    next(Text("Temp      %6d", ShownTemperature(s.temperature, metric)) + unit(TemperatureUnit(metric)));
  }
  if (weather || s.temperature != 0 || weatherSymbol || s.rain[1] != 0) {
    next(withUnits ? Text("Rainfall  %6s", ShownRainText(s.rain[0], metric).c_str()) + unit(RainUnit(metric))
                   : Text("Rainfall  %6d", s.rain[0]));
  }
  int lowest = y;
  if (s.symbolCode == '\\' || s.dfQuality != 0) {
    line(first + 130, columnTop + kStationInfoTextRow, Text("Bearing  %03d", s.dfBearing));
    line(first + 130, columnTop + 2 * kStationInfoTextRow, Text("Quality  %03d", s.dfQuality));
    lowest = std::max(lowest, columnTop + 2 * kStationInfoTextRow);
  }
  if (s.phg.size() == 4 && std::isdigit(static_cast<unsigned char>(s.phg.at(0)))) {
    // PHG digits: power = digit², height = 10 * 2^digit feet, gain in dB, direction digit * 45.
    const int p = s.phg.at(0) - '0';
    const int h = s.phg.at(1) - '0';
    const int g = s.phg.at(2) - '0';
    const int d = s.phg.at(3) - '0';
    const int x = first + 250;
    int row = columnTop;
    line(x, row += kStationInfoTextRow, Text("Power     %5d Watts", p * p));
    line(x, row += kStationInfoTextRow, Text("Height    %5d Feet", h >= 0 && h < 30 ? 10 * (1 << h) : 0));
    line(x, row += kStationInfoTextRow, Text("Gain      %5d db", g));
    line(x, row += kStationInfoTextRow, Text("Direction %5d %c", d >= 0 && d <= 9 ? d * 45 : 0, ' '));
    lowest = std::max(lowest, row);
  }
  y = lowest;
  y += kStationInfoTextRow;
  line(left + 5, y, s.idText.str(), TextColour::Red);
  y += kStationInfoTextRow;
  line(left + 5, y, s.beaconText.str(), TextColour::Blue);
  y += kStationInfoTextRow;
  line(left + 5, y, s.positionText.str());
  return out;
}

void StationInfoView::DrawHeaderStrip(Canvas& canvas, const Rect& strip) {
  if (services_.reception == nullptr) return;
  const StationTable& table = services_.reception->stations;
  if (!table.ValidIndex(stationIndex_)) effects().Beep();
  const int index = table.ValidIndex(stationIndex_) ? stationIndex_ : 0;
  if (!table.ValidIndex(index)) return;
  const Station& s = table[index];
  // The symbol as the maps draw it, centred in the 32-pixel square.
  DrawSymbolIcon(canvas, s.symbolTable, s.symbolCode, Point{strip.left + 5 + 8, strip.top + 5 + 8});
  canvas.ForeColour(static_cast<int>(TextColour::Black));
  if (s.badgeCode > 0) canvas.DrawIcon(BadgeIcon(s.badgeCode), Point{strip.left + 5, strip.top + 39}, 32);
  // The port the station was last heard on: HF, VHF or TCP/IP.
  int portIcon = 0;
  if (s.portCode == '1' || s.portCode == 'H') portIcon = kHfPortIcon;
  if (s.portCode == '2' || s.portCode == 'V') portIcon = kVhfPortIcon;
  if (s.portCode == '3' || s.portCode == 'T') portIcon = kTcpIpPortIcon;
  if (portIcon != 0) canvas.DrawIcon(portIcon, Point{strip.right - 52, strip.top + 5}, 32);

  const std::vector<HeaderText> texts = HeaderTexts(strip.left, strip.top);
  int lowest = strip.top;
  for (const HeaderText& t : texts) {
    canvas.ForeColour(static_cast<int>(t.colour));
    canvas.MoveTo(t.at.h, t.at.v);
    canvas.DrawText(t.text);
    lowest = std::max(lowest, t.at.v);
  }
  canvas.ForeColour(static_cast<int>(TextColour::Black));
  // A header taller than the strip makes the strip grow.
  const int needed = lowest + 6 - strip.top + kColumnTitleRowHeight;
  if (needed > headerHeight()) {
    SetHeaderHeight(needed);
    effects().InvalidateAll();
  }
}

// ---- Windows ----

namespace {

class StationInfoWindow final : public CListWindow {
 public:
  StationInfoWindow(ListServices& services, int stationIndex, const std::string& callsign)
      : CListWindow(services, callsign, kSubStationInfo) {
    SetView(std::make_unique<StationInfoView>(stationIndex, callsign, *this, services));
  }
};

}  // namespace

CWindow* CreateStationInfoWindow(ListServices& services, int stationIndex) {
  if (services.reception == nullptr || !services.reception->stations.ValidIndex(stationIndex)) {
    services.windows.alerts.Show(kStationIndexOutOfRange);
    return nullptr;
  }
  const Station& s = services.reception->stations[stationIndex];
  if (s.status == StationStatus::Free) {
    services.windows.Beep();
    return nullptr;
  }
  const std::string callsign = s.callsign.str();
  if (CWindow* open = services.windows.registry.FindWindow(kKindList, kSubStationInfo, callsign, BringToFront::Yes)) {
    return open;
  }
  return OpenWindow(std::make_unique<StationInfoWindow>(services, stationIndex, callsign));
}

int StationOfWindow(const CWindow* window) {
  const auto* list = dynamic_cast<const CListWindow*>(window);
  if (list == nullptr) return -1;
  const auto* info = dynamic_cast<const StationInfoView*>(list->view());
  return info != nullptr ? info->stationIndex() : -1;
}

void CloseStationInfoWindows(ListServices& services) {
  services.windows.registry.CloseKind(kKindList, kSubStationInfo);
}

}  // namespace korvane
