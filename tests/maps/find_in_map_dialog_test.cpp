/*
 * Drives the find dialog's model without a window: typed text or a chosen kind goes in, and the
 * kind, result text and button states come out. Typing makes the model work out the kind afresh,
 * stepping moves through the airport table, and Accept hands the kind and text to the caller. The
 * station and airport tables are passed as pointers, and either may be null.
 */
#include "maps/find_in_map_dialog.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

// Three airports in table order.
class ThreeAirports final : public AirportLookup {
 public:
  bool loaded() const override { return true; }
  std::optional<FoundAirport> Find(std::string_view id) const override {
    const int i = IndexOf(id);
    if (i < 0) return std::nullopt;
    return FoundAirport{ids[static_cast<std::size_t>(i)], "Field", "OR", PointFromDegrees(45, -122), 100};
  }
  int count() const override { return static_cast<int>(ids.size()); }
  // Exact, case-sensitive match; -1 means not found, which Find turns into an empty optional.
  int IndexOf(std::string_view id) const override {
    for (std::size_t i = 0; i < ids.size(); ++i) {
      if (ids[i] == id) return static_cast<int>(i);
    }
    return -1;
  }
  // The index must be from 0 to count() - 1.
  std::string IdentifierAt(int i) const override { return ids[static_cast<std::size_t>(i)]; }
  std::vector<std::string> ids = {"KHIO", "KPDX", "KTTD"};
};

TEST(FindInMapDialog, OpensOnCallSignAndSetsButtonsByKind) {
  FindInMapModel model(nullptr, nullptr);
  model.Open("", SearchKind::None);
  EXPECT_EQ(model.kind(), SearchKind::CallSign);
  EXPECT_TRUE(model.getInfoEnabled());
  EXPECT_FALSE(model.stepsEnabled());
  model.FieldChanged("12");
  EXPECT_EQ(model.kind(), SearchKind::ZipCode);
  EXPECT_TRUE(model.stepsEnabled());
  EXPECT_TRUE(model.Step(FindStep::Next)) << "a ZIP code steps to nothing, without a beep";
  model.FieldChanged("KPDX");
  EXPECT_EQ(model.kind(), SearchKind::Airport);
  EXPECT_EQ(model.result(), "Airport Data Base not loaded");
  EXPECT_FALSE(model.Step(FindStep::Next)) << "no table: a beep";
  // A kind chosen by hand replaces the one worked out from the text, until the field changes
  // again.
  model.KindChosen(SearchKind::GridSquare);
  EXPECT_FALSE(model.Step(FindStep::Next)) << "grid squares have no steps";
  model.FieldChanged("ABCDEFGH");
  EXPECT_EQ(model.kind(), SearchKind::Unrecognised);
}

TEST(FindInMapDialog, StepsThroughTheAirportTableWithinItsEnds) {
  ThreeAirports airports;
  FindInMapModel model(nullptr, &airports);
  model.Open("KPDX", SearchKind::Airport);
  EXPECT_EQ(model.result(), "KPDX  Field, OR");
  ASSERT_TRUE(model.Step(FindStep::Next));
  EXPECT_EQ(model.field(), "KTTD");
  ASSERT_TRUE(model.Step(FindStep::Next));
  EXPECT_EQ(model.field(), "KTTD") << "kept at the last entry";
  // From KTTD at index 2 the calls go to 1, then to 0, and then stay at 0, so the third one tests
  // the lower end.
  model.Step(FindStep::Previous);
  model.Step(FindStep::Previous);
  model.Step(FindStep::Previous);
  EXPECT_EQ(model.field(), "KHIO");
}

TEST(FindInMapDialog, OkKeepsTheLongerOfFieldAndMatchedCall) {
  StationTable stations(4);
  const int i = stations.Claim("KV7DN-9");
  stations[i].status = StationStatus::InUse;
  stations[i].longitude = XFromLongitude(-122.8);
  stations[i].latitude = YFromLatitude(45.4);
  FindInMapModel model(&stations, nullptr);
  model.Open("", SearchKind::None);
  // Four lower-case characters are enough to match KV7DN-9; Accept then returns the
  // seven-character call and not the shorter text typed.
  model.FieldChanged("kv7d");
  EXPECT_EQ(model.kind(), SearchKind::AprsStation);
  SearchKind kind = SearchKind::None;
  std::string text;
  model.Accept(kind, text);
  EXPECT_EQ(kind, SearchKind::AprsStation);
  EXPECT_EQ(text, "KV7DN-9");
  model.FieldChanged("fn20xr");
  model.Accept(kind, text);
  EXPECT_EQ(kind, SearchKind::GridSquare);
  EXPECT_EQ(text, "FN20XR");
  // A pasted text is cut to the search text's 63 characters.
  model.FieldChanged(std::string(100, 'x'));
  model.Accept(kind, text);
  EXPECT_EQ(text.size(), kSearchTextMax);
}

}  // namespace
}  // namespace korvane
