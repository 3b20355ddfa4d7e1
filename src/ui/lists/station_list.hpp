// The station lists: tabular views of the station table. Every line names
// one Station record by its index; the lines are rebuilt from the table
// when it sends its list refresh notice, and the same keys, double-click
// actions, find and sort rules apply to every member. A member decides
// which stations belong, how its lines are laid out, copied and saved, and
// its column rows; each row names what its cells show and which station
// field sorts it (station_list_columns.hpp).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/station_table.hpp"
#include "ui/lists/list_services.hpp"
#include "ui/lists/list_view.hpp"
#include "ui/lists/station_list_columns.hpp"
#include "ui/lists/station_list_format.hpp"
#include "ui/program_icons.hpp"

namespace korvane {

// How a member's lines are laid out: one row of texts at the font's line
// height, or the when-heard list's 55-pixel lines whose cells stack their
// texts from the top.
enum class StationLineForm { OneRow, Stacked };
// What Copy and the HTML save give for a line: the texts of the columns in
// the line text, tab-separated; a weather report; or the list base's text.
enum class StationLineText { Columns, WeatherReport, ListDefault };
// What "Save" writes for a line: a replayable position packet, or the line text.
enum class StationSaveText { PositionPacket, LineText };

// One member of the family.
struct StationListMember {
  FourCharCode subKind;
  const char* title;       // empty for the TCP/IP list, which has none
  int menuItem;            // 0 when no menu item opens it
  const char* saveName;    // nullptr: the title with ".TXT"
  StationLineForm lineForm = StationLineForm::OneRow;
  StationLineText lineText = StationLineText::Columns;
  StationSaveText saveText = StationSaveText::LineText;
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
  // The line's cell texts and its symbol and badge.
  std::uint64_t LineFingerprint(std::int32_t record, std::int32_t sub) override;

  // The texts of the columns of a line, one per column (the Type column is
  // the symbol icon and gives an empty text).
  std::vector<std::string> ColumnTexts(const Station& station) const;
  int buttonSize() const;

 private:
  bool HasTableAndStations() const { return services_.reception != nullptr; }
  StationCellContext CellContext() const;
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
