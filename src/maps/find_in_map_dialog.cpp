/*
 * Keeps the dialog's field, kind, result and position texts in step. Typing runs the full
 * classifier, which may change the kind, while choosing a kind or stepping through airports runs
 * just the matching look-up. Take copies the two displayed texts from any of these.
 */
#include "maps/find_in_map_dialog.hpp"

#include <algorithm>

namespace korvane {

void FindInMapModel::Take(const SearchClassification& c) {
  result_ = c.result;
  position_ = c.position;
}

void FindInMapModel::Open(std::string_view searchText, SearchKind kind) {
  field_ = std::string(searchText.substr(0, kSearchTextMax));
  searchText_ = field_;
  result_.clear();
  position_.clear();
  kind_ = kind == SearchKind::None ? SearchKind::CallSign : kind;
  if (kind_ == SearchKind::Airport) {
    SearchClassification c;
    AirportLookupTexts(SearchTextFrom(field_), airports_, c);
    Take(c);
  }
}

void FindInMapModel::FieldChanged(std::string_view text) {
  field_ = std::string(text.substr(0, kSearchTextMax));
  const SearchClassification c = ClassifySearchText(field_, kind_, stations_, airports_);
  // Text that suggests no kind leaves the user's choice standing.
  kind_ = c.kind == SearchKind::None ? kind_ : c.kind;
  searchText_ = c.searchText;
  Take(c);
}

void FindInMapModel::KindChosen(SearchKind kind) {
  kind_ = kind;
  SearchClassification c;
  if (kind == SearchKind::Airport) {
    AirportLookupTexts(SearchTextFrom(field_), airports_, c);
    Take(c);
  } else if (kind == SearchKind::GridSquare) {
    GridLookupTexts(SearchTextFrom(field_), c);
    Take(c);
  }
}

bool FindInMapModel::Step(FindStep step) {
  if (kind_ == SearchKind::ZipCode) return true;  // no ZIP-code table: nothing happens
  if (kind_ != SearchKind::Airport) return false;
  // Besides the null check, this protects the clamp below, whose upper bound would be -1 for an
  // empty table.
  if (airports_ == nullptr || airports_->count() <= 0) return false;
  const int index = airports_->IndexOf(SearchTextFrom(field_)) + static_cast<int>(step);
  // Steps stop at the ends: with 5 airports, Next from index 4 gives 5, held to 4, and still
  // returns true.
  const int kept = std::clamp(index, 0, airports_->count() - 1);
  field_ = airports_->IdentifierAt(kept);
  SearchClassification c;
  AirportLookupTexts(SearchTextFrom(field_), airports_, c);
  Take(c);
  return true;
}

void FindInMapModel::Accept(SearchKind& kind, std::string& searchText) const {
  kind = kind_;
  const std::string typed = SearchTextFrom(field_);
  searchText = typed.size() > searchText_.size() ? typed : searchText_;
}

}  // namespace korvane
