// The "Internal State" window: one line per parameter of the running
// program, then counters of its long-term health. The lines are computed
// afresh from a snapshot every time they are drawn; values that may show a
// problem are drawn in red.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "ui/lists/list_services.hpp"
#include "ui/lists/list_view.hpp"
#include "ui/lists/list_window.hpp"
#include "ui/lists/lists_menu_commands.hpp"

namespace korvane {

inline constexpr int kInternalStateLines = 51;
inline constexpr int kFileTableSlots = 32;

struct PortSetting {
  int number = 0;
  int baud = 0;
  std::string device;  // the serial device path ("/dev/ttyUSB0"); empty: not set
};

// Everything the window shows, gathered by the program when it draws.
struct InternalStateSnapshot {
  std::string buildDate;
  std::string callSign;
  int systemType = 0;  // bits 8-11 the system, bits 4-7 the processor
  std::string hostSystem;  // the kernel and processor ("Linux 6.1.0 x86_64"); empty: unknown
  std::int64_t freePhysicalBytes = 0;
  std::uint32_t runningSeconds = 0;
  int tncConfiguration = 0;  // 0 receive only, 1 single, 2 dual, 3 two ports
  int tncModel = 0;
  int utcOffset = 0;
  std::string ownLatitudeText;
  std::string ownLongitudeText;
  char stationSymbol = ' ';
  char symbolTable = '/';
  std::string symbolDescription;
  std::string positComment;
  std::string statusText;
  std::string timedStatusText;
  long mapCount = 0;
  long maxStations = 0;
  long maxMessages = 0;
  long packetBufferSize = 0;
  bool host32Bit = true;
  bool serialLibraryLoaded = false;
  bool controlLineSwitching = true;
  // VHF, HF, GPS, weather and direction-finder roles.
  std::array<PortSetting, 5> ports{};
  int minFontSize = 0;
  int weatherStationType = 0;
  int vhfPositionRate = 0, hfPositionRate = 0, vhfWeatherRate = 0, hfWeatherRate = 0;
  bool gpsOnVhf = false;
  bool gpsOnHf = false;
  bool labelsFolderPresent = false;
  int labelFilesFound = 0;
  bool dataFolderPresent = false;
  bool airportLoaded = false;
  long airportBytes = 0;
  // The located TNC files (empty: not present): VHF start-up, VHF
  // shut-down, HF start-up, HF shut-down.
  std::array<std::string, 4> tncFiles{};
  long totalWindowsOpened = 0;
  int maxWindowsOpen = 0;
  long statusDrawFailures = 0;
  long memoryPtrsInUse = 0;
  long newPtrCalls = 0;
  long disposePtrCalls = 0;
  int filesOpen = 0;
};

struct InternalStateLine {
  std::string parameter;
  std::string value;
  bool red = false;
  bool operator==(const InternalStateLine&) const = default;
};

// The platform text of a system-type code.
std::string PlatformText(int systemType);
// Line `index` (0 .. 50) of the window.
InternalStateLine InternalStateLineAt(int index, const InternalStateSnapshot& s);

class InternalStateView final : public ListView {
 public:
  using SnapshotSource = std::function<InternalStateSnapshot()>;
  InternalStateView(ListEffects& effects, ListServices& services, SnapshotSource source);

  void DrawLine(Canvas& canvas, std::int32_t record, std::int32_t sub, const Rect& band, DrawPurpose) override;
  std::string GetLineText(std::int32_t record, std::int32_t sub) override;

 private:
  InternalStateSnapshot Snapshot() const { return source_ ? source_() : InternalStateSnapshot{}; }
  SnapshotSource source_;
};

// Brings the window to the front or creates it.
CWindow* OpenInternalStateWindow(ListServices& services, InternalStateView::SnapshotSource source);

}  // namespace korvane
