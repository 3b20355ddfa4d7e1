// What the "Find In Map Dialog" shows and does, without the widgets: the
// field, the kind list (with the buttons each kind allows), the result and
// position texts, "<-" and "->" through the airport table, and what OK
// keeps as the search text and kind. The Qt dialog shows one and forwards
// its edits.
#pragma once

#include <string>
#include <string_view>

#include "maps/search_text.hpp"

namespace korvane {

// The kind list's rows, "APRS Station" ... "CallSign" for kinds 1 to 5.
inline constexpr const char* kSearchKindNames[5] = {"APRS Station", "ZipCode", "Airport", "Grid Square", "CallSign"};

enum class FindStep { Previous = -1, Next = 1 };

class FindInMapModel {
 public:
  FindInMapModel(const StationTable* stations, const AirportLookup* airports)
      : stations_(stations), airports_(airports) {}

  // Opening: the field shows the search text; the list the kept kind, or
  // "CallSign" when none is kept ("Airport" also runs the look-up).
  void Open(std::string_view searchText, SearchKind kind);
  // Every change of the field classifies it.
  void FieldChanged(std::string_view text);
  // A kind chosen in the list: "Airport" and "Grid Square" look the field up.
  void KindChosen(SearchKind kind);
  // "<-" / "->": only with "Airport"; false asks for a beep.
  bool Step(FindStep step);
  // OK: the kind and search text the search runs with.
  void Accept(SearchKind& kind, std::string& searchText) const;

  const std::string& field() const { return field_; }
  SearchKind kind() const { return kind_; }  // Unrecognised: no row selected
  const std::string& result() const { return result_; }
  const std::string& position() const { return position_; }
  bool stepsEnabled() const { return kind_ == SearchKind::ZipCode || kind_ == SearchKind::Airport; }
  bool getInfoEnabled() const { return kind_ == SearchKind::CallSign; }

 private:
  void Take(const SearchClassification& c);

  const StationTable* stations_;
  const AirportLookup* airports_;
  std::string field_;
  std::string searchText_;
  SearchKind kind_ = SearchKind::CallSign;
  std::string result_;
  std::string position_;
};

}  // namespace korvane
