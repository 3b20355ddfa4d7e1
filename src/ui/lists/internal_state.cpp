/*
 * Presents the program's settings and counters as a numbered two-part table. InternalStateLineAt
 * maps a line index and a snapshot to a parameter, a value and a red flag, without keeping state
 * of its own. The view asks its source for a new snapshot for each line it draws or copies, so
 * neighbouring lines may stem from different moments. One column table drives the list setup, the
 * drawing and the copied text, which keeps the three in the same order.
 */
#include "ui/lists/internal_state.hpp"

#include <cstdio>
#include <iterator>

#include "ui/lists/list_text_export.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {

// The values go through C varargs, so each must match its conversion exactly and a std::string has
// to be passed as c_str(). Output beyond 299 characters is cut; the free texts such as the status
// strings are joined with + instead and so keep their full length.
std::string Text(const char* format, auto... values) {
  char text[300];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

std::string PortText(const PortSetting& p) {
  // A port without a device still reports its baud, for example "= not set, Baud = 4800".
  if (p.device.empty()) return Text("= not set, Baud = %d", p.baud);
  return Text("= %s, Baud = %d", p.device.c_str(), p.baud);
}

std::string Rate(int minutes) { return Text("= every %d minutes", minutes); }

std::string FileText(const std::string& name) { return name.empty() ? "= NOT Present" : "= Present, file = " + name; }

// The codes start at 1, so the snapshot's default of 0 reads as unknown.
const char* WeatherUnit(int type) {
  switch (type) {
    case 1: return "= Manual";
    case 2: return "= Peet Ultimeter II";
    case 3: return "= Peet Ultimeter 2000";
    case 4: return "= Heathkit 5001";
    case 5: return "= Davis";
    case 6: return "= Texas";
    case 7: return "= Maximum WeatherMAX";
    case 8: return "= CapricornII";
    case 9: return "= Radio Shack WX-200";
    case 10: return "= Rain Wise";
    case 11: return "= Davis without preasure";
    default: return "= Unknown";
  }
}

const char* TncType(int configuration) {
  switch (configuration) {
    case 0: return "= Receive only";
    case 1: return "= Single port";
    case 2: return "= Dual port";
    case 3: return "= Two port";
    // An unlisted configuration reads the same as 0.
    default: return "= Receive only";
  }
}

}  // namespace

std::string PlatformText(int systemType) {
  if (systemType <= 0) return "???";
  const int system = (systemType >> 8) & 0x0F;
  const int processor = (systemType >> 4) & 0x0F;
  std::string text;
  switch (system) {
    case 0: text = "MacOS: "; break;
    case 4: text = "Windows 3.1: "; break;
    case 5: text = "Windows  95: "; break;
    case 6: text = "Windows  NT: "; break;
    default: break;
  }
  // The processor names apply to systems 4 to 6; for system 0 the text ends after the colon.
  if (system >= 4 && system <= 6) {
    switch (processor) {
      case 1: text += "Intel 80386"; break;
      case 2: text += "Intel 80486"; break;
      case 3: text += "Intel Pentium"; break;
      case 4: text += "Intel P6"; break;
      default: break;
    }
  }
  return text;
}

// The index counts from 0, but the cases count from 1 so that they match the number shown in the
// "#" column. An index outside the table gives an empty line. When a line is added, the later
// cases shift and kInternalStateLines has to grow with them.
InternalStateLine InternalStateLineAt(int index, const InternalStateSnapshot& s) {
  switch (index + 1) {
    case 1: return {"NOTE:", "Anything in red indicates possible problems", true};
    case 2:
      return {"Version", Text("= %d.%d.%d -- %s Compiled %s", 2, 2, 7, "Linux Version", s.buildDate.c_str())};
    case 3: return {"MYCALL", "= " + s.callSign};
    // The host's own description wins; the numeric code is decoded only when that text is empty.
    case 4: return {"Platform", "= " + (s.hostSystem.empty() ? PlatformText(s.systemType) : s.hostSystem)};
    // Divides in 64 bits before the cast, so that large amounts still fit where long has 32 bits.
    case 5: return {"Free Memory", Text("= %ld K", static_cast<long>(s.freePhysicalBytes / 1024))};
    case 6: {
      const std::uint32_t t = s.runningSeconds;
      const std::uint32_t rest = t % 86400;
      // 200000 seconds are 2 days with 27200 left over, which is 7 hours, 33 minutes and 20
      // seconds: "= 2 days  7:33:20". Hours are padded with a space, minutes and seconds with a
      // zero.
      return {"Running time", Text("= %ld days %2d:%02d:%02d", static_cast<long>(t / 86400),
                                   static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60),
                                   static_cast<int>(rest % 60))};
    }
    case 7: return {"TNC TYPE", TncType(s.tncConfiguration)};
    case 8: return {"TNC Model", Text("= %d", s.tncModel)};
    case 9: return {"UTC OFFSET", Text("= %d", s.utcOffset)};
    case 10: return {"LATITUDE", "=  " + s.ownLatitudeText};
    case 11: return {"LONGITUDE", "= " + s.ownLongitudeText};
    case 12:
      return {"Station Type", Text("= %c %c - %s", s.stationSymbol, s.symbolTable, s.symbolDescription.c_str())};
    case 13: return {"Ver String", "= " + s.positComment};
    case 14: return {"ID String", "= " + s.statusText};
    case 15: return {"Beacon String", "= " + s.timedStatusText};
    // The third field turns the line red, here when no map was counted.
    case 16: return {"Map Count", Text("= %ld", s.mapCount), s.mapCount == 0};
    case 17: return {"Max stations", Text("= %ld", s.maxStations)};
    case 18: return {"Max Messages", Text("= %ld", s.maxMessages)};
    case 19: return {"Packet Buffer Size", Text("= %ld", s.packetBufferSize)};
    case 20: return {"Serial ports", "= terminal devices (termios)"};
    case 21:
      return {"HSP support", s.controlLineSwitching ? "= Available" : "= NOT Available - the port cannot switch DTR/RTS"};
    case 22: return {"VHF TNC port", PortText(s.ports[0])};
    case 23: return {"HF TNC port", PortText(s.ports[1])};
    case 24: return {"GPS port", PortText(s.ports[2])};
    case 25: return {"WX port", PortText(s.ports[3])};
    case 26: return {"RDF port", PortText(s.ports[4])};
    case 27: return {"Min Font Size", Text("= %d", s.minFontSize)};
    case 28: return {"Weather Unit", WeatherUnit(s.weatherStationType)};
    case 29: return {"VHF Position Rate", Rate(s.vhfPositionRate)};
    case 30: return {"HF Position Rate", Rate(s.hfPositionRate)};
    case 31: return {"VHF Weather Rate", Rate(s.vhfWeatherRate)};
    case 32: return {"HF Weather Rate", Rate(s.hfWeatherRate)};
    // Red marks the enabled state here, not the disabled one.
    case 33: return {"Accept GPS on VHF input", s.gpsOnVhf ? "= Enabled" : "= Disabled", s.gpsOnVhf};
    case 34: return {"Accept GPS on HF input", s.gpsOnHf ? "= Enabled" : "= Disabled", s.gpsOnHf};
    case 35:
      // The order of the tests matters: a present folder is reported with its count even when that
      // is 0. Without the folder, a count of 0 means not found, and a higher count stands for the
      // single labels file.
      if (s.labelsFolderPresent) return {"Global Labels", Text("= LABELS Folder Present, files found = %d", s.labelFilesFound)};
      if (s.labelFilesFound == 0) return {"Global Labels", "= NOT found"};
      return {"Global Labels", "= Labels.txt file is present"};
    case 36: return {"Data Folder", s.dataFolderPresent ? "= Present" : "= NOT Present"};
    case 37:
      return {"Airport data", s.airportLoaded ? Text("= Loaded, memory used = %5ld K", s.airportBytes / 1024)
                                              : std::string("= NOT loaded (or not present)")};
    // The four files are also taken by position: start-up before shutdown, VHF before HF. An empty
    // name reads as not present.
    case 38: return {"TNC VHF startup file", FileText(s.tncFiles[0])};
    case 39: return {"TNC VHF shutdown file", FileText(s.tncFiles[1])};
    case 40: return {"TNC HF startup file", FileText(s.tncFiles[2])};
    case 41: return {"TNC HF shutdown file", FileText(s.tncFiles[3])};
    case 42: return {"Map Unit Size", Text("= %ld", 100L)};
    case 43: return {"***********", "DIAGNOSTICS ***************"};
    case 44: return {"***********", "This data is to help determine long term stability"};
    case 45: return {"Total Windows Opened", Text("= %ld", s.totalWindowsOpened)};
    case 46: return {"Max Windows open", Text("= %d", s.maxWindowsOpen)};
    case 47: return {"Errors in DrawTextInHorzScrollBar", Text("= %ld", s.statusDrawFailures)};
    case 48: return {"Memory Ptrs in use", Text("= %ld", s.memoryPtrsInUse)};
    case 49: return {"Calls to NewPtr", Text("= %ld", s.newPtrCalls)};
    case 50: return {"Calls to DisposePtr", Text("= %ld", s.disposePtrCalls)};
    // The maximum is the constant 32, not a measured peak: three open files read "= 3 max = 32".
    case 51: return {"Files Open", Text("= %d max = %d", s.filesOpen, kFileTableSlots)};
    default: return {};
  }
}

namespace {

// The columns of the window, drawn and copied in this order.
enum class InternalStateColumn { Number, Parameter, Value };

// Ties a column's title and width to the cell it shows.
struct InternalStateColumnRow {
  const char* title;
  int width;
  InternalStateColumn column;
};

// The row order is the column order. A new column needs a row here, an enumerator and a case in
// CellText; the loops over this table then pick it up.
constexpr InternalStateColumnRow kInternalStateColumns[] = {
    {"#", 45, InternalStateColumn::Number},
    {"Parameter", 160, InternalStateColumn::Parameter},
    {"Value", 30, InternalStateColumn::Value},
};

// Gives the text of one cell for both drawing and copying. The number comes from the record, so
// record 0 shows as " 1"; the other two come from the line already computed by the caller.
std::string CellText(InternalStateColumn column, std::int32_t record, const InternalStateLine& line) {
  switch (column) {
    case InternalStateColumn::Number: return Text("%2ld", static_cast<long>(record + 1));
    case InternalStateColumn::Parameter: return line.parameter;
    case InternalStateColumn::Value: return line.value;
  }
  return {};
}

ListSetup InternalStateSetup() {
  ListSetup setup;
  setup.title = "Internal State";
  setup.subKind = kSubInternalState;
  // The margin goes in first and each row then adds one title and one width, which ends in three
  // titles and four widths.
  setup.columnWidths = {kListLeftMargin};
  for (const InternalStateColumnRow& row : kInternalStateColumns) {
    setup.columnTitles.emplace_back(row.title);
    setup.columnWidths.push_back(row.width);
  }
  setup.sortable = Sortable::No;
  return setup;
}

}  // namespace

// The source is moved into the view and called for as long as the view lives, so whatever it
// captures must live that long too. An empty source is accepted: Snapshot() then returns default
// values.
InternalStateView::InternalStateView(ListEffects& effects, ListServices& services, SnapshotSource source)
    : ListView(InternalStateSetup(), effects, services.search), source_(std::move(source)) {
  SetCanSave(true);
  SetCapacity(kInternalStateLines, ReportFailure::Yes);
}

void InternalStateView::DrawLine(Canvas& canvas, std::int32_t record, std::int32_t, const Rect& band, DrawPurpose) {
  // One snapshot serves the whole line, so its parameter, value and colour agree with each other.
  // The source runs once per drawn line, so it should be cheap.
  const InternalStateLine line = InternalStateLineAt(record, Snapshot());
  if (line.red) canvas.ForeColour(static_cast<int>(TextColour::Red));
  // A fixed distance from the bottom of the band, independent of the font's metrics.
  const int baseline = band.bottom - 5;
  for (std::size_t i = 0; i < std::size(kInternalStateColumns); ++i) {
    canvas.MoveTo(columns().edge(static_cast<int>(i)), baseline);
    canvas.DrawText(CellText(kInternalStateColumns[i].column, record, line));
  }
  // Restores black after a red line, or the next line would be drawn red as well.
  canvas.ForeColour(static_cast<int>(TextColour::Black));
}

// Takes its own snapshot, so copied values such as the running time can be newer than those on
// screen. The fields include the line number and follow the column table.
std::string InternalStateView::GetLineText(std::int32_t record, std::int32_t) {
  const InternalStateLine line = InternalStateLineAt(record, Snapshot());
  std::vector<std::string> fields;
  for (const InternalStateColumnRow& row : kInternalStateColumns) fields.push_back(CellText(row.column, record, line));
  return TabSeparatedLine(fields);
}

namespace {

class InternalStateWindow final : public CListWindow {
 public:
  InternalStateWindow(ListServices& services, InternalStateView::SnapshotSource source)
      : CListWindow(services, "Internal State", kSubInternalState) {
    // The window serves as the view's ListEffects and hands the source on to it.
    SetView(std::make_unique<InternalStateView>(*this, services, std::move(source)));
    SetMenuItem(kCmdInternalState);
  }
};

}  // namespace

CWindow* OpenInternalStateWindow(ListServices& services, InternalStateView::SnapshotSource source) {
  // When the window is already open, the source passed in is dropped and the view keeps the one it
  // was created with.
  if (CWindow* open = services.windows.registry.FindWindow(kKindList, kSubInternalState, {}, BringToFront::Yes)) {
    return open;
  }
  return OpenWindow(std::make_unique<InternalStateWindow>(services, std::move(source)));
}

}  // namespace korvane
