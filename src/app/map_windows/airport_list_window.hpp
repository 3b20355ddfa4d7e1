// The "Airport List" window: one line per airport of the table, listed
// airports in red, "Total airports = n" in the status strip. Sorting by a
// column reorders the airport table itself, so the overlay and the
// identifier look-up follow the list's order. A double click or Return
// shows every selected airport on the smallest open map window that holds
// it. Only one exists.
#pragma once

#include <array>
#include <string>

#include "refdata/airport_table.hpp"
#include "ui/lists/list_view.hpp"
#include "ui/lists/list_window.hpp"

namespace korvane {

class MapSystem;

inline constexpr int kAirportListColumns = 7;

// The column texts of one airport: identifier, state, name, latitude and
// longitude ("%3ld %02ld' %02ld\"%c "), elevation "%5d", and the blank column.
std::array<std::string, kAirportListColumns> AirportListCells(const Airport& airport);
// Copy and save: identifier, state, name, latitude, longitude and elevation, tab-separated.
std::string AirportListLineText(const Airport& airport);
// "Total airports = %ld".
std::string AirportListStatus(std::size_t count);

class AirportListView final : public ListView {
 public:
  AirportListView(ListEffects& effects, MapSystem& maps);

  void Redraw() override;
  void DrawLine(Canvas& canvas, std::int32_t record, std::int32_t sub, const Rect& band, DrawPurpose) override;
  std::string GetLineText(std::int32_t record, std::int32_t sub) override;
  void OpenLine(std::int32_t record, std::int32_t sub, std::int32_t line, std::int32_t selectedCount,
                unsigned modifiers) override;
  void SortBy(int column) override;
  std::int32_t FindFrom(std::string_view text, std::int32_t start) override;

 private:
  const Airport* AirportOf(std::int32_t record) const;

  MapSystem& maps_;
};

class CAirportListWindow final : public CListWindow {
 public:
  explicit CAirportListWindow(MapSystem& maps);
  void DoUpdate(Canvas& canvas, const Rect& area) override;
  AirportListView& list() const { return static_cast<AirportListView&>(*view()); }

 private:
  MapSystem& maps_;
};

// "Airport List": loads the table when needed, then opens the list or
// brings the open one forward.
void OpenAirportListWindow(MapSystem& maps);

}  // namespace korvane
