// The station lists: tabular views of the station table. Every line names
// one Station record by its index; the lines are rebuilt from the table
// when it sends its list refresh notice, and the same keys, double-click
// actions, find and sort rules apply to every member. A member decides
// which stations belong, its columns, how a line is drawn and turned into
// text, and which station field each column sorts by.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/station_table.hpp"
#include "ui/lists/list_services.hpp"
#include "ui/lists/list_view.hpp"
#include "ui/lists/station_list_format.hpp"

namespace korvane {

// Which station field a column sorts by; equal keys order by callsign.
enum class StationSortKey {
  None,  // the column beeps
  Symbol,
  Callsign,
  StatusText,
  IdText,
  StateCountyCity,
  WeatherTypeText,
  PacketsMost,
  MessagesMost,
  LastHeardNewest,
  WeatherTimeNewest,
  LatitudeLeast,
  LongitudeLeast,
  AltitudeMost,
  AltitudeLeast,
  Distance,  // stations with a position first, nearest first
  AmbiguityLeast,
  TrackCountMost,
  CourseLeast,
  SpeedLeast,
  TrackDistanceMost,
  TrackColourLeast,
  TemperatureMost,
  RainHourMost,
  Rain24Most,
  HumidityMost,
  PressureMost,
  WindSpeedMost,
  WindGustMost,
  WindDirectionMost,
  WeatherAlarmsLeast,
  VersionMost,
  PlatformMost,
};

// Orders two stations by a key, then by callsign.
bool StationOrderedBefore(const Station& a, const Station& b, StationSortKey key);

struct StationListColumn {
  const char* title;
  int width;
  StationSortKey key;
};

// One member of the family.
struct StationListMember {
  FourCharCode subKind;
  const char* title;       // empty for the TCP/IP list, which has none
  int menuItem;            // 0 when no menu item opens it
  const char* saveName;    // nullptr: the title with ".TXT"
  std::vector<StationListColumn> columns;  // the first includes the 8-pixel margin
};

// The members, by sub-kind: STAL, POSL, WHNL, TRKL, WXXL, FLGL, MICL, RDFL, SHTL, HURL, TCPL.
const std::vector<StationListMember>& StationListMembers();
const StationListMember* FindStationListMember(FourCharCode subKind);

// Whether a station in use belongs to a member's list.
bool StationBelongs(FourCharCode subKind, const Station& station);

inline constexpr std::string_view kNotEnoughMemory = "Not enough memory to allocate screen array";
inline constexpr std::string_view kNoValidLatLon = "Station does not have valid lat/lon";
inline constexpr std::string_view kNoWeatherData = "This station does not have any weather data saved";
inline constexpr int kWhenHeardLineHeight = 55;
inline constexpr int kStationButtonSize = 25;
inline constexpr int kStationButtonSizeLarge = 41;
inline constexpr int kMapButtonIcon = 128;
inline constexpr int kMessageButtonIcon = 10010;

class StationListView : public ListView {
 public:
  StationListView(const StationListMember& member, ListEffects& effects, ListServices& services);

  const StationListMember& member() const { return member_; }
  StationTable& table() { return services_.reception->stations; }
  // The station of a line, or nullptr for a free or out-of-range slot.
  Station* StationOfLine(std::int32_t line);
  Station* StationAt(std::int32_t index);

  // Rebuild from the station table.
  void Redraw() override;
  void DrawHeaderStrip(Canvas& canvas, const Rect& strip) override;
  void DrawLine(Canvas& canvas, std::int32_t record, std::int32_t sub, const Rect& band, DrawPurpose) override;
  std::string GetLineText(std::int32_t record, std::int32_t sub) override;
  std::string GetSaveText(std::int32_t record, std::int32_t sub) override;
  void OpenLine(std::int32_t record, std::int32_t sub, std::int32_t line, std::int32_t selected,
                unsigned modifiers) override;
  bool KeyHook(const KeyPress& key) override;
  void SortBy(int column) override;
  std::int32_t FindFrom(std::string_view text, std::int32_t start) override;
  int LineHeightFor(const FontMetrics& m) const override;

  // The texts of the columns of a line, one per column (the Type column is
  // the symbol icon and gives an empty text).
  std::vector<std::string> ColumnTexts(const Station& station) const;
  int buttonSize() const;

 private:
  bool HasTableAndStations() const { return services_.reception != nullptr; }
  void DrawWhenHeardLine(Canvas& canvas, const Station& s, const Rect& band);
  void NoticeRebuild(std::initializer_list<FourCharCode> kinds);

  const StationListMember& member_;
  ListServices& services_;
};

// Opens a station list: brings an open one of that sub-kind to the front,
// else creates it (its lines are built at once). Returns the window, or
// null when the sub-kind is no station list or the frame refused it.
CWindow* OpenStationList(ListServices& services, FourCharCode subKind);

// The list refresh notice: marks the open lists of that sub-kind for the
// next redraw pass.
void NoticeStationListRefresh(ListServices& services, FourCharCode subKind);

}  // namespace korvane
